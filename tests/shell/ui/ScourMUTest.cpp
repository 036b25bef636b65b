// The launcher as the user sees it: captions, controls, the Utilities menu, the windows it
// opens and shows again, the revision history from the program folder (in the program's own
// viewer when no browser takes it), the help contents from its Help button and F1, the start
// with the disclaimer question, and the end of the program after each document window agreed.
#include "shell/ui/ScourMU.h"

#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/DocumentWindow.h"
#include "platform/ui/HelpViewer.h"
#include "shell/ui/AboutForm.h"
#include "shell/ui/Disclainmer.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

using platform::MsgResult;
using platform::ScriptedDialogs;

// The captions and colours are pinned word for word, so a change to any launcher text must be
// matched here; the four launch buttons must each carry an icon and share bold 16-pixel type.
TEST(ScourForm, ControlsAndCaptions) {
    TScourForm f;
    EXPECT_EQ(f.windowTitle(), "Velmoria QRH Scour Program");
    EXPECT_EQ(f.Label1->text(), "Welcome to the QRH Bridge Scour Program (KORVANE Program)");
    EXPECT_EQ(f.Label2->text(), "Version 10 Build 1.20.4, March 2017");
    EXPECT_EQ(f.Label24->text(), "Note: Engineer should read and understand Chapter 11 of the Quillet ");
    EXPECT_EQ(f.Label37->text(), "Manual for Hydrologic and Hydraulic Design and HEC-18 by FHWA");
    EXPECT_EQ(f.AbutButton->text(), "Abutment");
    EXPECT_EQ(f.CulvertBtn->text(), "Culvert");
    EXPECT_EQ(f.PierButton->text(), "Pier");
    EXPECT_EQ(f.UtilityBtn->text(), "Utilities");
    EXPECT_EQ(f.BitBtn1->text(), "&Exit");
    EXPECT_EQ(f.Button1->text(), "Disclaimer");
    EXPECT_EQ(f.btnRevisionHistory->text(), "Revision History");
    EXPECT_EQ(f.Image1->toolTip(), "About");
    // Exactly four pictures, one for each of the four tool buttons checked in the loop below; the
    // first is 100 by 100.
    ASSERT_EQ(f.ImageList1.size(), 4);
    for (QToolButton *b : {f.AbutButton, f.CulvertBtn, f.PierButton, f.UtilityBtn}) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->font().pixelSize(), 16);
    }
    EXPECT_EQ(f.ImageList1[0].size(), QSize(100, 100));
    EXPECT_EQ(f.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(f.Button1->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(f.UtilityBtn->isEnabled());
}

// Separators are written as "-" so that the expected list fixes where the separator stands as well
// as the order of the entries.
TEST(ScourForm, UtilitiesMenuInOrder) {
    TScourForm f;
    QStringList texts;
    for (QAction *a : f.PopupMenu1->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(texts, QStringList({"Riprap at Abutment", "Riprap at Bottomless Culvert", "Riprap at Pier",
                                  "Critical Velocity", "Pier Scour In Erodible Rock",
                                  "Bridge Upstream Section", "Abutment Scour With Future Channel Movement",
                                  "Pier Scour In Coarse Bed Materials", "Effective Pier Width with Debris",
                                  "-", "Hyperbolic Tangent Calculator",
                                  "Abutment Scour Amplification Factor Calculator"}));
    // The tenth entry must be the N1 action itself, not merely some separator at that place.
    EXPECT_EQ(f.PopupMenu1->actions()[9], f.N1);
}

// The launch table holds exactly 14 entries. Each control is looked up by object name as a widget
// or as an action. It must be enabled exactly when its entry has an opener, so an entry without
// one shows greyed rather than doing nothing on a click.
TEST(ScourForm, EveryLaunchEntryNamesAControlEnabledOnlyWithAnOpener) {
    TScourForm f;
    EXPECT_EQ(TScourForm::launchTable().size(), 14u);
    for (const auto &e : TScourForm::launchTable()) {
        QWidget *w = f.findChild<QWidget *>(e.control);
        QAction *a = f.findChild<QAction *>(e.control);
        ASSERT_TRUE(w || a) << e.control;
        // An empty std::function converts to false and a filled one to true, so the expected state
        // comes straight from whether an opener is set.
        EXPECT_EQ(w ? w->isEnabled() : a->isEnabled(), static_cast<bool>(e.open)) << e.control;
    }
}

// The disclaimer window is made on the first click and reused after that: OK only hides it, and a
// second click shows the same object through the DisclaimerForm pointer.
TEST(ScourForm, DisclaimerAndAboutOpenOnceAndHideOnOk) {
    TScourForm f;
    f.Button1->click();
    ASSERT_NE(DisclaimerForm, nullptr);
    TDisclaimerForm *first = DisclaimerForm;
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Disclaimer");
    EXPECT_TRUE(first->Memo1->toPlainText().startsWith("DISCLAIMER"));
    first->BitBtn1->click();
    EXPECT_FALSE(first->isVisible());
    f.Button1->click();
    EXPECT_EQ(DisclaimerForm, first); // the same window again
    EXPECT_TRUE(first->isVisible());
    // Hidden again so the shared window is not left visible after this test.
    first->hide();

    // A click on the program picture opens the about box.
    const QPointF at(5, 5);
    // Only a release is sent at a point inside the picture; that alone is enough to open the about
    // box.
    QMouseEvent release(QEvent::MouseButtonRelease, at, f.Image1->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.Image1, &release);
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_TRUE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->windowTitle(), "About");
    EXPECT_EQ(AboutBox->ProductName->text(), "Bridge Scour Program");
    EXPECT_EQ(AboutBox->Version->text(), "Version 10 Build 1.20.4, March 2017");
    EXPECT_TRUE(AboutBox->Memo1->isReadOnly());
    EXPECT_TRUE(AboutBox->OKButton->isDefault());
    AboutBox->OKButton->click();
    EXPECT_FALSE(AboutBox->isVisible());
}

// The program folder is switched to a fresh one and put back at the end. The document opener is
// replaced so paths are recorded instead of handed to the desktop; returning true means the file
// was taken.
TEST(ScourForm, RevisionHistoryOpensFromTheProgramFolder) {
    const std::string saved = platform::programFolder();
    const std::string dir = testsupport::tempFolder();
    platform::setProgramFolder(dir);
    TScourForm f;
    EXPECT_EQ(f.programFolder(), dir);
    std::vector<std::string> opened;
    auto previous = platform::setDocumentOpener([&](const std::string &p) {
        opened.push_back(p);
        return true;
    });
    ScriptedDialogs d;
    // The help folder does not exist yet, so the click gives exactly one message and opens
    // nothing.
    f.btnRevisionHistory->click(); // not there yet: said so
    ASSERT_EQ(d.messages().size(), 1u);
    std::filesystem::create_directory(dir + "help");
    testsupport::writeFile(dir + "help/Revisions.HTML", "<html></html>");
    f.btnRevisionHistory->click();
    EXPECT_EQ(opened, std::vector<std::string>{dir + "help/Revisions.HTML"});

    // No browser takes it: the program's own viewer shows the history, as a page.
    platform::setDocumentOpener([](const std::string &) { return false; });
    testsupport::writeFile(dir + "help/Revisions.HTML",
                           "<html><head><title>Revision History</title></head><body><h1>Builds</h1></body></html>");
    f.btnRevisionHistory->click();
    ASSERT_NE(platform::helpViewer(), nullptr);
    EXPECT_TRUE(platform::helpViewer()->isVisible());
    EXPECT_EQ(platform::helpViewer()->Browser->source().toLocalFile().toStdString(), dir + "help/Revisions.HTML");
    EXPECT_EQ(platform::helpViewer()->Browser->toPlainText().toStdString(), "Builds");
    EXPECT_EQ(d.messages().size(), 1u);
    // The viewer is deleted by hand before the opener and the folder are restored.
    delete platform::helpViewer();
    platform::setDocumentOpener(previous);
    platform::setProgramFolder(saved);
}

// One Help click plus F1 on two buttons and on the window itself gives four opens of the same
// contents file. Because the file exists, no message is shown.
TEST(ScourForm, HelpButtonAndF1OpenTheHelpContents) {
    const std::string saved = platform::programFolder();
    const std::string dir = testsupport::tempFolder();
    platform::setProgramFolder(dir);
    std::filesystem::create_directory(dir + "help");
    testsupport::writeFile(dir + "help/Doruz10.html", "<html></html>");
    TScourForm f;
    std::vector<std::string> opened;
    auto previous = platform::setDocumentOpener([&](const std::string &p) {
        opened.push_back(p);
        return true;
    });
    ScriptedDialogs d;
    f.HelpBtn->click();
    // F1 anywhere in the launcher, on a button as on the window itself.
    for (QWidget *w : {static_cast<QWidget *>(f.AbutButton), static_cast<QWidget *>(f.btnRevisionHistory),
                       static_cast<QWidget *>(&f)}) {
        // Only the key press is sent, with no release, so the press alone must open the help.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
    }
    EXPECT_EQ(opened, std::vector<std::string>(4, dir + "help/Doruz10.html"));
    EXPECT_TRUE(d.messages().empty());
    platform::setDocumentOpener(previous);
    platform::setProgramFolder(saved);
}

// Only the button under the mouse turns red while another stays black, and Leave turns it black
// again.
TEST(ScourForm, ButtonCaptionTurnsRedUnderTheMouse) {
    TScourForm f;
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(f.PierButton, &enter);
    EXPECT_EQ(f.PierButton->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(f.AbutButton->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QApplication::sendEvent(f.PierButton, &leave);
    EXPECT_EQ(f.PierButton->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

namespace {
// A document window whose close answer can be changed between clicks, so one test covers both a
// refusal and an agreement.
struct FakeDocument : platform::DocumentWindow {
    bool answer;
    explicit FakeDocument(bool a) : answer(a) {}
    bool closeQuery() override { return answer; }
};
} // namespace

// While the document refuses, Exit leaves the launcher visible. Once the same document agrees, the
// same click hides it.
TEST(ScourForm, ExitAsksEachDocumentWindowAndACancelKeepsRunning) {
    TScourForm f;
    f.show();
    FakeDocument doc(false);
    f.BitBtn1->click();
    EXPECT_TRUE(f.isVisible());
    doc.answer = true;
    f.BitBtn1->click();
    EXPECT_FALSE(f.isVisible());
}

// A settings file named after the program, placed in the program folder with External=True, makes
// the start ask the disclaimer question. The scripted answers are used in order: No for the first
// start, Yes for the second.
TEST(ScourForm, StartAsksTheDisclaimerWhenTheSettingsFileSaysSo) {
    const std::string saved = platform::programFolder();
    const std::string dir = testsupport::tempFolder();
    platform::setProgramFolder(dir);
    testsupport::writeFile(dir + platform::programName() + ".INI", "[SCOUR_External]\nExternal=True\n");
    ScriptedDialogs d;
    d.answer(MsgResult::No).answer(MsgResult::Yes);

    // After No, openLauncher returns false, ScourForm stays null and no top-level window is
    // visible.
    EXPECT_FALSE(shell::openLauncher()); // No: no window at all
    EXPECT_EQ(ScourForm, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    EXPECT_TRUE(shell::openLauncher());
    ASSERT_NE(ScourForm, nullptr);
    EXPECT_TRUE(ScourForm->isVisible());
    // Exactly one prompt per start, and the first is offered with Yes and No buttons.
    EXPECT_EQ(d.prompts().size(), 2u);
    EXPECT_EQ(d.prompts()[0].buttons, platform::MsgButtons::YesNo);
    // The global launcher is deleted and set back to null by hand, so the pointer does not dangle
    // after this test.
    delete ScourForm;
    ScourForm = nullptr;
    platform::setProgramFolder(saved);
}
