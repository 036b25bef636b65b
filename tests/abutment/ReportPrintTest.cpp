// The abutment report's printout, recorded as pages and printed on the fake printer: one sheet per
// report page on Letter and A4, every line inside the sheet, the marked lines bold, the second
// page one line lower, the registered sign left out as a character.
#include "ReportFixture.h"

#include "abutment/ScourReportPrint.h"
#include "platform/FakePrinter.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A fixed-pitch face: every character 0.6 of the cell height wide, bold as wide as regular.
class PitchMeasurer : public platform::TextMeasurer {
  public:
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        int chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        const int h = std::abs(font.height);
        return {chars * h * 6 / 10, h};
    }
};

// The editor's font taken to a 600 dpi printer: 12 pixels at 96 per inch.
platform::Font editorFontAt600() {
    platform::Font f;
    f.name = "Courier New";
    f.height = 75;
    return f;
}

struct Paper {
    const char *name;
    int width, height; // printable dots at 600 dpi
};

const Paper papers[] = {{"Letter", 4900, 6400}, {"A4", 4760, 6810}};

class ReportPrint : public ::testing::Test {
  protected:
    void SetUp() override { m_previous = platform::setTextMeasurer(&m_measurer); }
    void TearDown() override { platform::setTextMeasurer(m_previous); }

    // Records the report and prints every page on a fake printer of the paper, one sheet each.
    std::vector<platform::FakePrinter::Sheet> print(const ReportSink &report, const Paper &paper,
                                                    const std::string &title = "C:/Projects/MILL.asc") {
        auto pages = scour::recordScourReport(report.Lines, report.MarkedLines, title, "3/14/2024",
                                              editorFontAt600(), paper.width, paper.height);
        platform::FakePrinter printer(paper.width, paper.height, 600);
        printer.beginDoc("");
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i)
                printer.newPage();
            pages[i]->Draw(printer.canvas(), {0, 0, paper.width, paper.height});
        }
        printer.endDoc();
        return printer.documents.back().sheets;
    }

    PitchMeasurer m_measurer;
    platform::TextMeasurer *m_previous = nullptr;
};

ReportSink numberedReport(int lines, std::vector<int> marksBefore = {}) {
    ReportSink out;
    for (int i = 1; i <= lines; ++i) {
        for (int m : marksBefore)
            if (m == i)
                out.MarkNextLine();
        out.Write(std::string(102, i % 2 ? '-' : '='));
    }
    return out;
}

} // namespace

TEST_F(ReportPrint, EveryReportPageIsOneSheetWithAllLinesInside) {
    platform::ScriptedDialogs dialogs;
    const ReportSink report = numberedReport(268, {1, 90, 91, 200});
    for (const Paper &paper : papers) {
        const auto sheets = print(report, paper);
        ASSERT_EQ(sheets.size(), 3u) << paper.name;
        int body = 0;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto &texts = sheets[s].texts;
            ASSERT_GE(texts.size(), 2u);
            EXPECT_EQ(texts[0].text, "C:/Projects/MILL.asc");
            EXPECT_EQ(texts[1].text, "3/14/2024 Page:" + std::to_string(s + 1));
            for (const platform::PrintedText &t : texts) {
                const platform::Size size = m_measurer.measure(t.font, t.text);
                EXPECT_GE(t.x, 0);
                EXPECT_LE(t.x + size.cx, paper.width) << paper.name << ": " << t.text;
                EXPECT_LE(t.y + size.cy, paper.height) << paper.name << ": " << t.text;
            }
            body += static_cast<int>(texts.size()) - 2;
        }
        EXPECT_EQ(body, 268) << paper.name; // the page-break lines are not printed
        EXPECT_EQ(sheets[0].texts.size(), 2u + 90u);
        EXPECT_EQ(sheets[1].texts.size(), 2u + 89u);
    }
}

