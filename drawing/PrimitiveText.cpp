// The CAD control codes of drawing texts: the shown form of a text on the screen and on plotted
// pages, the form written into a DXF file, the DXF text style of the drawing font, and the width
// of a text relative to its height.
#include "drawing/DrawGlobalsU.h"
#include "drawing/Primitive.h"
#include "engineering/StringU.h"

#include <cmath>

namespace {

const std::string kDegree = "\xC2\xB0";       // °
const std::string kPlusMinus = "\xC2\xB1";    // ±
const std::string kDiameter = "\xC3\x98";     // Ø
const std::string kQuarter = "\xC2\xBC";      // ¼
const std::string kHalf = "\xC2\xBD";         // ½
const std::string kThreeQuarter = "\xC2\xBE"; // ¾

// The shown text of a symbol number that has no single character.
std::string symbolText(int n) {
    static const char *const roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    switch (n) {
    case 150:
        return "CL";
    case 151:
        return "BL";
    case 152:
        return "PL";
    default:
        break;
    }
    if (n >= 181 && n <= 190)
        return roman[n - 181];
    return "???";
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string SymbolChar(std::uint8_t Code) {
    if (Code == 127)
        return kDegree;
    if (Code == 128)
        return kPlusMinus;
    if (Code == 129)
        return kDiameter;
    if (Code >= 130 && Code <= 139)
        return std::string(1, static_cast<char>('0' + Code - 130));
    if (Code >= 140 && Code <= 149)
        return std::string(1, static_cast<char>('0' + Code - 140));
    return {};
}

void ReplaceFractions(std::string &Text) {
    if (Text.find("1/4") != std::string::npos)
        ReplaceAll("1/4", kQuarter, Text);
    else if (Text.find("1/2") != std::string::npos)
        ReplaceAll("1/2", kHalf, Text);
    else
        ReplaceAll("3/4", kThreeQuarter, Text);
}

std::string DecodeForDisplay(const std::string &Text) {
    if (Text == "%%")
        return Text;
    std::string s = Text;
    // Every pass shortens the text or ends the loop; the bound only guards against surprises.
    for (std::size_t guard = 0; guard <= Text.size(); ++guard) {
        const std::size_t p = s.find("%%");
        if (p == std::string::npos)
            break;
        const std::string code = s.substr(p + 2, 3);
        if (code.empty())
            break; // a closing "%%" with no code after it is shown as it stands
        if (IsDigits(code)) {
            const int n = std::stoi(code) % 256;
            const std::string symbol = SymbolChar(static_cast<std::uint8_t>(n));
            ReplaceAll("%%" + code, symbol.empty() ? symbolText(n) : symbol, s);
            continue;
        }
        const char c = code[0];
        const std::string token = std::string("%%") + c;
        switch (lower(c)) {
        case 'u':
        case 'o':
            ReplaceAll(token, "", s);
            continue;
        case 'd':
            ReplaceAll(token, kDegree, s);
            continue;
        case 'p':
            ReplaceAll(token, kPlusMinus, s);
            continue;
        case 'c':
            ReplaceAll(token, kDiameter, s);
            continue;
        case '%':
            ReplaceAll("%%%", "%", s);
            continue;
        default:
            // An unknown code turns every remaining "%%" into "$$".
            ReplaceAll("%%", "$$", s);
            break;
        }
        break;
    }
    ReplaceFractions(s);
    return s;
}

std::string EncodeForDxf(const std::string &Text) {
    std::string s = Text;
    ReplaceAll(kDegree, "%%127", s);
    ReplaceAll("^", "%%127", s);
    ReplaceAll(kPlusMinus, "%%128", s);
    return s;
}

std::string DxfStyleName(const std::string &FontName) {
    if (FontName == "CENTURY SCHOOL BOOK")
        return "SCHOOLBOOK";
    if (FontName == "ROMANS")
        return "ROMANS";
    if (FontName == "ARIAL")
        return "LEROY";
    if (FontName == "ITALIC")
        return "DUTCH_ROMAN_ITALICS";
    return "SIMPLEX";
}

double TextWidthRatio(const std::string &Text) {
    if (Text.empty())
        return 0.0;
    const auto &g = drawing::drawGlobals();
    // Pixel height of a 12-point font: 16 at 96 pixels per inch.
    int u = static_cast<int>(std::nearbyint(g.ScreenDPI / 6.0));
    if (u < 1)
        u = 16;
    platform::Font font;
    font.name = g.DefaultFontName;
    font.size = 12;
    font.height = -u;
    const int w = platform::textMeasurer().measure(font, Text).cx;
    return static_cast<double>(w) / u;
}
