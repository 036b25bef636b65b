// Report printing from editors into the preview and the output window, with a fake printer and
// a measurer of known sizes.
#include "drawing/ui/PrintMemo.h"
#include "drawing/ui/OutputU.h"
#include "drawing/ui/PreviewU.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/ReportEditor.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Gives each character 10 units of width and the absolute font height as its height, so every
// layout is known in advance; with failing set, every text measures 0 by 0, and the report
// printing then throws.
class KnownMeasurer : public platform::TextMeasurer {
  public:
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        if (failing)
            return {0, 0};
        return {static_cast<int>(text.size()) * 10, std::abs(font.height)};
    }
    bool failing = false;
};

std::vector<std::string> numbered(const std::string &stem, int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(stem + std::to_string(i));
    return v;
}

// Texts of one preview page, replayed at full size on the fake printer.
std::vector<platform::PrintedText> pageTexts(platform::FakePrinter &printer, const TlmfImage &page) {
    // Each call adds one document to printer.documents, so a test that counts documents must not
    // call this first; the page is drawn at its own width and height, so positions come out in
    // printer dots.
    printer.beginDoc("");
    TlmfImage &p = const_cast<TlmfImage &>(page);
    p.Draw(printer.canvas(), {0, 0, p.width(), p.height()});
    printer.endDoc();
    // Only the first sheet of the newest document is read, so the replayed page is expected to fit
    // on one sheet.
    return printer.documents.back().sheets[0].texts;
}

class PrintMemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps the measurer installed before, so that TearDown can put it back.
        previous = platform::setTextMeasurer(&measurer);
        platform::setPrinter(&printer);
        // A fixed clock makes the date in every page header the same on each run.
        platform::setClock([] { return platform::DateTime{2024, 3, 14, 9, 30, 0}; });
        // Showing an empty page list clears pages that an earlier test left in the shared preview
        // window.
        previewForm().ShowPages({});
    }
    void TearDown() override {
        platform::setTextMeasurer(previous);
        // The printer is a member of this fixture and ends with it, so it must not stay installed.
        platform::setPrinter(nullptr);
        platform::setClock({});
    }

    // The editor's 12-pixel font on the 600-dpi printer.
    int lineHeight() const {
        // At 96 pixels per inch this is 7200 / 96 = 75 printer dots.
        return static_cast<int>(std::nearbyint(600 * 12 / platform::screenPixelsPerInch()));
    }

    KnownMeasurer measurer;
    platform::TextMeasurer *previous = nullptr;
    // 5100 by 6600 dots at 600 dots per inch is an 8.5 by 11 inch portrait sheet.
    platform::FakePrinter printer{5100, 6600, 600};
    platform::ScriptedDialogs dialogs;
    platform::ReportEditor editor;
};

} // namespace

TEST_F(PrintMemoTest, EditorLinesBecomePreviewPages) {
    const int lh = lineHeight();
    // The formula takes 2 line heights off the top and 2 off the bottom of the 6600-dot page; with
    // lh 75 that is (6600 - 300) / 75 + 1 = 85 lines.
    const int perPage = (6600 - 2 * lh - 2 * lh) / lh + 1;
    // One line more than a page holds, so exactly one line spills onto page two.
    editor.setLines(numbered("line ", perPage + 1));
    PrintMemoDefault(editor, "ROCK.rsf");
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.Pages().size(), 2u);
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_TRUE(preview.isVisible());

    auto first = pageTexts(printer, *preview.Pages()[0]);
    // A page holds the title, then the date and page number, then its lines, in that order.
    ASSERT_EQ(first.size(), 2u + perPage);
    EXPECT_EQ(first[0].text, "ROCK.rsf");
    EXPECT_EQ(first[1].text, shortDateText() + " Page:1");
    EXPECT_EQ(first[2].text, "line 1");
    // The default left margin is 4 line heights, and the body starts 2 line heights down.
    EXPECT_EQ(first[2].x, 4 * lh);
    EXPECT_EQ(first[2].y, 2 * lh);
    EXPECT_EQ(first[2].font.height, lh) << "cell height kept on replay";
    auto second = pageTexts(printer, *preview.Pages()[1]);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].text, shortDateText() + " Page:2");
    EXPECT_EQ(second[2].text, "line " + std::to_string(perPage + 1));
    EXPECT_EQ(second[2].y, 2 * lh);

    // A margin of 1.0 puts the text 600 dots in, one inch on this printer, and the new report
    // replaces the preview pages.
    PrintMemo(editor, "t", 1.0);
    EXPECT_EQ(pageTexts(printer, *preview.Pages()[0])[2].x, 600);
}

