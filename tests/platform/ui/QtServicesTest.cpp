// The window-side services: the file-dialog filter form, F1 on controls and menu items that
// carry a help keyword, the registry of document windows asked before the program ends, and
// the error handler that shows an exception from any handler and lets the program go on.
#include "platform/Exception.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WholePdf.h"
#include "platform/ui/DocumentWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtPrinter.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <sys/resource.h>

using namespace platform;

TEST(QtDialogs, FilterTakesTheDescriptionPatternsForm) {
    EXPECT_EQ(qtFileFilter("Scour input file *.asc, *.scf | *.asc;*.scf").toStdString(),
              "Scour input file *.asc, *.scf (*.asc *.scf)");
    EXPECT_EQ(qtFileFilter("Culvert input file *.csf | *.csf|All files|*.*").toStdString(),
              "Culvert input file *.csf (*.csf);;All files (*.*)");
    EXPECT_EQ(qtFileFilter("").toStdString(), "");
}

namespace {

// A help folder with one page, and a recorder in place of the browser.
struct HelpFixture {
    std::string saved = programFolder();
    std::string dir = testsupport::tempFolder();
    std::vector<std::string> opened;
    DocumentOpener previous;
    HelpFixture() {
        setProgramFolder(dir);
        std::filesystem::create_directory(dir + "help");
        testsupport::writeFile(dir + "help/H2200.html", "<html></html>");
        testsupport::writeFile(dir + "help/H4005.html", "<html></html>");
        installKeywordHelp();
        previous = setDocumentOpener([this](const std::string &p) {
            opened.push_back(p);
            return true;
        });
    }
    ~HelpFixture() {
        setDocumentOpener(previous);
        setProgramFolder(saved);
    }
};

void pressF1(QWidget *w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

TEST(KeywordHelp, F1OpensTheKeywordOfTheControlOrItsParent) {
    HelpFixture help;
    QWidget page;
    auto *withKeyword = new QLineEdit(&page);
    auto *inside = new QWidget(&page);
    auto *plain = new QLineEdit(inside);
    setHelpKeyword(withKeyword, "HTML/H2200.html");
    setHelpKeyword(inside, "HTML/H4005.html");

    pressF1(withKeyword);
    pressF1(plain); // no keyword of its own: its parent's
    QWidget bare;
    pressF1(&bare);
    EXPECT_EQ(help.opened,
              (std::vector<std::string>{help.dir + "help/H2200.html", help.dir + "help/H4005.html"}));
}

TEST(KeywordHelp, F1InAMenuOpensTheHighlightedItem) {
    HelpFixture help;
    QMenu menu;
    QAction *a = menu.addAction("Help on input");
    menu.addAction("Other");
    setHelpKeyword(a, "HTML/H4005.html");
    setHelpKeyword(&menu, "HTML/H2200.html");
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(a);
    pressF1(&menu);
    menu.hide();
    EXPECT_EQ(help.opened, std::vector<std::string>{help.dir + "help/H4005.html"});
}

namespace {
struct FakeDocument : DocumentWindow {
    bool answer;
    int asked = 0;
    explicit FakeDocument(bool a) : answer(a) {}
    bool closeQuery() override {
        ++asked;
        return answer;
    }
};
} // namespace

TEST(DocumentWindow, EachWindowIsAskedUntilOneRefuses) {
    FakeDocument saved(true), cancelled(false), after(true);
    EXPECT_FALSE(DocumentWindow::closeQueryAll());
    EXPECT_EQ(saved.asked, 1);
    EXPECT_EQ(cancelled.asked, 1);
    EXPECT_EQ(after.asked, 0);
    cancelled.answer = true;
    EXPECT_TRUE(DocumentWindow::closeQueryAll());
    { FakeDocument gone(false); } // a deleted window leaves the registry
    EXPECT_TRUE(DocumentWindow::closeQueryAll());
    EXPECT_EQ(DocumentWindow::documentWindows().size(), 3u);
}

namespace {
// A control whose key handler fails the way a handler of the program does.
struct FailingControl : QWidget {
    int handled = 0;
    void keyPressEvent(QKeyEvent *) override {
        ++handled;
        platform::raise("Error in x^y with x negative and y not an integer");
    }
};
} // namespace

TEST(Application, ExceptionInAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
    ScriptedDialogs d;
    FailingControl control;
    control.show();
    // Delivered through the application like a user's key, twice: still answering after an error.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&control, &press);
    }
    // A queued call and a foreign exception type go the same way.
    QMetaObject::invokeMethod(
        &control, [] { throw std::runtime_error("out of memory"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();

    EXPECT_EQ(control.handled, 2);
    ASSERT_EQ(d.prompts().size(), 3u);
    EXPECT_EQ(d.prompts()[0].text, "Error in x^y with x negative and y not an integer");
    EXPECT_EQ(d.prompts()[0].caption, programName());
    EXPECT_EQ(d.prompts()[0].icon, MsgIcon::Error);
    EXPECT_EQ(d.prompts()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(d.prompts()[2].text, "out of memory");
    EXPECT_TRUE(control.isVisible());
}

// The print dialog on a printer that writes to a file offers the file the print named, never the
// home folder with the last document's title (another project's whole path) after it; the
// printer keeps its own file, and the file chosen comes back in the request.
TEST(QtPrintDialog, OffersThePrintsOwnFile) {
    const std::string folder = testsupport::tempFolder();
    for (const std::string &own : {folder + "own.pdf", std::string()}) {
        platform::QtPrinter printer(QString::fromStdString(own)); // "": the system's printer
        if (!printer.toPdf())
            continue; // a printer on paper: its dialog names no file
        printer.setTitle("/home/engineer/other/Pile group.asc");
        platform::PrintRequest request;
        request.printFile = folder + "mill/Mill Creek.pdf";
        QString offered;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            if (auto *file = dialog->findChild<QLineEdit *>("filename"))
                offered = file->text();
            dialog->close();
        });
        EXPECT_FALSE(platform::qtPrintDialog(printer, request));
        EXPECT_EQ(offered.toStdString(), request.printFile);
        EXPECT_EQ(printer.qprinter().outputFileName().toStdString(), own);
        EXPECT_EQ(printer.title(), "/home/engineer/other/Pile group.asc");
        // Accepted, the file chosen comes back for the document to begin with; the printer keeps
        // its own.
        const std::string offeredFile = request.printFile;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        EXPECT_TRUE(platform::qtPrintDialog(printer, request));
        EXPECT_EQ(request.printFile, offeredFile);
        EXPECT_EQ(printer.qprinter().outputFileName().toStdString(), own);
    }
}

namespace {
// Prints Pages pages of text to File, or the printer's own file; the message, "" when the
// document was saved.
std::string printPages(platform::QtPrinter &printer, int pages, const std::string &file = std::string()) {
    return testsupport::errorOf([&] {
        printer.beginDoc(file);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                printer.newPage();
            for (int line = 0; line < 60; ++line)
                printer.canvas().textOut(100, 100 + 60 * line,
                                         "page " + std::to_string(page) + ", line " + std::to_string(line));
        }
        printer.endDoc();
    });
}
} // namespace

// The document Qt's writer paints is whole by the check the print makes before saving, and is not
// whole cut at any byte short of its end; a print whose document comes out cut (through the
// print's seam) replaces nothing and says so.
TEST(QtPrinter, APrintCutShortIsNotSaved) {
    const std::string folder = testsupport::tempFolder();
    const std::string chosen = folder + "chosen.pdf";
    const std::string oldPdf = "%PDF-1.4 an old report, kept by the engineer\n%%EOF\n";
    platform::QtPrinter printer(QString::fromStdString(folder + "own.pdf"));

    struct ResetSeam {
        ~ResetSeam() { platform::setPrintedPdfFaultForTesting(nullptr); }
    } reset;
    std::string painted;
    platform::setPrintedPdfFaultForTesting([&](QByteArray &pdf) { painted = pdf.toStdString(); });
    ASSERT_EQ(printPages(printer, 3, chosen), "");
    EXPECT_EQ(testsupport::readFile(chosen), painted);
    ASSERT_TRUE(platform::isWholePdf(painted));
    const std::size_t end = painted.rfind("%%EOF") + 5;
    for (std::size_t n = 0; n < end; ++n)
        if (platform::isWholePdf(std::string_view(painted).substr(0, n)))
            ADD_FAILURE() << "whole when cut at " << n << " of " << painted.size();

    const std::size_t table = painted.rfind("\nxref") + 1, trailer = painted.rfind("trailer"),
                      startxref = painted.rfind("startxref");
    const struct {
        const char *what;
        std::size_t cut;
    } cuts[] = {
        {"nothing painted", 0},
        {"before the table", table},
        {"inside the table", (table + trailer) / 2},
        {"before the trailer", trailer},
        {"after startxref", startxref + 10},
        {"before %%EOF", end - 5},
    };
    for (const auto &c : cuts) {
        testsupport::writeFile(chosen, oldPdf);
        platform::setPrintedPdfFaultForTesting([&](QByteArray &pdf) { pdf.truncate(static_cast<qsizetype>(c.cut)); });
        EXPECT_EQ(printPages(printer, 3, chosen),
                  "Could not save " + chosen + ": the PDF writer could not finish the document")
            << c.what;
        EXPECT_EQ(testsupport::readFile(chosen), oldPdf) << c.what;
    }
    EXPECT_EQ(testsupport::filesIn(folder), std::vector<std::string>{"chosen.pdf"});
}

// A PDF is saved whole or not at all: a temporary folder without room (here one that cannot hold
// a file at all) does not stop it (a killed print's file in it goes), and a disk that takes only
// the start of the file (a limit on the size of files) leaves the old file byte for byte, and
// says so. A document begun with a file of its own leaves the printer's own file to the next.
TEST(QtPrinter, APdfIsSavedWholeOrNotAtAll) {
    const std::string folder = testsupport::tempFolder();
    const std::string own = folder + "own.pdf", chosen = folder + "chosen.pdf";
    const std::string oldPdf = "%PDF-1.4 an old report, kept by the engineer\n%%EOF\n";
    platform::QtPrinter printer(QString::fromStdString(own));

    testsupport::writeFile(chosen, oldPdf);
    const QByteArray temporaries = qgetenv("TMPDIR");
    testsupport::writeFile(folder + "not-a-folder", "");
    qputenv("TMPDIR", QByteArray::fromStdString(folder + "not-a-folder"));
    EXPECT_EQ(printPages(printer, 3, chosen), "");
    qputenv("TMPDIR", temporaries);
    if (temporaries.isNull())
        qunsetenv("TMPDIR");
    const std::string printed = testsupport::readFile(chosen);
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    EXPECT_NE(printed.find("%%EOF", printed.size() - 8), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_EQ(printPages(printer, 1), "");
    EXPECT_TRUE(std::filesystem::exists(own));

    // The PDF of a print that an earlier version painted in the temporary folder, left there when
    // it was killed, goes once no print can be writing it.
    const std::string temporaryFolder = testsupport::tempFolder();
    testsupport::writeFile(temporaryFolder + "scour-print-a1B2c3.pdf", "%PDF- cut off");
    std::filesystem::last_write_time(temporaryFolder + "scour-print-a1B2c3.pdf",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    testsupport::writeFile(temporaryFolder + "scour-print-d4E5f6.pdf", "%PDF- being printed");
    qputenv("TMPDIR", QByteArray::fromStdString(temporaryFolder));
    EXPECT_EQ(printPages(printer, 1), "");
    qputenv("TMPDIR", temporaries);
    if (temporaries.isNull())
        qunsetenv("TMPDIR");
    EXPECT_EQ(testsupport::filesIn(temporaryFolder), std::vector<std::string>{"scour-print-d4E5f6.pdf"});

    testsupport::writeFile(chosen, oldPdf);
    struct rlimit limit {}, small {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    small = limit;
    small.rlim_cur = 2048;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = printPages(printer, 3, chosen);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(message, "Could not save " + chosen + ": File too large");
    EXPECT_EQ(testsupport::readFile(chosen), oldPdf);
    EXPECT_EQ(testsupport::filesIn(folder), (std::vector<std::string>{"chosen.pdf", "not-a-folder", "own.pdf"}));
}
