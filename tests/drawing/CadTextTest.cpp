// The shown and DXF forms of drawing texts with CAD codes, DXF style names and text widths.
#include "DrawTestSupport.h"

using namespace drawtest;

namespace {

const std::string deg = "\xC2\xB0";
const std::string pm = "\xC2\xB1";

TEST(CadText, DecodeForDisplay) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"%%d", deg},
        {"%%D", deg},
        {"Angle 30%%d %%p0.5", "Angle 30" + deg + " " + pm + "0.5"},
        {"%%c24 pile", "\xC3\x98"
                       "24 pile"},
        {"%%127", deg},
        {"%%383", deg}, // numbers are taken modulo 256
        {"%%135", "5"},
        {"%%145", "5"},
        {"%%150", "CL"},
        {"%%151 and %%152", "BL and PL"},
        {"%%183", "III"},
        {"%%190", "X"},
        {"%%200", "???"},
        {"%%uTitle%%u", "Title"},
        {"%%oOver", "Over"},
        {"%%x and %%d", "$$x and $$d"},
        {"50%%%", "50%"},
        {"1/4 and 1/2", "\xC2\xBC and 1/2"},
        {"1/2 and 1/2", "\xC2\xBD and \xC2\xBD"},
        {"3/4", "\xC2\xBE"},
        {"%%", "%%"},
        {"EL 100%%", "EL 100%%"}, // a closing "%%" without a code stays as it is
        {"plain", "plain"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeForDisplay(c.in), c.out) << c.in;
}

TEST(CadText, EncodeForDxfReplacesEveryOccurrence) {
    EXPECT_EQ(EncodeForDxf("10" + deg + " and 20" + deg), "10%%127 and 20%%127");
    EXPECT_EQ(EncodeForDxf("a^b^c"), "a%%127b%%127c");
    EXPECT_EQ(EncodeForDxf(pm + "0.5 " + pm + "1"), "%%1280.5 %%1281");
    EXPECT_EQ(EncodeForDxf("%%d stays"), "%%d stays");
}

TEST(CadText, DxfStyleNameIsExactAndCaseSensitive) {
    EXPECT_EQ(DxfStyleName("Arial"), "SIMPLEX");
    EXPECT_EQ(DxfStyleName("ARIAL"), "LEROY");
    EXPECT_EQ(DxfStyleName("CENTURY SCHOOL BOOK"), "SCHOOLBOOK");
    EXPECT_EQ(DxfStyleName("ROMANS"), "ROMANS");
    EXPECT_EQ(DxfStyleName("ITALIC"), "DUTCH_ROMAN_ITALICS");
}

class TextWidth : public DrawFixture {};

TEST_F(TextWidth, RatioIsWidthOverTheTwelvePointPixelHeight) {
    EXPECT_EQ(TextWidthRatio(""), 0.0);
    // 96 pixels per inch: a 12-point font is 16 pixels high; each character is 16 wide here.
    EXPECT_DOUBLE_EQ(TextWidthRatio("10.00"), 5.0);
    EXPECT_EQ(measurer.lastFont.name, "Arial");
    EXPECT_EQ(measurer.lastFont.height, -16);

    drawing::drawGlobals().ScreenDPI = 120;
    EXPECT_DOUBLE_EQ(TextWidthRatio("ab"), 2.0);
    EXPECT_EQ(measurer.lastFont.height, -20);
}

} // namespace
