// The report in the abutment window: a run fills the Output page with the whole numbered report
// and its marks red and bold; Print lays it out in the preview (project file name as title, one
// sheet per report page, the window's own marked lines bold) and Save output writes the lines as
// text through a temporary file.
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourReportView.h"

#include "../ScourFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "drawing/ui/PreviewU.h"
#include "platform/Clock.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/support/TestSupport.h"

#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// A fixed-pitch measurer makes each character 0.6 of the font's height wide and the line exactly
// one height high, without needing real fonts. Negative heights count by their size: for a height
// of -10, "abc" measures 3*10*6/10 = 18 by 10. Integer division rounds widths down.
class PitchMeasurer : public platform::TextMeasurer {
  public:
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        const int h = std::abs(font.height);
        return {static_cast<int>(text.size()) * h * 6 / 10, h};
    }
};

// The window is initialised and given a complete valid project, so any run menu can produce a
// report.
std::unique_ptr<TScourMainForm> newWindow() {
    auto form = std::make_unique<TScourMainForm>();
    form->init();
    form->SetFormTexts(validScourForm());
    return form;
}

using testsupport::errorOf;

// Bold texts of the preview's pages printed on the fake printer, by their five-character prefix.
std::vector<std::string> printedBold(platform::FakePrinter &printer, std::size_t *sheets = nullptr) {
    // PrintAll sends the preview's pages to the installed printer. The bold texts are then
    // collected from the last document the fake printer recorded, sheet by sheet in printed order.
    previewForm().PrintAll();
    std::vector<std::string> bold;
    const auto &doc = printer.documents.back();
    if (sheets)
        *sheets = doc.sheets.size();
    for (const auto &sheet : doc.sheets)
        for (const platform::PrintedText &t : sheet.texts)
            if (t.font.bold)
                bold.push_back(t.text.substr(0, 5));
    return bold;
}

// The marked line numbers index the editor's lines from zero. Comparing these prefixes with
// printedBold checks that exactly the marked lines came out bold, in order; a line shorter than
// five characters is taken whole.
std::vector<std::string> prefixes(const platform::ReportEditor &memo) {
    std::vector<std::string> p;
    const std::vector<std::string> lines = memo.lines();
    for (int m : memo.markedLines())
        p.push_back(lines[static_cast<std::size_t>(m)].substr(0, 5));
    return p;
}

class ReportWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::setProgramFolder(testsupport::tempFolder());
        // A fixed clock keeps the printed date the same on every run.
        platform::setClock([] { return platform::DateTime{2024, 3, 14, 15, 9, 26}; });
        m_previous = platform::setTextMeasurer(&m_measurer);
        ResetScourData();
        ResetScourRun();
    }
    // An empty clock function restores the default clock. The printer is cleared so that no later
    // test prints to this fixture's fake printer.
    void TearDown() override {
        platform::setClock({});
        platform::setTextMeasurer(m_previous);
        platform::setPrinter(nullptr);
    }

    platform::ScriptedDialogs dialogs;
    platform::FakePrinter printer{4900, 6400, 600};
    PitchMeasurer m_measurer;
    platform::TextMeasurer *m_previous = nullptr;
};

} // namespace

TEST_F(ReportWindow, RunShowsTheWholeReportWithItsMarksRedAndBold) {
    auto form = newWindow();
    form->RunMenu1Click();
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet4);
    std::string shown;
    for (const std::string &line : form->Memo1->lines())
        shown += line + "\n";
    EXPECT_EQ(shown, testsupport::readFile(testsupport::testData("abutment/report-mode1.txt")));
    // The marks are zero-based line numbers, the same numbers findBlockByNumber uses below.
    EXPECT_EQ(form->Memo1->markedLines(), (std::vector<int>{125, 129, 137, 141, 146, 147, 148, 151}));

    const QTextBlock marked = form->Memo1->document()->findBlockByNumber(125);
    const QTextCharFormat f = marked.begin().fragment().charFormat();
    EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    const QTextBlock plain = form->Memo1->document()->findBlockByNumber(124);
    EXPECT_NE(plain.begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // Marks that a later step clears go back to plain text.
    HighlightMarkedLines(*form->Memo1, {124});
    EXPECT_EQ(form->Memo1->markedLines(), std::vector<int>{124});
    EXPECT_NE(form->Memo1->document()->findBlockByNumber(125).begin().fragment().charFormat().fontWeight(),
              QFont::Bold);
}