TEST_F(ReportPrint, MarkedLinesBoldAndLaterPagesStartOneLineLower) {
    const ReportSink report = numberedReport(120, {1, 91, 100});
    const auto sheets = print(report, papers[0]);
    ASSERT_EQ(sheets.size(), 2u);
    const auto &first = sheets[0].texts;
    const auto &second = sheets[1].texts;
    const int lh = first[0].font.height;
    ASSERT_GT(lh, 0);
    EXPECT_EQ(first[2].y, 2 * lh);  // body starts two lines below the header
    EXPECT_EQ(second[2].y, 3 * lh); // the page-break line keeps its slot
    EXPECT_EQ(first[2].x, 4 * lh);  // left margin of four lines
    std::vector<std::string> bold;
    for (const auto *sheet : {&first, &second})
        for (const platform::PrintedText &t : *sheet)
            if (t.font.bold)
                bold.push_back(t.text.substr(0, 5));
    EXPECT_EQ(bold, (std::vector<std::string>{"1:   ", "91:  ", "100: "}));
    // Black whatever the editor's colours.
    for (const platform::PrintedText &t : second)
        EXPECT_EQ(t.font.color, platform::clBlack);
}

TEST_F(ReportPrint, FontIsTheEditorsUnlessThePageIsTooSmall) {
    // A short report on a big sheet keeps the editor's size.
    const ReportSink shortReport = numberedReport(10);
    const auto roomy = scour::fitScourReportFont(editorFontAt600(), shortReport.Lines, {}, 9000, 12000);
    EXPECT_EQ(roomy.height, 75);
    // A full page needs 93 line heights: 6400 / 93 = 68.8 dots on Letter.
    const auto letter = scour::fitScourReportFont(editorFontAt600(), shortReport.Lines, {}, 4900, 6400);
    EXPECT_EQ(letter.height, 68);
    // A wide line decides on a narrow sheet: 4 + 0.6 x 207 line heights in 4900 dots.
    ReportSink wide;
    wide.Write(std::string(202, 'x'));
    const auto narrow = scour::fitScourReportFont(editorFontAt600(), wide.Lines, {}, 4900, 6400);
    EXPECT_LE(4 * narrow.height + m_measurer.measure(narrow, wide.Lines[0]).cx, 4900);
    platform::Font bigger = narrow;
    bigger.height += 1;
    EXPECT_GT(4 * bigger.height + m_measurer.measure(bigger, wide.Lines[0]).cx, 4900);
    EXPECT_THROW(scour::fitScourReportFont(editorFontAt600(), wide.Lines, {}, 10, 10), std::exception);
}

TEST_F(ReportPrint, RegisteredSignLeftOutAsACharacter) {
    EXPECT_EQ(scour::withoutRegisteredSign("HEC-RAS\xC2\xAE model \xC2\xAE"), "HEC-RAS model ");
    // The byte of the sign inside another character stays: U+016E is C5 AE.
    EXPECT_EQ(scour::withoutRegisteredSign("D\xC5\xAEm"), "D\xC5\xAEm");

    ReportSink report;
    report.Write("Imported from HEC-RAS\xC2\xAE 5.0");
    const auto sheets = print(report, papers[1]);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].texts[2].text, "1:   Imported from HEC-RAS 5.0");
    // The report itself keeps it.
    EXPECT_EQ(report.Lines[0], "1:   Imported from HEC-RAS\xC2\xAE 5.0");
}

TEST_F(ReportPrint, WholeRunReportPrintsOnItsPages) {
    platform::ScriptedDialogs dialogs;
    const ReportSink report = runReport(validScourForm(), 1);
    const auto sheets = print(report, papers[0]);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].texts[2].text.substr(0, 5), "91:  ");
    int bold = 0;
    for (const auto &sheet : sheets)
        for (const platform::PrintedText &t : sheet.texts)
            bold += t.font.bold;
    EXPECT_EQ(bold, static_cast<int>(report.MarkedLines.size()));
}
