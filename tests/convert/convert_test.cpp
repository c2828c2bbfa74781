/*
 * Checks the conversions between numbers and text by feeding tables of inputs to the conv
 * functions and comparing each result exactly. Reals are written in four styles, general, fixed,
 * rounded and exact, and the parsing tests then go the other way, to a single or a 32-bit integer.
 * Rows for reals carry their own decimal separator. A text that can't be parsed must raise
 * EConvertError quoting the whole input, and a real too large for a single must raise EOverflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "convert/Errors.h"
#include "convert/NumberText.h"

using conv::EConvertError;
using conv::EOverflow;

namespace {

struct RealCase {
    double value;
    char32_t separator;
    const char* text;
};

TEST(IntToText, PlainDecimal) {
    EXPECT_EQ(conv::intToText(0), "0");
    EXPECT_EQ(conv::intToText(10), "10");
    EXPECT_EQ(conv::intToText(-7), "-7");
    // The magnitude 2147483648 doesn't fit in a signed 32-bit integer, so negating the value
    // before printing would overflow.
    EXPECT_EQ(conv::intToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(RealToText, GeneralFormat) {
    // At most 15 significant digits are kept and trailing zeros dropped. The exponent form is
    // chosen after rounding: 999999999999999.9 needs 16 digits, rounds up to 10^15 and so is
    // written 1E15, while 123456789012345 stays plain. At the small end 0.0001 is plain and
    // 0.00001 is not.
    const RealCase cases[] = {
        {0.0, U'.', "0"},
        {-0.0, U'.', "0"},
        {3969.0, U'.', "3969"},
        {17586.0, U',', "17586"},
        {1758.5999755859375, U'.', "1758.59997558594"},
        {1758.5999755859375, U',', "1758,59997558594"},
        {-2.5, U'.', "-2.5"},
        {0.1f, U'.', "0.100000001490116"},
        {0.0001, U'.', "0.0001"},
        {0.00001, U'.', "1E-5"},
        {0.000015, U',', "1,5E-5"},
        {123456789012345.0, U'.', "123456789012345"},
        {1e15, U'.', "1E15"},
        {999999999999999.9, U'.', "1E15"},
        {1.5e20, U'.', "1.5E20"},
        {3.4028234663852886e38, U'.', "3.40282346638529E38"},
        {std::numeric_limits<double>::infinity(), U'.', "INF"},
        {0.5, U'\u066B', "0\u066B5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conv::realToText(c.value, c.separator), c.text) << c.value;
    }
}

TEST(RealToFixedText, SevenDigitsFourDecimals) {
    // The value is first rounded to seven significant digits, then padded to four decimals:
    // 12345.678 becomes 12345.68 and is written 12345.6800, and 1234567.4 loses its fraction. With
    // eight digits before the separator, 12345678 is written whole, with no decimals at all.
    const RealCase cases[] = {
        {1758.5999755859375, U'.', "1758.6000"},
        {1758.5999755859375, U',', "1758,6000"},
        {0.0, U'.', "0.0000"},
        {0.5, U'.', "0.5000"},
        {0.00004, U'.', "0.0000"},
        {3969.0, U'.', "3969.0000"},
        {12345.678, U'.', "12345.6800"},
        {999.99996, U'.', "1000.0000"},
        {1234567.4, U'.', "1234567.0000"},
        {12345678.0, U'.', "12345678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conv::realToFixedText(c.value, c.separator), c.text) << c.value;
    }
}

TEST(RealToRoundedText, FourDecimalsForReading) {
    // Four decimals is the maximum, not a fixed width: zeros at the end go, and the separator with
    // them, so 0.99999 gives "1". A negative value that rounds to zero also loses its sign.
    const RealCase cases[] = {
        {0.4952781170140952, U',', "0,4953"},
        {1510.4676979989745, U'.', "1510.4677"},
        {17586.0, U'.', "17586"},
        {0.6000000238418579, U',', "0,6"},
        {0.0, U'.', "0"},
        {0.99999, U'.', "1"},
        {0.00004, U'.', "0"},
        {-0.00004, U'.', "0"},
        {-2.5, U',', "-2,5"},
        {0.08589035016484559, U'.', "0.0859"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conv::realToRoundedText(c.value, 4, c.separator), c.text) << c.value;
    }
}

TEST(ExactText, FewestDigitsThatReadBack) {
    // The digits are as few as possible but written in full, without an exponent however large or
    // small the value is.
    const RealCase doubles[] = {
        {0.1, U'.', "0.1"},
        {0.6000000238418579, U',', "0,6000000238418579"},
        {-2.5, U',', "-2,5"},
        {1e21, U'.', "1000000000000000000000"},
        {0.0, U'.', "0"},
        {-0.0, U'.', "0"},
        // 2^-140: rounded to 16 digits it does not read back (the next double down lies twice
        // as close as the next one up), but the decimal above it does.
        {std::ldexp(1.0, -140), U'.',
         "0.0000000000000000000000000000000000000000007174648137343064"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(conv::realToExactText(c.value, c.separator), c.text) << c.value;
    }
    struct SingleCase {
        float value;
        const char* text;
    };
    // Singles need their own function because fewer digits identify them: 0.6f is "0.6" here but
    // 0.6000000238418579 as a double. At 2^87 the nearest eight-digit decimal, 1.5474250E26, reads
    // back as the single below, since the gap below a power of two is half the gap above, so the
    // digits end in 51.
    const SingleCase singles[] = {
        {0.6f, "0.6"},
        {0.05f, "0.05"},
        {16777216.0f, "16777216"},
        {std::ldexp(1.0f, 87), "154742510000000000000000000"},
        {std::ldexp(1.0f, -96), "0.000000000000000000000000000012621775"},
    };
    for (const auto& c : singles) {
        EXPECT_EQ(conv::singleToExactText(c.value, U'.'), c.text) << c.value;
    }
    EXPECT_EQ(conv::realToExactText(std::numeric_limits<double>::infinity(), U'.'), "inf");
    EXPECT_EQ(conv::singleToExactText(-std::numeric_limits<float>::infinity(), U'.'), "-inf");
}

struct ParseCase {
    const char* text;
    char32_t separator;
    float value;
};

TEST(TextToReal, AcceptsTheGrammar) {
    // Digits may be missing on one side of the separator. Values too small for a single become 0
    // without an error, and a zero mantissa stays 0 whatever its exponent.
    const ParseCase cases[] = {
        {"0.6", U'.', 0.6f},
        {"0,6", U',', 0.6f},
        {"  0.6  ", U'.', 0.6f},
        {"1E-1", U'.', 0.1f},
        {"1e-1", U'.', 0.1f},
        {"+1", U'.', 1.0f},
        {"-0.5", U'.', -0.5f},
        {".5", U'.', 0.5f},
        {"5.", U'.', 5.0f},
        {"2e+1", U'.', 20.0f},
        {"007", U'.', 7.0f},
        {"0\u066B25", U'\u066B', 0.25f},
        {"3.4028235e38", U'.', std::numeric_limits<float>::max()},
        {"1e-50", U'.', 0.0f},
        {"0e999999999999999999999", U'.', 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conv::textToReal(c.text, c.separator), c.value) << c.text;
    }
}

TEST(TextToReal, RoundsOnceToTheNearestSingle) {
    // Just above the midpoint between 1 and the next single: through double it would land on
    // the midpoint and then round down to 1.
    EXPECT_EQ(conv::textToReal("1.000000059604644775390625001", U'.'), std::nextafter(1.0f, 2.0f));
    // An exact tie goes to the single with the even last bit, here 1.
    EXPECT_EQ(conv::textToReal("1.000000059604644775390625", U'.'), 1.0f);
    EXPECT_EQ(conv::textToReal("1e-45", U'.'), std::numeric_limits<float>::denorm_min());
    // Since -0 compares equal to 0, only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(conv::textToReal("-0", U'.')));
}

TEST(TextToReal, RefusesAnythingElseWithTheWholeText) {
    // Only the given separator counts, digit grouping is refused, and of the white space only
    // plain spaces are trimmed, so a tab or line end fails. An Arabic digit is refused even though
    // an Arabic separator is accepted above.
    const std::pair<const char*, char32_t> cases[] = {
        {"", U'.'},      {" ", U'.'},      {"abc", U'.'},  {"0,5", U'.'},   {"0.5", U','},
        {"1.2.3", U'.'}, {"1e", U'.'},     {"e5", U'.'},   {"1 000", U'.'}, {"1,000.5", U'.'},
        {"--1", U'.'},   {"1e+-2", U'.'},  {"\t1", U'.'},  {"1\n", U'.'},   {".", U'.'},
        {"+", U'.'},     {"\u0661", U'.'}, {"0x10", U'.'}, {"inf", U'.'},   {"nan", U'.'},
    };
    for (const auto& [text, separator] : cases) {
        try {
            conv::textToReal(text, separator);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(TextToReal, OverflowsBeyondSingleRange) {
    // The limit is where rounding would pass the largest single. The last text is 2^128 - 2^103,
    // exactly halfway between that single and 2^128, and the tie already overflows, while
    // 3.4028235e38 in the table above lies below it and is accepted.
    for (const char* text : {"3.4028236e38", "-1e39", "1e400", "1e99999999999999999999",
                             "340282356779733661637539395458142568448"}) {
        EXPECT_THROW(conv::textToReal(text, U'.'), EOverflow) << text;
    }
    try {
        conv::textToReal("1e39", U'.');
    } catch (const EOverflow& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

TEST(TextToReal, LongTextsAreReadWhole) {
    // The digits alone are 10^-200001, far below the range, and the exponent alone is far above
    // it. Only when both are combined does the value come out as 1.
    EXPECT_EQ(conv::textToReal("0." + std::string(200000, '0') + "1e200001", U'.'), 1.0f);
    EXPECT_THROW(conv::textToReal(std::string(200000, '9'), U'.'), EOverflow);
    const std::string junk(200000, 'x');
    try {
        conv::textToReal(junk, U'.');
        ADD_FAILURE();
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + junk + "' is not a valid floating point value");
    }
}

TEST(TextToInt, DecimalWithin32Bits) {
    // Leading spaces are accepted but trailing ones are not, unlike in textToReal. A number beyond
    // 32 bits is also reported as an invalid integer, not as EOverflow.
    EXPECT_EQ(conv::textToInt("10"), 10);
    EXPECT_EQ(conv::textToInt(" 6"), 6);
    EXPECT_EQ(conv::textToInt("+4"), 4);
    EXPECT_EQ(conv::textToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(conv::textToInt("2147483647"), std::numeric_limits<std::int32_t>::max());
    for (const char* text :
         {"", " ", "abc", "1 ", "1.0", "2147483648", "-2147483649", "0x10", "+-1", "-"}) {
        try {
            conv::textToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
