// The window under a locale whose decimal symbol is neither a point nor a comma, in a process
// of its own started under that locale; the point and the comma are tested on every back end
// (DefaultsAndAPressInTheLocale).
#include "MainWindowFixture.h"
#include "Reference.h"

namespace {

using OtherLocale = MainWindowTest;

TEST_F(OtherLocale, TheLayoutTextsStay) {
    ASSERT_NE(testApp->decimalSeparator(), U'.');
    ASSERT_NE(testApp->decimalSeparator(), U',');
    EXPECT_EQ(text("Pro_cruce"), "0.6");
    EXPECT_EQ(text("Pro_mut"), "0");
    // The layout's point is not this locale's separator; whole numbers still read.
    const auto box = lookAtErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "'0.6' is not a valid floating point value.");
    type("Pro_cruce", "1");
    EXPECT_FALSE(lookAtErrorBox([&] { press(); }).has_value());
    Reference reference;
    EXPECT_EQ(text("Memo1"), reference.press(1.0f, 0.0f, testApp->decimalSeparator()).memo1);
}

}  // namespace
