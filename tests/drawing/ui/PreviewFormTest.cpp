// The print preview: page count and navigation, zoom, painting, and printing its pages on a
// fake printer.
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/PrintMemo.h"

#include "platform/Exception.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// Pages of 5100 x 6600 dots, each with "page N" at (100, 6000).
TPreviewForm::PageList makePages(int n) {
    TPreviewForm::PageList pages;
    for (int i = 1; i <= n; ++i) {
        auto page = std::make_unique<TlmfImage>();
        page->setWidth(5100);
        page->setHeight(6600);
        TlmfCanvas canvas(*page);
        canvas.font.height = 60;
        canvas.textOut(100, 6000, "page " + std::to_string(i));
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<std::string> sheetTexts(const platform::FakePrinter::Document &doc) {
    std::vector<std::string> out;
    for (const auto &sheet : doc.sheets)
        for (const auto &t : sheet.texts)
            out.push_back(t.text);
    return out;
}

class Preview : public ::testing::Test {
  protected:
    void SetUp() override { platform::setPrinter(&printer); }
    void TearDown() override { platform::setPrinter(nullptr); }

    void type(const QString &text) {
        QLineEdit *edit = form.findChild<QComboBox *>("cbxScale")->lineEdit();
        edit->selectAll();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }

    platform::FakePrinter printer{5100, 6600, 600};
    platform::ScriptedDialogs dialogs;
    TPreviewForm form;
    QAction *prev = form.findChild<QAction *>("tbtPrevPage");
    QAction *next = form.findChild<QAction *>("tbtNextPage");
};

} // namespace

TEST_F(Preview, StartsWithOnePageAtWholePage) {
    EXPECT_EQ(form.windowTitle(), "Report");
    EXPECT_EQ(form.PageCount(), 1);
    EXPECT_EQ(form.CurrentPage(), 1);
    EXPECT_EQ(form.ZoomIndex(), 8);
    EXPECT_EQ(form.findChild<QComboBox *>("cbxScale")->currentText(), "Whole Page");
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form.statusBar()->isHidden());
}

TEST_F(Preview, PageCountShowsAndHidesTheNavigation) {
    const int height = form.height();
    form.ShowPages(makePages(3));
    EXPECT_FALSE(form.statusBar()->isHidden());
    EXPECT_TRUE(prev->isVisible());
    EXPECT_GT(form.height(), height);
    form.SetPageCount(0);
    EXPECT_EQ(form.PageCount(), 1);
    EXPECT_FALSE(prev->isVisible());
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(form.statusBar()->isHidden());
    EXPECT_EQ(form.height(), height);
}

TEST_F(Preview, NavigationThroughThreePages) {
    form.ShowPages(makePages(3));
    EXPECT_EQ(form.statusText(), "Page 1 of 3");
    EXPECT_FALSE(prev->isEnabled());
    next->trigger();
    next->trigger();
    EXPECT_EQ(form.CurrentPage(), 3);
    EXPECT_EQ(form.statusText(), "Page 3 of 3");
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    form.SetCurrentPage(7);
    EXPECT_EQ(form.CurrentPage(), 3);
    form.SetCurrentPage(-2);
    EXPECT_EQ(form.CurrentPage(), 1);
    EXPECT_EQ(form.GetPage(2), form.Pages()[2].get());
    EXPECT_EQ(form.GetPage(3), nullptr);
    EXPECT_EQ(form.GetPage(-1), nullptr);
}

TEST_F(Preview, TypedZoomTakesEffectWithEnter) {
    form.resize(733, 712);
    form.ShowPages(makePages(1));
    const double ppi = form.logicalDpiX();
    const int dpi = static_cast<int>(ppi);
    type("75");
    EXPECT_EQ(form.ZoomIndex(), -1);
    EXPECT_EQ(form.PageBox()->geometry(),
              QRect(8, 8, 5100 * 75 * dpi / 600 / 100, 6600 * 75 * dpi / 600 / 100));
    EXPECT_TRUE(form.PageBox()->isVisibleTo(&form));
    type("120 %");
    EXPECT_EQ(form.PageBox()->width(), 5100 * 120 * dpi / 600 / 100);
    // Not a percentage: the page keeps its zoom and a message says why.
    platform::ScriptedDialogs dialogs;
    type("abc");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "\"abc\" is not a zoom: type a percentage from 1 to 1000, such as 120%");
    EXPECT_TRUE(form.PageBox()->isVisibleTo(&form));
    EXPECT_EQ(form.PageBox()->width(), 5100 * 120 * dpi / 600 / 100);
    EXPECT_EQ(form.findChild<QComboBox *>("cbxScale")->currentText(), "120 %");
    // Picking an entry again, even the one shown before the typing, lays out by that entry.
    auto *box = form.findChild<QComboBox *>("cbxScale");
    emit box->activated(8);
    EXPECT_EQ(form.ZoomIndex(), 8);
    EXPECT_TRUE(form.PageBox()->isVisibleTo(&form));
}