TEST_F(ReportWindow, PrintShowsOneSheetPerReportPageWithTheWindowsOwnMarks) {
    platform::setPrinter(&printer);
    auto first = newWindow();
    auto second = newWindow();
    first->RunMenu1Click();
    // A run in the second window must not change what the first window prints: each print has to
    // use the marks of its own editor.
    second->RunMenu4Click(); // the other window ran last, with marks of its own
    ASSERT_NE(first->Memo1->markedLines(), second->Memo1->markedLines());

    first->Print1Click();
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.Pages().size(), 2u);
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_TRUE(preview.isVisible());
    std::size_t sheets = 0;
    EXPECT_EQ(printedBold(printer, &sheets), prefixes(*first->Memo1));
    EXPECT_EQ(sheets, 2u);
    const auto &page1 = printer.documents.back().sheets[0].texts;
    // An unsaved project prints "NONAME" as its page title. The first line of the report is the
    // third text on the sheet.
    EXPECT_EQ(page1[0].text, "NONAME");
    EXPECT_EQ(page1[2].text, first->Memo1->lines()[0]);

    second->Print1Click();
    EXPECT_EQ(printedBold(printer), prefixes(*second->Memo1));
}

// The report printed after a landscape plot comes out on portrait pages.
TEST_F(ReportWindow, PrintAfterALandscapePlotIsPortrait) {
    platform::setPrinter(&printer);
    auto form = newWindow();
    form->RunMenu1Click();
    form->Print1Click();
    const int width = previewForm().GetPage(0)->width();
    const int height = previewForm().GetPage(0)->height();
    ASSERT_LT(width, height);
    // Turning the printer to landscape before the second print checks that Print puts it back to
    // portrait and lays out pages of the same size.
    printer.setOrientation(platform::Orientation::Landscape);
    form->Print1Click();
    EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);
    EXPECT_EQ(previewForm().GetPage(0)->width(), width);
    EXPECT_EQ(previewForm().GetPage(0)->height(), height);
}

TEST_F(ReportWindow, PrintWithoutPrinterSaysSoAndKeepsThePreview) {
    auto form = newWindow();
    form->RunMenu1Click();
    platform::setPrinter(&printer);
    form->Print1Click();
    const std::size_t pages = previewForm().Pages().size();
    platform::setPrinter(nullptr);
    // With no printer installed, Print1Click raises this error, and the pages already in the
    // preview stay as they were.
    EXPECT_EQ(errorOf([&] { form->Print1Click(); }),
              "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    EXPECT_EQ(previewForm().Pages().size(), pages);
}

TEST_F(ReportWindow, SavedReportReadsBackLineForLine) {
    auto form = newWindow();
    form->RunMenu2Click();
    const std::string path = testsupport::tempFolder() + "report.txt";
    // The file already holds other text, so the test shows that a save replaces the contents
    // rather than appending to them.
    testsupport::writeFile(path, "old text");

    dialogs.answerFile(path);
    form->Saveoutputtofile1Click();
    std::string expected;
    for (const std::string &line : form->Memo1->lines())
        expected += line + "\n";
    const std::string saved = testsupport::readFile(path);
    EXPECT_EQ(saved, expected);
    // The saved text keeps the report's page-break lines: a form feed, then 33 dashes and "Page
    // Break".
    EXPECT_NE(saved.find("\n\f" + std::string(33, '-') + "Page Break"), std::string::npos);
    EXPECT_EQ(dialogs.prompts().back().kind, platform::ScriptedDialogs::Kind::Save);
    // The save goes through "<path>.saving~", and that file must be gone once the save has
    // finished.
    EXPECT_FALSE(std::filesystem::exists(path + ".saving~"));

    // Cancel writes nothing; a folder that does not exist fails with the file's name.
    dialogs.cancelFile();
    form->Saveoutputtofile1Click();
    EXPECT_EQ(testsupport::readFile(path), expected);
    const std::string missing = testsupport::tempFolder() + "no/such/folder/report.txt";
    dialogs.answerFile(missing);
    const std::string error = errorOf([&] { form->Saveoutputtofile1Click(); });
    // rfind from position 0 tests that the error begins with "Could not save" and the full path;
    // any text after that is not checked.
    EXPECT_EQ(error.rfind("Could not save " + missing, 0), 0u) << error;
}
