// The line-pager of printed reports: page breaks, margins, header placement, bold and
// page-break lines, long lines going on over further rows, and the direct printout, with a fake printer and a
// measurer of known sizes.
#include "drawing/ReportPager.h"

#include "platform/Exception.h"
#include "platform/FakePrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::FakePrinter;

namespace {

// Every character 10 dots wide; the height is the font's pixel height.
class KnownMeasurer : public platform::TextMeasurer {
  public:
    // The width counts bytes, not characters, so a two-byte character measures 20 dots; the height
    // takes the absolute font height, so a negative height gives a line just as tall.
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        return {static_cast<int>(text.size()) * 10, std::abs(font.height)};
    }
};

class Pager : public ::testing::Test {
  protected:
    // SetUp keeps the measurer that was installed before, so that TearDown can put it back; until
    // then every test measures with the known sizes: 10 dots a byte, and a line as high as the
    // font.
    void SetUp() override { m_previous = platform::setTextMeasurer(&m_measurer); }
    void TearDown() override {
        platform::setTextMeasurer(m_previous);
        // The printer is cleared as well, because the direct-printout test installs the fixture's
        // fake printer and the fixture is destroyed after each test.
        platform::setPrinter(nullptr);
    }

    // Lays the lines out straight on the fake printer and returns its sheets.
    std::vector<FakePrinter::Sheet> print(const std::vector<std::string> &lines,
                                          drawing::ReportPrintOptions o,
                                          drawing::ReportLayout *layout = nullptr) {
        // The document is opened before the layout and ended after it, because layOutReport draws
        // its pages through PrinterPages onto the open document.
        printer.beginDoc("");
        drawing::PrinterPages target(printer);
        auto lay = drawing::layOutReport(target, lines, o);
        printer.endDoc();
        if (layout)
            *layout = lay;
        // Each call checks that the page count the layout reports equals the number of sheets the
        // printer received.
        EXPECT_EQ(static_cast<std::size_t>(lay.pages), printer.documents.back().sheets.size());
        return printer.documents.back().sheets;
    }

    static drawing::ReportPrintOptions options(int lineHeight = 50) {
        drawing::ReportPrintOptions o;
        o.title = "PROJECT.psf";
        o.date = "3/14/2024";
        o.font.name = "Courier New";
        o.font.height = lineHeight;
        o.xDpi = 600;
        return o;
    }

    static std::vector<std::string> numbered(int n) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i)
            v.push_back("line " + std::to_string(i));
        return v;
    }

    // The sheet is 5100 x 6600 dots at 600 dots an inch.
    FakePrinter printer{5100, 6600, 600};
    KnownMeasurer m_measurer;
    platform::TextMeasurer *m_previous = nullptr;
};

} // namespace

TEST_F(Pager, FullPageTakes129LinesAndTheNextOpensPage2) {
    drawing::ReportLayout lay;
    auto sheets = print(numbered(130), options(), &lay);
    ASSERT_EQ(sheets.size(), 2u);
    // Header: title at the corner, date and page at page width - 2 lh - width("3/14/2024 Page:999").
    const int headerX = 5100 - 100 - 180;
    EXPECT_EQ(lay.headerX, headerX);
    ASSERT_EQ(sheets[0].texts.size(), 2u + 129u);
    EXPECT_EQ(sheets[0].texts[0].text, "PROJECT.psf");
    EXPECT_EQ(sheets[0].texts[0].x, 0);
    EXPECT_EQ(sheets[0].texts[1].text, "3/14/2024 Page:1");
    EXPECT_EQ(sheets[0].texts[1].x, headerX);
    EXPECT_EQ(sheets[0].texts[2].y, 100);
    EXPECT_EQ(sheets[0].texts[3].y, 150);
    EXPECT_EQ(sheets[0].texts.back().y, 6500);
    EXPECT_EQ(sheets[0].texts.back().text, "line 129");
    EXPECT_EQ(sheets[1].texts[1].text, "3/14/2024 Page:2");
    EXPECT_EQ(sheets[1].texts[2].text, "line 130");
    EXPECT_EQ(sheets[1].texts[2].y, 100);
    for (const auto &t : sheets[0].texts)
        EXPECT_EQ(t.font.height, 50);
}

TEST_F(Pager, LeftEdgeFromMarginOrFourLineHeights) {
    struct Case {
        double margin;
        int left;
    };
    // At 600 dots an inch, a 1-inch margin gives 600 dots and a 0.5-inch margin gives 300; a
    // negative margin falls back to four line heights, 4 x 50 = 200; a zero margin gives 0.
    for (const Case c : {Case{1.0, 600}, Case{-1.0, 200}, Case{0.0, 0}, Case{0.5, 300}}) {
        auto o = options();
        o.leftMarginInches = c.margin;
        auto sheets = print({"x"}, o);
        // texts[2] is the first body line, after the two header texts.
        EXPECT_EQ(sheets[0].texts[2].x, c.left) << c.margin;
    }
}

