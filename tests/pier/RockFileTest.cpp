// The rock scour project file: the line layout, a round trip, the choices read from lines 3
// and 4, line 9's first word, Windows line ends, and lines that are refused.
#include "pier/RockFile.h"

#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
// Builds a form with the project and all ten other boxes filled, so every line the writer produces
// carries a value; the pick-list texts keep their "number: words" form.
RockFormTexts sample() {
    RockFormTexts f;
    f.PierShape = 2;
    f.UnitsOption = 1;
    f.setText("ProjectEd", "Creek crossing, pier 2");
    const std::pair<const char *, const char *> texts[] = {
        {"SEd", "0.005"},
        {"REd", "10"},
        {"VEd", "10"},
        {"WEd", "4"},
        {"MsCB", "1.86: Very soft rock 1.7<Qu<3.3 Mpa"},
        {"RQDEd", "10"},
        {"JnCB", "1.83: Two joint/fissure sets"},
        {"JrCB", "1.0: Tight or closing smooth planar joint"},
        {"JaEd", "13.00"},
        {"JsEd", "0.50"}};
    for (auto [n, t] : texts)
        f.setText(n, t);
    return f;
}
} // namespace

TEST(RockFile, LayoutAndRoundTrip) {
    const RockFormTexts f = sample();
    const std::string text = WriteRockText(f);
    // Project text first, then three integer lines (2, 2, 1), a single-space line, and the ten box
    // texts in the order of the table above.
    EXPECT_EQ(
        text,
        "Creek crossing, pier 2\n2\n2\n1\n \n0.005\n10\n10\n4\n1.86: Very soft rock 1.7<Qu<3.3 Mpa\n10\n"
        "1.83: Two joint/fissure sets\n1.0: Tight or closing smooth planar joint\n13.00\n0.50\n");
    const RockFormTexts back = ReadRockText(text, "a.rsf");
    EXPECT_EQ(back.Texts, f.Texts);
    EXPECT_EQ(back.PierShape, 2);
    EXPECT_EQ(back.UnitsOption, 1);
    EXPECT_EQ(back.Method, 2);
}

TEST(RockFile, ChoicesWidthWordAndLineEnds) {
    const RockFormTexts f = ReadRockText("P\r\n2\r\n7\r\n5\r\n \r\n0.002\r\n3\r\n3\r\n2.5 ft\r\n", "b.rsf");
    EXPECT_EQ(f.text("ProjectEd"), "P");
    EXPECT_EQ(f.PierShape, 3);
    EXPECT_EQ(f.UnitsOption, 2);
    EXPECT_EQ(f.text("SEd"), "0.002");
    EXPECT_EQ(f.text("WEd"), "2.5");
    EXPECT_EQ(f.text("MsCB"), "");
    EXPECT_EQ(f.text("JsEd"), "");
}

TEST(RockFile, RefusedLinesAndTexts) {
    struct Case {
        const char *text, *message;
    } cases[] = {
        {"", "Error reading c.rsf, line 2: \"\" is not an integer"},
        {"P\ntwo\n1\n1\n", "Error reading c.rsf, line 2: \"two\" is not an integer"},
        {"P\n2\n1.5\n1\n", "Error reading c.rsf, line 3: \"1.5\" is not an integer"},
        {"P\n2\n1\n\n", "Error reading c.rsf, line 4: \"\" is not an integer"},
    };
    for (const Case &c : cases) {
        try {
            ReadRockText(c.text, "c.rsf");
            // Reached only when ReadRockText threw nothing for a text it should refuse.
            ADD_FAILURE() << c.text;
        } catch (const platform::Exception &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A text that would break its line is refused naming its box as the window labels it.
    for (const auto &[control, box] : {std::pair<const char *, const char *>{"ProjectEd", "Project"},
                                       {"JaEd", "Rock Joint Alternation Number (Ja)"}}) {
        // A fresh sample for each control, so the only line break is in the box under test.
        RockFormTexts f = sample();
        f.setText(control, "two\nlines");
        EXPECT_EQ(testsupport::errorOf([&] { WriteRockText(f); }),
                  "Can not save the text of the box \"" + std::string(box) + "\": it holds a line break");
    }
}
