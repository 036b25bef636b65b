// Placement of the preview's page panel for each zoom choice, and reading a typed zoom.
#include "drawing/PreviewLayout.h"

#include <gtest/gtest.h>

using drawing::layoutPreviewPage;
using drawing::PreviewGeometry;
using drawing::PreviewPlacement;

namespace {
// A letter page at 600 dpi on a 96 ppi screen.
PreviewGeometry letter(int clientWidth, int clientHeight) {
    // 5100 x 6600 dots at 600 dpi is 8.5 x 11 inches, which is 816 x 1056 pixels at 96 ppi and 100
    // %.
    return {5100, 6600, 600, 600, 96, clientWidth, clientHeight};
}

// Compares all six fields, naming the case on any failure.
void expectPlacement(const PreviewPlacement &p, const PreviewPlacement &e, const std::string &name) {
    EXPECT_EQ(p.left, e.left) << name;
    EXPECT_EQ(p.top, e.top) << name;
    EXPECT_EQ(p.width, e.width) << name;
    EXPECT_EQ(p.height, e.height) << name;
    EXPECT_EQ(p.horzRange, e.horzRange) << name;
    EXPECT_EQ(p.vertRange, e.vertRange) << name;
}
} // namespace

TEST(PreviewLayout, ZoomChoices) {
    struct Case {
        const char *name;
        int zoom;
        const char *typed;
        PreviewGeometry g;
        PreviewPlacement expected; // left, top, width, height, horizontal and vertical range
    };
    // Zoom indices 0, 2 and 6 give 200, 100 and 10 %, and -1 reads the typed text. Margins are 8
    // pixels, so each range is the page size plus 16. At 10 % the width 81.6 is cut to 81. Text
    // that gives no zoom yields an empty page. For the whole page the client height 600 less 16
    // gives 584, and 584 x 5100 / 6600 cuts to 451, centred at (700 - 451) / 2 = 124.
    const Case cases[] = {
        {"100%", 2, "", letter(700, 600), {8, 8, 816, 1056, 832, 1072}},
        {"200%", 0, "", letter(700, 600), {8, 8, 1632, 2112, 1648, 2128}},
        {"10% cuts", 6, "", letter(700, 600), {8, 8, 81, 105, 97, 121}},
        {"typed 75", -1, "75", letter(700, 600), {8, 8, 612, 792, 628, 808}},
        {"typed with percent", -1, " 75 % ", letter(700, 600), {8, 8, 612, 792, 628, 808}},
        {"typed fraction", -1, "7.5", letter(700, 600), {8, 8, 0, 0, 16, 16}},
        {"typed text", -1, "abc", letter(700, 600), {8, 8, 0, 0, 16, 16}},
        {"page width", 7, "", letter(700, 600), {8, 8, 667, 863, 0, 879}},
        {"whole page, height-bound", 8, "", letter(700, 600), {124, 8, 451, 584, 0, 0}},
        {"whole page, width-bound", 8, "", letter(400, 600), {8, 52, 384, 496, 0, 0}},
        {"whole page, no client", 8, "", letter(0, 0), {0, 0, 0, 0, 0, 0}},
        {"page without size", 8, "", {0, 0, 600, 600, 96, 700, 600}, {0, 0, 0, 0, 0, 0}},
        {"printer without resolution", 2, "", {5100, 6600, 0, 0, 96, 700, 600}, {8, 8, 0, 0, 16, 16}},
    };
    for (const auto &c : cases)
        expectPlacement(layoutPreviewPage(c.zoom, c.typed, c.g), c.expected, c.name);
}

TEST(PreviewLayout, HugeTypedZoomIsClampedWithoutOverflow) {
    auto p = layoutPreviewPage(-1, "99999999999999999999", letter(700, 600));
    // The typed value is clamped to 1000 %: 816 x 10 = 8160.
    EXPECT_EQ(p.width, 8160); // 1000 %
    EXPECT_EQ(p.height, 10560);
    // A large page at the largest zoom still gives positive sizes.
    p = layoutPreviewPage(-1, "1000", {2000000000, 2000000000, 1, 1, 96, 700, 600});
    EXPECT_GT(p.width, 0);
    EXPECT_GT(p.vertRange, p.height);
}

TEST(PreviewLayout, TypedZoomText) {
    struct Case {
        const char *text;
        int percent;
    };
    // Spaces, a leading plus and one trailing percent sign are accepted. Values clamp to 1 through
    // 1000. Empty, fractional, exponent or other text gives 0.
    for (const Case c : {Case{"75", 75}, Case{"75%", 75}, Case{" 120 % ", 120}, Case{"+50", 50}, Case{"0", 1},
                         Case{"-20", 1}, Case{"5000", 1000}, Case{"", 0}, Case{"%", 0}, Case{"75%%", 0},
                         Case{"7.5", 0}, Case{"1e2", 0}, Case{"abc", 0}})
        EXPECT_EQ(drawing::typedZoomPercent(c.text), c.percent) << c.text;
}
