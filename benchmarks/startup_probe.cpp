// The program's own start-up, reporting when its main window shows.
#include "StartupReport.h"
#include "app/Programa.h"

int main(int /*argc*/, char* argv[]) {
    Programa programa(argv[0]);
    reportWhenShown();
    return programa.run();
}