TEST_F(Preview, PrintCurrentAllAndEmptyRanges) {
    form.ShowPages(makePages(3));
    form.SetCurrentPage(2);
    form.findChild<QPushButton *>("Button1")->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].title, "LMF Report");
    EXPECT_EQ(sheetTexts(printer.documents[0]), (std::vector<std::string>{"page 2"}));
    form.findChild<QAction *>("tbtPrint")->trigger();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[1].sheets.size(), 3u);
    EXPECT_EQ(sheetTexts(printer.documents[1]), (std::vector<std::string>{"page 1", "page 2", "page 3"}));
    EXPECT_FALSE(printer.printing());
    // Full size on the sheet: the text stands where it was recorded.
    EXPECT_EQ(printer.documents[1].sheets[0].texts[0].y, 6000);

    form.PrintPages(3, 2);
    form.PrintPages(0, 1);
    form.PrintPages(1, 4);
    EXPECT_EQ(printer.documents.size(), 2u) << "no job for an empty or invalid range";
    TPreviewForm empty;
    empty.PrintAll();
    empty.PrintCurrent();
    EXPECT_EQ(printer.documents.size(), 2u) << "no job without pages";
}

TEST_F(Preview, PrintDialogRangeIsHonouredAndCancelPrintsNothing) {
    form.ShowPages(makePages(3));
    dialogs.cancelPrint();
    form.findChild<QAction *>("tbtPrintDialog")->trigger();
    EXPECT_TRUE(printer.documents.empty());

    platform::PrintRequest range;
    range.range = platform::PrintRequest::PageRange;
    range.fromPage = 2;
    range.toPage = 3;
    dialogs.answerPrint(range);
    form.findChild<QAction *>("tbtPrintDialog")->trigger();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(sheetTexts(printer.documents[0]), (std::vector<std::string>{"page 2", "page 3"}));

    dialogs.answerPrint(platform::PrintRequest{});
    form.findChild<QAction *>("tbtPrintDialog")->trigger();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[1].sheets.size(), 3u);
    EXPECT_TRUE(dialogs.scriptDone());
}

// On a printer that writes to a file, "Print" and "Print Current" ask for the file, offering the
// one the print path named, and ask before replacing a file that exists: no answer, no print. The
// file chosen holds for that print only. A printer on paper prints at once, and to a file only
// the print its print dialog sent there.
TEST_F(Preview, PrintingToAFileAsksForTheFileAndBeforeReplacingOne) {
    const std::string folder = testsupport::tempFolder();
    const std::string mill = folder + "mill.pdf";
    printer.writesToFile = true;
    form.ShowPages(makePages(3), {}, "Mill Creek", mill);
    QAction *print = form.findChild<QAction *>("tbtPrint");
    QPushButton *printCurrent = form.findChild<QPushButton *>("Button1");

    dialogs.cancelFile();
    print->trigger();
    EXPECT_TRUE(printer.documents.empty());
    ASSERT_EQ(dialogs.prompts().size(), 2u);
    EXPECT_EQ(dialogs.prompts()[0].kind, platform::ScriptedDialogs::Kind::Save);
    EXPECT_EQ(dialogs.prompts()[0].text, "Print to PDF file");
    EXPECT_EQ(dialogs.prompts()[0].suggested, mill);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{platform::NothingPrintedToFileText}));

    dialogs.clear();
    dialogs.answerFile(folder + "new"); // a new file: no question, ".pdf" added
    print->trigger();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].file, folder + "new.pdf");
    EXPECT_EQ(printer.documents[0].sheets.size(), 3u);
    EXPECT_TRUE(dialogs.messages().empty());

    testsupport::writeFile(mill, "the engineer's file");
    dialogs.clear();
    dialogs.answerFile(mill).answer(platform::MsgResult::No);
    printCurrent->click();
    EXPECT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{mill + " already exists.\nDo you want to replace it?",
                                        platform::NothingPrintedToFileText}));
    dialogs.clear();
    dialogs.answerFile(mill).answer(platform::MsgResult::Yes);
    form.SetCurrentPage(2);
    printCurrent->click();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[1].file, mill);
    EXPECT_EQ(sheetTexts(printer.documents[1]), (std::vector<std::string>{"page 2"}));

    // The print dialog offers the same file and asks for it itself; the document goes to the
    // file it chose.
    dialogs.clear();
    platform::PrintRequest chosen;
    chosen.printFile = folder + "chosen.pdf";
    dialogs.answerPrint(chosen);
    form.findChild<QAction *>("tbtPrintDialog")->trigger();
    ASSERT_EQ(printer.documents.size(), 3u);
    EXPECT_EQ(printer.documents[2].file, folder + "chosen.pdf");
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].suggested, mill);
    dialogs.cancelFile();
    print->trigger(); // the next print asks again, offering its own file
    ASSERT_EQ(dialogs.prompts().size(), 3u);
    EXPECT_EQ(dialogs.prompts()[1].suggested, mill);
    EXPECT_EQ(printer.documents.size(), 3u);

    // Without a file of its own, the offer is the project's folder and name, or the documents
    // folder: for a title without a folder, and for a project whose folder is gone.
    form.ShowPages(makePages(1), {}, "NONAME");
    EXPECT_EQ(form.PrintFile(), platform::documentsFolder() + "NONAME.pdf");
    form.ShowPages(makePages(1), {}, folder + "Mill Creek.asc");
    EXPECT_EQ(form.PrintFile(), folder + "Mill Creek.pdf");
    form.ShowPages(makePages(1), {}, folder + "gone/Mill Creek.asc");
    EXPECT_EQ(form.PrintFile(), platform::documentsFolder() + "Mill Creek.pdf");

    printer.writesToFile = false;
    dialogs.clear();
    print->trigger();
    EXPECT_EQ(printer.documents.size(), 4u);
    EXPECT_TRUE(dialogs.prompts().empty());
    // Its print dialog may send one print to a file; the next goes on paper again.
    dialogs.answerPrint(chosen);
    form.findChild<QAction *>("tbtPrintDialog")->trigger();
    print->trigger();
    ASSERT_EQ(printer.documents.size(), 6u);
    EXPECT_EQ(printer.documents[4].file, folder + "chosen.pdf");
    EXPECT_EQ(printer.documents[5].file, "");
}

