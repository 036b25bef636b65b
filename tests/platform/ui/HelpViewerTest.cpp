// The program's own help viewer: it takes a page when the document opener fails (or there is
// none), also when the system's xdg-open is missing or ends with an error, follows links between
// pages and back, draws SVG pictures, and refuses missing files. A keyword with a section opens
// the page at that section, in the viewer and in the system browser.
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/KeywordHelp.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A help folder with two linked pages and a sketch; the opener fails like a machine without a
// browser.
struct FailingOpenerFixture {
    std::string saved = programFolder();
    std::string dir = testsupport::tempFolder();
    int tried = 0;
    DocumentOpener previous;
    FailingOpenerFixture() {
        setProgramFolder(dir);
        std::filesystem::create_directory(dir + "help");
        testsupport::writeFile(dir + "help/H2200.html",
                               "<html><head><title>Input page</title></head><body><p>See "
                               "<a href=\"H2287.html\">the sketches</a>.</p></body></html>");
        testsupport::writeFile(dir + "help/H2287.html",
                               "<html><head><title>Sketches</title></head><body>"
                               "<p><img src=\"sketch.svg\"/></p></body></html>");
        testsupport::writeFile(dir + "help/sketch.svg",
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\">"
                               "<rect x=\"0\" y=\"0\" width=\"60\" height=\"40\" fill=\"black\"/></svg>");
        installKeywordHelp();
        previous = setDocumentOpener([this](const std::string &) {
            ++tried;
            return false;
        });
    }
    ~FailingOpenerFixture() {
        delete helpViewer();
        setDocumentOpener(previous);
        setProgramFolder(saved);
    }
};

void press(QWidget *w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
}

} // namespace

TEST(HelpViewer, TakesThePageWhenTheOpenerFailsAndFollowsItsLinks) {
    FailingOpenerFixture f;
    ScriptedDialogs d;
    ASSERT_EQ(helpViewer(), nullptr);
    EXPECT_TRUE(showHelpKeyword("HTML/H2200.html"));
    EXPECT_EQ(f.tried, 1); // the browser was tried first
    HelpViewer *v = helpViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2200.html");
    EXPECT_EQ(v->windowTitle(), "Input page");
    EXPECT_TRUE(v->Browser->toPlainText().contains("See the sketches."));
    EXPECT_FALSE(v->BackBtn->isEnabled());

    // The link, reached from the keyboard and activated, opens the other page in the window.
    v->Browser->setFocus();
    press(v->Browser, Qt::Key_Tab);
    press(v->Browser, Qt::Key_Return);
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2287.html");
    EXPECT_EQ(v->windowTitle(), "Sketches");
    EXPECT_TRUE(v->BackBtn->isEnabled());
    const QVariant picture = v->Browser->loadResource(QTextDocument::ImageResource, QUrl("sketch.svg"));
    const QImage image = picture.value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(120, 40));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 5, 20), QColor(Qt::white));

    v->BackBtn->click();
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2200.html");

    // A second page goes to the same window.
    EXPECT_TRUE(showHelpKeyword("HTML/H2287.html"));
    EXPECT_EQ(helpViewer(), v);
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2287.html");
    EXPECT_TRUE(d.messages().empty());
}

TEST(HelpViewer, TakesThePageWhenThereIsNoOpenerAndRefusesMissingFiles) {
    FailingOpenerFixture f;
    setDocumentOpener(nullptr);
    EXPECT_TRUE(openDocument(f.dir + "help/H2200.html"));
    ASSERT_NE(helpViewer(), nullptr);
    EXPECT_FALSE(showDocumentInViewer(f.dir + "help/none.html"));
    EXPECT_EQ(helpViewer()->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2200.html");

    // Without a viewer installed either, opening says it failed.
    DocumentViewer viewer = setDocumentViewer(nullptr);
    EXPECT_FALSE(openDocument(f.dir + "help/H2200.html"));
    setDocumentViewer(viewer);
}

namespace {

// PATH holding only a fake xdg-open that exits with the given code (or no xdg-open at all).
struct FakeXdgOpen {
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::string dir = testsupport::tempFolder();
    explicit FakeXdgOpen(int exitCode) {
        if (exitCode >= 0) {
            const std::string tool = dir + "xdg-open";
            testsupport::writeFile(tool, "#!/bin/sh\nexit " + std::to_string(exitCode) + "\n");
            std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        }
        setenv("PATH", dir.c_str(), 1);
    }
    ~FakeXdgOpen() { setenv("PATH", savedPath.c_str(), 1); }
};

// Lets the event loop run until the viewer shows or the time is up.
bool viewerShowsWithin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (helpViewer() && helpViewer()->isVisible())
            return true;
    }
    return false;
}

} // namespace