TEST_F(Pager, DateStandsAtOneXForAllPageNumbers) {
    // 129 x 122 lines fill 122 pages, and the one extra line opens page 123, so the page number
    // grows from one digit to three while the date's x stays where it was.
    auto sheets = print(numbered(129 * 122 + 1), options());
    ASSERT_EQ(sheets.size(), 123u);
    EXPECT_EQ(sheets[6].texts[1].text, "3/14/2024 Page:7");
    EXPECT_EQ(sheets[122].texts[1].text, "3/14/2024 Page:123");
    EXPECT_EQ(sheets[6].texts[1].x, sheets[122].texts[1].x);
}

TEST_F(Pager, EmptyReportIsOnePageWithItsHeader) {
    auto o = options();
    o.title.clear();
    auto sheets = print({}, o);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].texts.size(), 2u);
    EXPECT_EQ(sheets[0].texts[0].text, "");
    EXPECT_EQ(sheets[0].texts[1].text, "3/14/2024 Page:1");
}

TEST_F(Pager, PageBreakLinesAndBoldLines) {
    auto o = options();
    o.pageBreakLines = {2};
    o.boldLines = {1, 3};
    o.breakWhenFull = false;
    auto sheets = print({"a", "b", "----- Page Break -----", "c", "d"}, o);
    ASSERT_EQ(sheets.size(), 2u);
    // Page 1 holds the two header texts plus "a" and "b".
    ASSERT_EQ(sheets[0].texts.size(), 4u);
    EXPECT_EQ(sheets[0].texts[2].y, 100);
    EXPECT_FALSE(sheets[0].texts[2].font.bold);
    EXPECT_TRUE(sheets[0].texts[3].font.bold);
    // The break line is not printed; the next page's text starts one line lower.
    ASSERT_EQ(sheets[1].texts.size(), 4u);
    EXPECT_FALSE(sheets[1].texts[1].font.bold) << "the header after a bold line is regular";
    EXPECT_EQ(sheets[1].texts[2].text, "c");
    EXPECT_EQ(sheets[1].texts[2].y, 150);
    EXPECT_TRUE(sheets[1].texts[2].font.bold);
    EXPECT_EQ(sheets[1].texts[3].y, 200);
}

TEST_F(Pager, WrappedLinesBreakAtBlanksUnderTheirLabelAndNeverInsideACharacter) {
    // The recorded page's canvas serves only to measure the text; widths are in dots, so 300 is 30
    // characters.
    drawing::RecordedPages pages(1000, 1000);
    platform::Canvas &canvas = pages.startPage();
    const std::string ae = "\xC3\x86"; // two bytes, measured 20 dots here
    struct Case {
        const char *what;
        std::string line;
        int width;
        std::vector<std::string> rows;
    };
    // "Project name: " is 14 characters, 140 dots, under half of 300, so its rows go on indented
    // 14 spaces; at a width of 200 the half is 100, so no indent is kept; "Description: " is 13
    // characters, and the 40 x's split into 17 + 17 + 6 behind it, each row 30 characters wide;
    // each two-byte character measures 20 dots, so only one fits in 30.
    const std::vector<Case> cases = {
        {"fits", "Project name: Mill Creek", 300, {"Project name: Mill Creek"}},
        {"under the label",
         "Project name: alpha beta gamma delta epsilon",
         300,
         {"Project name: alpha beta gamma", "              delta epsilon"}},
        {"a label wider than half the row is not kept clear",
         "Project name: alpha beta gamma",
         200,
         {"Project name: alpha", "beta gamma"}},
        {"a word wider than the row",
         "Description: " + std::string(40, 'x'),
         300,
         {"Description:", std::string(13, ' ') + std::string(17, 'x'),
          std::string(13, ' ') + std::string(17, 'x'), std::string(13, ' ') + std::string(6, 'x')}},
        {"no character cut", ae + ae + ae, 30, {ae, ae, ae}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(drawing::wrapReportLine(canvas, c.line, c.width), c.rows) << c.what;
}

TEST_F(Pager, WrappedLineGoesOnOverTheNextPageInItsFont) {
    // The body is 5100 - 200 dots wide: 490 characters. The last line of a full page is bold and
    // 600 characters long: its second row opens page 2, bold, under a regular header.
    auto o = options();
    // The page body is 4900 dots, 490 characters; index 128 is the 129th line, the last one that
    // fits on page 1.
    o.wrapLongLines = true;
    std::vector<std::string> lines = numbered(128);
    std::string words;
    while (words.size() < 600)
        words += "word ";
    lines.push_back("Project name: " + words);
    lines.push_back("after");
    o.boldLines = {128};
    auto sheets = print(lines, o);
    ASSERT_EQ(sheets.size(), 2u);
    const platform::PrintedText &first = sheets[0].texts.back();
    // The first row of the long line sits on the last row of page 1: 50 + 129 x 50 = 6500.
    EXPECT_EQ(first.y, 50 + 129 * 50);
    EXPECT_TRUE(first.font.bold);
    EXPECT_LE(first.text.size(), 490u);
    ASSERT_EQ(sheets[1].texts.size(), 4u);
    EXPECT_FALSE(sheets[1].texts[1].font.bold);
    EXPECT_EQ(sheets[1].texts[2].y, 100);
    EXPECT_TRUE(sheets[1].texts[2].font.bold);
    // The second row goes on under the 14-character label, so it opens with 14 blanks and then the
    // next word.
    EXPECT_EQ(sheets[1].texts[2].text.substr(0, 19), std::string(14, ' ') + "word ");
    EXPECT_EQ(sheets[1].texts[3].text, "after");
    EXPECT_FALSE(sheets[1].texts[3].font.bold);
}

TEST_F(Pager, WithoutAutomaticBreaksLinesRunOn) {
    auto o = options();
    // With automatic breaks off, all 200 lines stay on one sheet, and the last lies at 100 + 199 x
    // 50 = 10050, past the foot of the 6600-dot page.
    o.breakWhenFull = false;
    auto sheets = print(numbered(200), o);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].texts.back().y, 50 + 200 * 50);
}