// The pier window's report prints at the size of every other report: its 12 pixels taken to the
// printer's 600 dots per inch (not its 9 points taken as pixels, 9/12 of that).
TEST_F(PrintMemoTest, HighlightingEditorPrintsAtTheSizeOfTheOthers) {
    editor.setLines({"x"});
    PrintSynMemoDefault(editor, "PIER.psf");
    auto texts = pageTexts(printer, *previewForm().Pages()[0]);
    EXPECT_EQ(texts[2].font.height,
              static_cast<int>(std::nearbyint(600 * 12 / platform::screenPixelsPerInch())));
    // The same editor printed through the plain path must give the same font height.
    PrintMemoDefault(editor, "PIER.psf");
    EXPECT_EQ(pageTexts(printer, *previewForm().Pages()[0])[2].font.height, texts[2].font.height);
}

TEST_F(PrintMemoTest, SecondReportReplacesFirstAndAFailedOneKeepsIt) {
    // 200 lines run over several pages, so the one-page second report shows that the old pages
    // were dropped.
    editor.setLines(numbered("first ", 200));
    PrintMemoDefault(editor, "one");
    editor.setLines({"second"});
    PrintMemoDefault(editor, "two");
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.Pages().size(), 1u);
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(pageTexts(printer, *preview.Pages()[0])[2].text, "second");

    editor.setLines(numbered("third ", 200));
    // Zero-size text makes the report fail, and the preview must still show the report titled
    // "two" afterwards.
    measurer.failing = true;
    EXPECT_THROW(PrintMemoDefault(editor, "three"), platform::Exception);
    measurer.failing = false;
    ASSERT_EQ(preview.Pages().size(), 1u);
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(pageTexts(printer, *preview.Pages()[0])[0].text, "two");

    // With no printer, both the preview path and the direct path throw, and the preview keeps its
    // page.
    platform::setPrinter(nullptr);
    EXPECT_THROW(PrintMemoDefault(editor, "four"), platform::Exception);
    EXPECT_THROW(PrintMemoDirect({"x"}, "Coarse"), platform::Exception);
    EXPECT_EQ(preview.Pages().size(), 1u);
}

TEST_F(PrintMemoTest, OutputWindowPrintsWithoutTitle) {
    TOutputForm out;
    EXPECT_EQ(out.windowTitle(), "Output");
    EXPECT_TRUE(out.Memo1->isReadOnly());
    EXPECT_EQ(out.Close1->text(), "&Close");
    out.Memo1->setLines({"Channel movement report"});
    out.Print1->trigger();
    auto texts = pageTexts(printer, *previewForm().Pages()[0]);
    ASSERT_EQ(texts.size(), 3u);
    // The output window passes no title, so the title slot prints empty but still takes the first
    // text.
    EXPECT_EQ(texts[0].text, "");
    EXPECT_EQ(texts[1].text, shortDateText() + " Page:1");
    EXPECT_EQ(texts[2].text, "Channel movement report");
    // Printed to a file, the report without a title is named after its window.
    EXPECT_EQ(previewForm().PrintFile(), platform::documentsFolder() + "Output.pdf");
    out.show();
    out.Close1->trigger();
    EXPECT_FALSE(out.isVisible());
}

// A landscape plot leaves the printer turned; every report path prints on portrait pages.
TEST_F(PrintMemoTest, ReportsAfterALandscapePlotPrintPortrait) {
    editor.setLines({"x"});
    const std::pair<const char *, std::function<void()>> reports[] = {
        {"PrintMemo", [&] { PrintMemoDefault(editor, "t"); }},
        {"PrintSynMemo", [&] { PrintSynMemoDefault(editor, "t"); }},
        {"PrintMemoDirect", [&] { PrintMemoDirect({"x"}, "Coarse"); }}};
    for (const auto &[name, report] : reports) {
        // The printer is turned before each report, so every path is checked starting from
        // landscape, not just the first.
        printer.setOrientation(platform::Orientation::Landscape);
        report();
        EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait) << name;
    }
    const TlmfImage &page = *previewForm().Pages()[0];
    // The last report's preview page has the portrait size: width 5100, height 6600.
    EXPECT_EQ(page.width(), 5100);
    EXPECT_EQ(page.height(), 6600);
}

TEST_F(PrintMemoTest, DirectPrintoutLeavesThePreviewAlone) {
    editor.setLines({"kept"});
    PrintMemoDefault(editor, "t");
    PrintMemoDirect({"coarse bed"}, "Coarse");
    // The preview report made no printer document and pageTexts was not called, so the only
    // document is the direct printout.
    ASSERT_EQ(printer.documents.size(), 1u);
    const auto &texts = printer.documents[0].sheets[0].texts;
    // A direct printout has no title line, so the date and page number come first.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, shortDateText() + " Page:1");
    EXPECT_EQ(texts[1].text, "coarse bed");
    // The preview still shows the single page of the earlier report.
    EXPECT_EQ(previewForm().Pages().size(), 1u);
}
