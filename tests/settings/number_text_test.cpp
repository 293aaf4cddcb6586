/*
 * Checks how settings numbers go to and from text. FormatRealText writes reals, and ParseRealText
 * and ParseIntegerText read a leading number the way atof and atol do. ParseStoredRealText reads
 * back what FormatRealText wrote but cuts other texts at nine characters. ReadWholeNumber and
 * ReadRealNumber accept a text only when all of it is one number.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/number_text.h"

TEST(NumberText, RealsAreWrittenWithFiveSignificantDigits) {
    struct Case {
        double Value;
        const char* Expected;
    };
    // Five significant digits in the %g manner. 1234.567 rounds to 1234.6, 123456 needs an
    // exponent, and trailing zeros drop, as in 29.4. 99999.5 rounds up to 100000, written 1e+05.
    const Case cases[] = {{29.41234, "29.412"}, {29.4, "29.4"},           {814, "814"},
                          {1234.567, "1234.6"}, {123456, "1.2346e+05"},   {0, "0"},
                          {-0.5, "-0.5"},       {0.0001234, "0.0001234"}, {0.00001234, "1.234e-05"},
                          {99999.5, "1e+05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatRealText(c.Value), c.Expected) << c.Value;
    }
}

TEST(NumberText, RealsAreReadLikeAtofWithUnusableValuesAsZero) {
    struct Case {
        const char* Text;
        double Expected;
    };
    // Leading blanks and trailing junk are skipped, as with atof. Texts with no number, hex, nan,
    // infinities and values beyond a double all read as 0.
    const Case cases[] = {{"29.41234", 29.41234},
                          {"  12.5x", 12.5},
                          {"-1e3", -1000},
                          {"+3.5", 3.5},
                          {".5", 0.5},
                          {"7.", 7},
                          {"abc", 0},
                          {"", 0},
                          {"+-2", 0},
                          {"0x10", 0},
                          {"nan", 0},
                          {"-inf", 0},
                          {"1e999", 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ParseRealText(c.Text), c.Expected) << c.Text;
    }
}

TEST(NumberText, IntegersAreReadLikeAtolAndHeldInSixteenBits) {
    struct Case {
        const char* Text;
        int16_t Expected;
    };
    // 70000 wraps into 16 bits: 70000 − 65536 = 4464.
    const Case cases[] = {{"-76", -76}, {" 42abc", 42}, {"+5", 5},
                          {"x7", 0},    {"", 0},        {"70000", 4464}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntegerText(c.Text), c.Expected) << c.Text;
    }
}

// What the program writes reads back as written, however long; other texts are read from
// their first 9 characters, as the old program read what a person had typed.
TEST(NumberText, StoredRealsReadBackAsWrittenAndTypedOnesAreCutAtNine) {
    // Each written text, up to eleven characters here, reads back the same as ParseRealText reads
    // it, so it is not cut at nine. Reformatting the result gives the same text.
    for (const double value :
         {123456.0, -12345.6, 1.2345e-05, 99999.0, -1.5e-300, 6.02e23, -0.00012345678}) {
        const std::string written = FormatRealText(value);
        EXPECT_EQ(ParseStoredRealText(written.c_str()), ParseRealText(written.c_str())) << written;
        EXPECT_EQ(FormatRealText(ParseStoredRealText(written.c_str())), written);
    }
    struct Case {
        const char* Text;
        double Expected;
    };
    // These are read from nine characters. For example, 123456.789 becomes 123456.78, and
    // 1.2346e+05x becomes 1.2346e+0, which is 1.2346. A leading blank counts among the nine.
    const Case typed[] = {{"12.3456789999", 12.345678}, {"1.2346e+05x", 1.2346},
                          {"1.23456e+05", 1.23456},     {"123456.789", 123456.78},
                          {"1.2346e+0005", 1.2346},     {" 1.2346e+05", 1.2346}};
    for (const Case& c : typed) {
        EXPECT_DOUBLE_EQ(ParseStoredRealText(c.Text), c.Expected) << c.Text;
    }
}

// What the dialogs take as a number: the whole text, blanks around it allowed.
TEST(NumberText, WholeAndRealNumbersAreTheWholeText) {
    struct Case {
        const char* Text;
        bool Whole; // a whole number, 12 when it is one
        bool Real;  // a real number, 12 when it is one
    };
    // A whole number allows no fraction or exponent, but the real reader takes 12.0, 1.2e1 and 12.
    // as well. Blanks around the number are allowed. A blank inside, a second sign, or hex is not.
    const Case cases[] = {{"12", true, true},     {" +12 ", true, true},   {"12.0", false, true},
                          {"1.2e1", false, true}, {"12abc", false, false}, {"", false, false},
                          {"abc", false, false},  {"0x0C", false, false},  {"1 2", false, false},
                          {"+-12", false, false}, {"--12", false, false},  {"12.", false, true}};
    for (const Case& c : cases) {
        long whole = 0;
        double real = 0;
        EXPECT_EQ(ReadWholeNumber(c.Text, whole), c.Whole) << c.Text;
        EXPECT_EQ(ReadRealNumber(c.Text, real), c.Real) << c.Text;
        // A refused text must leave the output at 0, so neither reader leaves a partial value
        // behind.
        EXPECT_EQ(whole, c.Whole ? 12 : 0) << c.Text;
        EXPECT_EQ(real, c.Real ? 12 : 0) << c.Text;
    }
    long whole = 0;
    double real = 0;
    EXPECT_TRUE(ReadWholeNumber("-33", whole));
    EXPECT_EQ(whole, -33);
    // Twenty digits exceed long, and the text is refused rather than wrapped. NaN, infinities and
    // overflow are refused the same way.
    EXPECT_FALSE(ReadWholeNumber("99999999999999999999", whole));
    EXPECT_FALSE(ReadRealNumber("nan", real));
    EXPECT_FALSE(ReadRealNumber("-inf", real));
    EXPECT_FALSE(ReadRealNumber("1e999", real));
}