TEST_F(Pager, FontThatMeasuresNoHeightIsRefused) {
    // A measurer that gives every text zero height makes recordReport throw platform::Exception.
    struct NoHeight : platform::TextMeasurer {
        platform::Size measure(const platform::Font &, const std::string &) override { return {0, 0}; }
    } none;
    platform::setTextMeasurer(&none);
    EXPECT_THROW(drawing::recordReport(5100, 6600, {"x"}, options()), platform::Exception);
}

TEST_F(Pager, RecordedPagesReplayAsTheyWereLaidOut) {
    auto pages = drawing::recordReport(5100, 6600, numbered(130), options());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->width(), 5100);
    EXPECT_EQ(pages[1]->height(), 6600);
    printer.beginDoc("");
    pages[1]->Draw(printer.canvas(), {0, 0, 5100, 6600});
    printer.endDoc();
    const auto &texts = printer.documents[0].sheets[0].texts;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "line 130");
    EXPECT_EQ(texts[2].y, 100);
    EXPECT_EQ(texts[2].font.height, 50);
}

TEST_F(Pager, EditorFontTakenToThePrinter) {
    platform::Font f;
    f.name = "Courier New";
    f.height = -12;
    f.color = platform::clRed;
    // The printer height comes out as the size times the printer dpi over the screen dpi: 12 x 600
    // / 96 = 75, and 9 x 600 / 96 = 56.25, which becomes 56; the color becomes black, and a zero
    // dpi or a zero size throws.
    auto p = drawing::reportPrintFont(f, 600, 12, 96);
    EXPECT_EQ(p.height, 75);
    EXPECT_EQ(p.color, platform::clBlack);
    EXPECT_EQ(drawing::reportPrintFont(f, 600, 9, 96).height, 56); // by points: 56.25
    EXPECT_THROW(drawing::reportPrintFont(f, 600, 12, 0), platform::Exception);
    EXPECT_THROW(drawing::reportPrintFont(f, 600, 0, 96), platform::Exception);
}

TEST_F(Pager, DirectPrintoutHasNoTitleAndEndsTheDocument) {
    try {
        // No printer is installed at this point, so printLinesDirect must throw.
        drawing::printLinesDirect({"x"}, "d", "");
        FAIL() << "printed without a printer";
    } catch (const platform::Exception &e) {
        EXPECT_STREQ(e.what(), "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    }
    platform::setPrinter(&printer);
    // The title set beforehand is still the document's title afterwards, so printLinesDirect gives
    // the document no title of its own.
    printer.setTitle("kept");
    drawing::printLinesDirect({"first", "second"}, "3/14/2024", "");
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].title, "kept");
    EXPECT_FALSE(printer.printing());
    const auto &texts = printer.documents[0].sheets[0].texts;
    ASSERT_EQ(texts.size(), 3u);
    // Courier New 10 pt at 600 dpi: 83 dots a line.
    EXPECT_EQ(texts[0].text, "3/14/2024 Page:1");
    // The header x is 5100 - 166 - 180 = 4754; the body starts four line heights in (332) and two
    // line heights down (166).
    EXPECT_EQ(texts[0].x, 5100 - 2 * 83 - 180);
    EXPECT_EQ(texts[0].font.name, "Courier New");
    EXPECT_EQ(texts[0].font.size, 10);
    EXPECT_EQ(texts[1].x, 4 * 83);
    EXPECT_EQ(texts[1].y, 2 * 83);

    // A failure in the layout still ends the document.
    struct NoHeight : platform::TextMeasurer {
        platform::Size measure(const platform::Font &, const std::string &) override { return {0, 0}; }
    } none;
    // The known measurer is installed again before the check, so the rest of the test and TearDown
    // measure with the usual sizes.
    platform::setTextMeasurer(&none);
    EXPECT_THROW(drawing::printLinesDirect({"x"}, "d", ""), platform::Exception);
    platform::setTextMeasurer(&m_measurer);
    EXPECT_FALSE(printer.printing());
}