// A print that fails halfway is abandoned, not finished: on a printer that writes to a file, a
// finished document would replace the engineer's file with the pages drawn before the failure.
TEST_F(Preview, APrintThatFailsHalfwayIsAbandoned) {
    struct FailingPrinter : platform::FakePrinter {
        using FakePrinter::FakePrinter;
        void newPage() override { platform::raise("The printer can not start a new page"); }
    } failing{5100, 6600, 600};
    platform::setPrinter(&failing);
    form.ShowPages(makePages(2));
    EXPECT_EQ(testsupport::errorOf([&] { form.PrintAll(); }), "The printer can not start a new page");
    ASSERT_EQ(failing.documents.size(), 1u);
    EXPECT_TRUE(failing.documents[0].aborted);
    EXPECT_FALSE(failing.printing());
    // The same for the report printed straight to the printer.
    EXPECT_EQ(
        testsupport::errorOf([&] { PrintMemoDirect(std::vector<std::string>(200, "line"), "Coarse bed"); }),
        "The printer can not start a new page");
    ASSERT_EQ(failing.documents.size(), 2u);
    EXPECT_TRUE(failing.documents[1].aborted);
    platform::setPrinter(&printer);
}

TEST_F(Preview, TurnedPaperKeepsThePageUndistorted) {
    form.ShowPages(makePages(1));
    printer.setOrientation(platform::Orientation::Landscape); // 6600 x 5100
    form.PrintAll();
    const auto &t = printer.documents.at(0).sheets.at(0).texts.at(0);
    // One scale, 5100 / 6600, in both directions.
    EXPECT_EQ(t.x, 77);   // 100 x 0.7727
    EXPECT_EQ(t.y, 4636); // 6000 x 0.7727
    EXPECT_EQ(t.font.height, 46);
}

TEST_F(Preview, WithoutPrinterPrintingFails) {
    form.ShowPages(makePages(1));
    platform::setPrinter(nullptr);
    try {
        form.PrintAll();
        FAIL() << "printed without a printer";
    } catch (const platform::Exception &e) {
        EXPECT_STREQ(e.what(), "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    }
}

TEST_F(Preview, PaintsFrameThenPageScaledIntoThePanel) {
    form.ShowPages(makePages(2));
    TlmfImage shown;
    TlmfCanvas canvas(shown);
    form.DrawPage(canvas, 1, 510, 660);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < shown.count(); ++i)
        kinds.push_back(shown.record(i).className());
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"TlmfPen", "TlmfBrush", "TlmfRect", "TlmfPen", "TlmfBrush",
                                        "TlmfFillRect", "TlmfMoveTo", "TlmfFont", "TlmfBrush", "TlmfText"}));
    const auto &text = dynamic_cast<const TlmfText &>(shown.record(9));
    EXPECT_EQ(text.Text, "page 2");
    EXPECT_EQ(text.px, 10);
    EXPECT_EQ(text.py, 600);
    TlmfImage none;
    TlmfCanvas nothing(none);
    form.DrawPage(nothing, 2, 510, 660);
    form.DrawPage(nothing, 0, 0, 660);
    EXPECT_EQ(none.count(), 0u);
}
