// The same window under locales whose decimal symbol is a point, a comma or something else.
// Each suite runs in a process of its own, started under that locale.
#include "MainWindowFixture.h"
#include "Reference.h"

namespace {

using PointLocale = MainWindowTest;
using CommaLocale = MainWindowTest;
using OtherLocale = MainWindowTest;

TEST_F(PointLocale, DefaultsAndListingWithAPoint) {
    ASSERT_EQ(testApp->decimalSeparator(), U'.');
    EXPECT_EQ(text("Pro_cruce"), "0.6");
    EXPECT_EQ(text("Pro_mut"), "0.0");
    press();
    Reference reference;
    EXPECT_EQ(text("Memo3"), reference.press(0.6f, 0.0f, U'.').memo3);
    EXPECT_NE(text("Memo3").find("."), std::string::npos);
    type("Pro_mut", "0,5");
    const auto box = catchErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "'0,5' is not a valid floating point value.");
}

TEST_F(CommaLocale, DefaultsAndListingWithAComma) {
    ASSERT_EQ(testApp->decimalSeparator(), U',');
    EXPECT_EQ(text("Pro_cruce"), "0,6");
    EXPECT_EQ(text("Pro_mut"), "0,0");
    press();
    Reference reference;
    const Shown expected = reference.press(0.6f, 0.0f, U',');
    EXPECT_EQ(text("Memo2"), expected.memo2);
    EXPECT_EQ(text("Memo3"), expected.memo3);
    EXPECT_NE(text("Memo3").find(","), std::string::npos);
    EXPECT_EQ(motor.ProbCruce, 0.6f);

    type("Pro_mut", "0,5");
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    EXPECT_EQ(motor.ProbMut, 0.5f);
    type("Pro_mut", "0.5");
    const auto box = catchErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "'0.5' is not a valid floating point value.");
}

TEST_F(OtherLocale, TheLayoutTextsStay) {
    ASSERT_NE(testApp->decimalSeparator(), U'.');
    ASSERT_NE(testApp->decimalSeparator(), U',');
    EXPECT_EQ(text("Pro_cruce"), "0.6");
    EXPECT_EQ(text("Pro_mut"), "0");
    // The layout's point is not this locale's separator; whole numbers still read.
    const auto box = catchErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "'0.6' is not a valid floating point value.");
    type("Pro_cruce", "1");
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    Reference reference;
    EXPECT_EQ(text("Memo1"), reference.press(1.0f, 0.0f, testApp->decimalSeparator()).memo1);
}

}  // namespace