TEST(HelpViewer, TakesThePageWhenXdgOpenIsMissingOrFails) {
    FailingOpenerFixture f;
    installKeywordHelp(); // the system opener, not the fixture's
    const std::string page = f.dir + "help/H2200.html";
    {
        FakeXdgOpen none(-1); // no xdg-open: the viewer at once
        EXPECT_TRUE(openDocument(page));
        ASSERT_NE(helpViewer(), nullptr);
        EXPECT_TRUE(helpViewer()->isVisible());
        delete helpViewer();
    }
    {
        FakeXdgOpen browserOpened(0); // a browser took the page: no viewer
        EXPECT_TRUE(openDocument(page));
        EXPECT_FALSE(viewerShowsWithin(1500));
    }
    {
        FakeXdgOpen noBrowser(3); // xdg-open found no tool for the page: the viewer takes it
        EXPECT_TRUE(openDocument(page));
        ASSERT_TRUE(viewerShowsWithin(10000));
        EXPECT_EQ(helpViewer()->Browser->source().toLocalFile().toStdString(), page);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the finished processes
}

namespace {

// A page long enough to scroll, with a section far down.
std::string longPage() {
    std::string body;
    for (int i = 0; i < 200; ++i)
        body += "<p>Line " + std::to_string(i) + "</p>";
    return "<html><head><title>Long page</title></head><body>" + body +
           "<h2><a name=\"far\" id=\"far\"></a>Far section</h2><p>Here.</p>" + body + "</body></html>";
}

} // namespace

TEST(HelpViewer, AKeywordWithASectionOpensThePageThere) {
    FailingOpenerFixture f;
    testsupport::writeFile(f.dir + "help/H2200.html", longPage());
    std::vector<std::string> opened;
    setDocumentOpener([&](const std::string &p) {
        opened.push_back(p);
        return false;
    });
    ScriptedDialogs d;
    EXPECT_TRUE(showHelpKeyword("HTML/H2200.html#far"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], f.dir + "help/H2200.html#far"); // the opener is told the section
    HelpViewer *v = helpViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2200.html");
    EXPECT_EQ(v->Browser->source().fragment(), "far");
    QApplication::processEvents();
    EXPECT_GT(v->Browser->verticalScrollBar()->value(), 0) << "the viewer did not scroll to the section";

    // A keyword whose page is missing is refused, with or without a section; a section that is
    // not on the page shows the page at its top.
    EXPECT_FALSE(showHelpKeyword("HTML/H9999.html#far"));
    EXPECT_EQ(d.messages().size(), 1u);
    EXPECT_TRUE(showHelpKeyword("HTML/H2200.html#nowhere"));
    EXPECT_EQ(v->Browser->source().toLocalFile().toStdString(), f.dir + "help/H2200.html");
}

TEST(HelpViewer, DocumentsSplitIntoPathAndSectionOnlyWhereTheNameIsNoFile) {
    const std::string dir = testsupport::tempFolder();
    std::filesystem::create_directories(dir + "C#tools/help");
    testsupport::writeFile(dir + "C#tools/help/H2200.html", "<html></html>");
    testsupport::writeFile(dir + "odd#name.html", "<html></html>");
    const struct {
        std::string document, path, anchor;
    } cases[] = {
        {dir + "C#tools/help/H2200.html", dir + "C#tools/help/H2200.html", ""},
        {dir + "C#tools/help/H2200.html#layers", dir + "C#tools/help/H2200.html", "layers"},
        {dir + "odd#name.html", dir + "odd#name.html", ""},
        {"/opt/scour/help/H2200.html", "/opt/scour/help/H2200.html", ""},
        {"/opt/scour/help/H2200.html#info", "/opt/scour/help/H2200.html", "info"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const DocumentAddress a = splitDocumentAnchor(c.document);
        EXPECT_EQ(a.path, c.path);
        EXPECT_EQ(a.anchor, c.anchor);
    }
    EXPECT_EQ(helpPageForKeyword("HTML/H2200.html#layers"), programFolder() + "help/H2200.html");
}

TEST(HelpViewer, TheSystemBrowserIsGivenTheSectionOfThePage) {
    FailingOpenerFixture f;
    installKeywordHelp(); // the system opener, not the fixture's
    FakeXdgOpen browser(0);
    const std::string argsFile = browser.dir + "args";
    testsupport::writeFile(browser.dir + "xdg-open",
                           "#!/bin/sh\nprintf '%s' \"$1\" > '" + argsFile + ".part' && /bin/mv '" + argsFile +
                               ".part' '" + argsFile + "'\nexit 0\n"); // whole or not there
    EXPECT_TRUE(showHelpKeyword("HTML/H2200.html#approach"));
    QElapsedTimer t;
    t.start();
    while (!std::filesystem::exists(argsFile) && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(std::filesystem::exists(argsFile));
    const QUrl url(QString::fromStdString(testsupport::readFile(argsFile)));
    EXPECT_EQ(url.toLocalFile().toStdString(), f.dir + "help/H2200.html");
    EXPECT_EQ(url.fragment(), "approach");
    EXPECT_FALSE(viewerShowsWithin(300)); // the browser took it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
