// The coarse-bed data file: the line layout, a round trip of every text, files written on
// Windows or ending early, and the first lines and texts that are refused.
#include "pier/CoarseDataFile.h"

#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Each box gets the text "name n" in CoarseInputNames order, so the layout shows which line each
// box lands on; a layered D50 and an empty K2 replace two of them.
CoarseFormTexts sample() {
    CoarseFormTexts f;
    f.UnitsItem = 1;
    int i = 0;
    for (const std::string &name : CoarseInputNames())
        f.setText(name, name + " " + std::to_string(++i));
    f.setText("D50Ed", "2*0.1+0.3");
    f.setText("K2Ed", "");
    return f;
}
} // namespace

// The first line holds UnitsItem + 1. The boxes do not follow CoarseInputNames order: VcEd, the
// fourteenth name, is written last. D50 is written as its bare layer text, and the blank K2 is an
// empty line.
TEST(CoarseDataFile, LayoutAndRoundTrip) {
    const CoarseFormTexts form = sample();
    const std::string text = WriteCoarseDataText(form);
    EXPECT_EQ(text, "2\nY1Ed 1\nV1Ed 2\naEd 3\nLEd 4\nThetaEd 5\nCSEd 6\nWSELpEd 7\npDegradeEd 8\n"
                    "2*0.1+0.3\nKsEd 10\nSaEd 11\nK1Ed 12\n\nVcEd 14\n");
    const CoarseFormTexts back = ReadCoarseDataText(text, "/p/Coarse.data");
    EXPECT_EQ(back.UnitsItem, 1);
    EXPECT_EQ(back.Texts, form.Texts);
}

TEST(CoarseDataFile, WindowsLineEndsAndShortFiles) {
    // A first line of "1" gives UnitsItem 0, and the "\r" is stripped. Lines missing at the end
    // leave their boxes empty, but every name is still present.
    const CoarseFormTexts f = ReadCoarseDataText("1\r\n5\r\n6.5\r\n", "/p/Coarse.data");
    EXPECT_EQ(f.UnitsItem, 0);
    EXPECT_EQ(f.text("Y1Ed"), "5");
    EXPECT_EQ(f.text("V1Ed"), "6.5");
    EXPECT_EQ(f.text("aEd"), "");
    EXPECT_EQ(f.text("VcEd"), "");
    EXPECT_EQ(f.Texts.size(), CoarseInputNames().size());
}

TEST(CoarseDataFile, RefusedFirstLinesAndTexts) {
    for (const char *text : {"", "English\n5\n", "3\n5\n", "0\n", "1.5\n"}) {
        try {
            ReadCoarseDataText(text, "/p/Coarse.data");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const platform::Exception &e) {
            EXPECT_EQ(
                e.message().rfind("Error reading /p/Coarse.data, line 1: the units option must be 1 or 2", 0),
                0u)
                << e.message();
        }
    }
    CoarseFormTexts form = sample();
    // Each text takes exactly one line, so a line break in a text would shift every later box; the
    // write is refused and the message names the box.
    form.setText("LEd", "12\n13");
    EXPECT_EQ(testsupport::errorOf([&] { WriteCoarseDataText(form); }),
              "Can not save Coarse.data: the text of the box \"Length of pier stem (ft/m)\" holds a line break");
}
