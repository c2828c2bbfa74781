// The About box: names the demonstration, its version and its terms of use.
#pragma once

#include "window/Window.h"

class TAboutBox : public win::Form {
  public:
    explicit TAboutBox(win::Application& app);

    win::Panel& Panel1 = field<win::Panel>("Panel1");
    win::Picture& ProgramIcon = field<win::Picture>("ProgramIcon");
    win::Label& ProductName = field<win::Label>("ProductName");
    win::Label& Version = field<win::Label>("Version");
    win::Label& Copyright = field<win::Label>("Copyright");
    win::Label& Comments = field<win::Label>("Comments");
    win::Button& OKButton = field<win::Button>("OKButton");
    win::Label& Label1 = field<win::Label>("Label1");
    win::Label& Label2 = field<win::Label>("Label2");
    win::Label& Label3 = field<win::Label>("Label3");
    win::Label& Label4 = field<win::Label>("Label4");
};

// The box's designed layout.
extern const win::FormLayout kAboutBoxLayout;
