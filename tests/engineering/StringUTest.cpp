// The text routines: number to report text (fixed/general switch, ties, trimming), the words and
// fields of input lines, report columns, strict number reading, and the error and message path.
#include "engineering/StringU.h"

#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FloatCase {
    int precision, digits;
    double value;
    const char *text;
};

TEST(StringU, FloatToText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FloatCase cases[] = {
        {10, 2, 3.14159, "3.14"},
        {10, 2, 99999999.99, "99999999.99"}, // just below 10^8: fixed
        {10, 2, 1e8, "100000000"},           // 10^8 itself: general, no decimals
        {10, 2, 123456789, "123456789"},
        {10, 2, 100000000.5, "100000000.5"},
        {10, 2, 0.125, "0.13"}, // exact tie: away from zero
        {10, 2, -0.125, "-0.13"},
        {10, 2, 2.675, "2.67"}, // 2.67499999... is no tie
        {10, 2, 1.005, "1.00"}, // 1.00499999...
        {10, 2, 9.995, "9.99"}, // 9.99499999...
        {10, 2, 9.996, "10.00"},
        {10, 2, -0.001, "0.00"}, // rounds to zero: no sign
        {10, 2, -2.5, "-2.50"},
        {10, 3, 0.0, "0.000"},
        {15, 4, 1234.56789, "1234.5679"},
        {18, 6, 0.1, "0.100000"},
        {10, 0, 2.5, "3"},
        {10, 2, 12345678901, "1.23456789E+10"},  // more than 10 digits before the point
        {10, 2, 12345678905, "1.234567891E+10"}, // tie at the tenth digit
        {10, 2, -3e20, "-3E+20"},
        {10, 2, nan, "NAN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToText(c.precision, c.digits, c.value), c.text)
            << c.precision << "," << c.digits << " " << c.value;
}

TEST(StringU, FloatToTextTrim) {
    const FloatCase cases[] = {
        {10, 3, 2.5, "2.5"},
        {10, 3, 3.0, "3"},
        {10, 3, 0.0, "0"},
        {10, 4, 1.2, "1.2"},
        {10, 2, 10.0, "10"},
        {10, 2, 100.0, "100"},
        {10, 6, 0.000001, "0.000001"},
        {10, 2, -0.001, "0"},
        {10, 2, 1.5e20, "1.5E+20"}, // the exponent keeps its zero
        {10, 2, 1e8, "100000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToTextTrim(c.precision, c.digits, c.value), c.text)
            << c.precision << "," << c.digits << " " << c.value;
}

// Below 1, as many decimals as three significant digits need (the erodibility index 0.011844 once
// printed as "0.01"), never fewer than asked (0.0123456 at 4) nor more than the precision (1e-12);
// a value that rounds up to 1 keeps them; 1 and above as FloatToText.
TEST(StringU, FactorToTextShowsThreeSignificantDigitsBelowOne) {
    const FloatCase cases[] = {
        {10, 2, 0.011844, "0.0118"},    {10, 2, 0.5, "0.500"},          {10, 2, 0.9996, "1.000"},
        {10, 4, 0.0123456, "0.0123"},   {10, 4, 0.00456789, "0.00457"}, {10, 3, 0.001, "0.00100"},
        {10, 2, -0.02778, "-0.0278"},   {10, 2, 2.387, "2.39"},         {10, 2, 0.0, "0.00"},
        {10, 2, 1e-12, "0.0000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FactorToText(c.precision, c.digits, c.value), c.text)
            << c.precision << "," << c.digits << " " << c.value;
    EXPECT_EQ(FactorToTextTrim(10, 4, 0.00450001), "0.0045");
    EXPECT_EQ(FactorToTextTrim(10, 4, 0.00456789), "0.00457");
    EXPECT_EQ(FactorToTextTrim(10, 4, 1.25), "1.25");
}

TEST(StringU, Words) {
    const std::string line = "  abc   def ghi ";
    EXPECT_EQ(WordCount(line), 3);
    EXPECT_EQ(GetWord(line, 2), "def");
    EXPECT_EQ(WordPos(line, 2), 9);
    EXPECT_EQ(GetWord(line, 0), "abc"); // below 1 counts as 1
    EXPECT_EQ(GetWord(line, 4), "");
    EXPECT_EQ(WordPos(line, 4), 0);
    EXPECT_EQ(WordPos("", 1), 0);
    EXPECT_EQ(WordCount(""), 0);
    EXPECT_EQ(WordCount("   "), 0);
    // Only the blank separates words.
    EXPECT_EQ(GetWord("a\tb c", 1), "a\tb");
    EXPECT_EQ(GetWord("1,2 3", 1), "1,2");
}

TEST(StringU, WordToNumber) {
    EXPECT_DOUBLE_EQ(WordToFloat(" 1.5  -2.25e1 .035", 2), -22.5);
    EXPECT_DOUBLE_EQ(WordToFloat("1.5 .035", 2), 0.035);
    EXPECT_EQ(WordToFloat("1 2", 3), 0.0); // missing word is 0, not an error
    EXPECT_EQ(WordToInt("7 +12 -3", 2), 12);
    EXPECT_EQ(WordToInt("7", 5), 0);
    try {
        WordToFloat("1 x2", 2);
        FAIL();
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.message(), "Can not assign a double from x2 ");
    }
    try {
        WordToInt("1 2.5", 2);
        FAIL();
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.message(), "Can not assign an interger from 2.5 ");
    }
    EXPECT_THROW(WordToFloat("nan", 1), platform::Exception);
    EXPECT_THROW(WordToFloat("1,5", 1), platform::Exception);
}

TEST(StringU, TryStrToFloat) {
    const struct {
        const char *text;
        double value;
    } good[] = {{"+1", 1}, {".035", 0.035}, {"83554.", 83554}, {"1e3", 1000}, {" -2.5E-2 ", -0.025},
                {"0", 0},  {"1.e2", 100},   {"1e-400", 0},     {"\t7\r", 7}};
    for (const auto &c : good) {
        double v = -99;
        EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    for (const char *bad : {"", " ", "inf", "-inf", "nan", "0x10", "1.2.3", "1e", "e5", ".", "+", "-",
                            "1e999", "1,5", "--1", "+-1", "1 2", "1.5x", "infinity"}) {
        double v = -99;
        EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
        EXPECT_EQ(v, -99) << bad;
    }
}

TEST(StringU, TryStrToInt) {
    int v = 0;
    EXPECT_TRUE(TryStrToInt("+7", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(TryStrToInt(" -12 ", v));
    EXPECT_EQ(v, -12);
    for (const char *bad : {"", "+", "1.0", "2147483648", "0x1", "+-1", "1e2"})
        EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
}

TEST(StringU, Fields) {
    EXPECT_EQ(GetField("a,b,c", ",", 3), "c");
    EXPECT_EQ(GetField("a,b,c", ",", 2), "b");
    EXPECT_EQ(GetField("a,,c", ",", 2), ""); // between adjacent delimiters
    EXPECT_EQ(GetField(",b", ",", 1), "");   // text begins with the delimiter
    EXPECT_EQ(GetField(",b", ",", 2), "b");
    EXPECT_EQ(GetField("a,b", ",", 3), ""); // beyond the last field
    EXPECT_EQ(GetField("abc", ",", 1), "abc");
    EXPECT_EQ(GetField("abc", ",", 2), "");
    EXPECT_EQ(GetField("a,b", ",", 0), "");
    EXPECT_EQ(CharCount("a.b.c", "."), 2);
    EXPECT_EQ(CharCount("abc", "."), 0);
}

TEST(StringU, LastPos) {
    EXPECT_EQ(LastPos(".", "dir.x/file.name.asc"), 16);
    EXPECT_EQ(LastPos("+", "abc"), 0);
    EXPECT_EQ(LastPos("aa", "aaaa"), 3);
    EXPECT_EQ(LastPos("aa", "aaa"), 1); // occurrences do not overlap
    EXPECT_EQ(LastPos("", "abc"), 0);   // ends for an empty or blank Sub
    EXPECT_EQ(LastPos(" ", "a b"), 0);
}

TEST(StringU, Padding) {
    EXPECT_EQ(PadRight("abcdef", 3), "abc");
    EXPECT_EQ(PadLeft("abcdef", 3), "abc");
    EXPECT_EQ(PadRight("ab", 0), "ab");
    EXPECT_EQ(PadLeft("ab", -1), "ab");
    EXPECT_EQ(PadRight("ab", 5), "ab   ");
    EXPECT_EQ(PadLeft("ab", 5), "   ab");
    EXPECT_EQ(StarCenter(10, "ab"), "*   ab   *");
    EXPECT_EQ(StarCenter(11, "ab"), "*   ab    *"); // the odd blank goes right
    const std::string s59(59, 'x'), s58(58, 'x');
    EXPECT_EQ(StarCenter(60, s59), s59);
    EXPECT_EQ(StarCenter(60, s58), "*" + s58 + "*");
}

TEST(StringU, Tests) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_FALSE(IsBlank(" \t"));
    EXPECT_TRUE(IsNumber(" -3.5 "));
    EXPECT_TRUE(IsNumber("\t12\r"));
    EXPECT_TRUE(IsNumber(".5"));
    EXPECT_FALSE(IsNumber("1e5"));
    EXPECT_FALSE(IsNumber(""));
    EXPECT_FALSE(IsNumber("a1"));
    EXPECT_FALSE(IsNumber("1 2"));
    EXPECT_TRUE(IsDigits(""));
    EXPECT_TRUE(IsDigits("0123"));
    EXPECT_FALSE(IsDigits("12a"));
    EXPECT_FALSE(IsDigits("-1"));
}

TEST(StringU, Edits) {
    std::string s = " a b  c ";
    RemoveBlanks(s);
    EXPECT_EQ(s, "abc");
    s = "aaaa";
    ReplaceAll("aa", "a", s); // replaced text is not scanned again
    EXPECT_EQ(s, "aa");
    s = "1,,,2";
    ReplaceAll(",,", ",0,", s);
    EXPECT_EQ(s, "1,0,,2");
    s = "abc";
    ReplaceAll("", "x", s);
    EXPECT_EQ(s, "abc");

    const struct {
        const char *in, *out;
    } ext[] = {{"proj", "proj.asc"},
               {"x.psf", "x.psf"},
               {"/home/a.b/proj", "/home/a.b/proj.asc"}, // a point in a folder name does not count
               {"C:\\d.e\\proj", "C:\\d.e\\proj.asc"},
               {"/home/a.b/proj.scf", "/home/a.b/proj.scf"}};
    for (const auto &c : ext) {
        std::string f = c.in;
        AddDefaultExt(f, "asc");
        EXPECT_EQ(f, c.out);
    }
}

TEST(StringU, ErrorsAndMessages) {
    try {
        RaiseError("Input error");
        FAIL();
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.message(), "Input error");
    }
    platform::ScriptedDialogs d;
    const std::string pierName = std::string(300, 'p') + "\xC3\xA9"; // long text ending in UTF-8
    ShowWarning(pierName, "Warning!");
    ShowError("Bad input");
    ASSERT_EQ(d.prompts().size(), 2u);
    EXPECT_EQ(d.prompts()[0].text, pierName); // shown whole
    EXPECT_EQ(d.prompts()[0].caption, "Warning!");
    EXPECT_EQ(d.prompts()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(d.prompts()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(d.prompts()[1].caption, "Error Message");
    EXPECT_EQ(d.prompts()[1].icon, platform::MsgIcon::Error);
}

} // namespace

TEST(StringU, FieldAsLabelledAddsTheBoxOnlyWhereItsCaptionNamesItOtherwise) {
    const struct {
        const char *name, *caption, *shown;
    } cases[] = {
        {"Water depth just upstream of pier", "Flow depth upstream face of the pier (ft/m):",
         "Water depth just upstream of pier (the box \"Flow depth upstream face of the pier (ft/m)\")"},
        // the same words: case, runs of blanks, the colon, a unit or symbol in brackets aside
        {"Sediment specific gravity", "Sediment specific gravity: ", "Sediment specific gravity"},
        {"Height/Thickness of debris", "Height/Thickness  of debris (ft/m):", "Height/Thickness of debris"},
        {"Calibration/safety factor", "Calibration/safety factor (SF):", "Calibration/safety factor"},
        {"Pier Width", "pier width", "Pier Width"},
        // a name that is only the start of the caption's words is another name
        {"Flow Depth", "Flow Depth Upstream of Pier (ft/m):",
         "Flow Depth (the box \"Flow Depth Upstream of Pier (ft/m)\")"},
        {"Pier width", "", "Pier width"},
        {"Pier width", " : ", "Pier width"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldAsLabelled(c.name, c.caption), c.shown) << c.name;
}
