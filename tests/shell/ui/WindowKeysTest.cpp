// The standard keys of every window with a File menu: each menu item carries its key and the
// platform's own standard keys for it, a key press reaches its item, Ctrl+Q quits the program from
// any window (each asking to save) while Ctrl+W closes one, and F1 still opens an input's own help
// page, in the abutment and culvert windows at the section of that input, and in the utility
// windows and calculators the page of their Help button.
#include "abutment/ScourData.h"
#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/FlowDepthFormU.h"
#include "abutment/ui/GroundELFormU.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/UpstreamFormU.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/OutputU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/ScaleFormU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "hydraulics/ui/HECRasStationFormU.h"
#include "pier/PierData.h"
#include "pier/ui/HyperTanFormU.h"
#include "pier/ui/PierDebrisFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "shell/ui/ScourMU.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

QAction *item(QWidget *window, const char *name) {
    return window->findChild<QAction *>(name);
}

// What each menu item means to the engineer: the key written out, and the platform's own
// standard key, every binding of which it must carry as well.
struct ExpectedKey {
    const char *item;
    const char *key;
    QKeySequence::StandardKey standard;
};
const ExpectedKey kKeys[] = {
    {"New1", "Ctrl+N", QKeySequence::New},
    {"Open1", "Ctrl+O", QKeySequence::Open},
    {"Save1", "Ctrl+S", QKeySequence::Save},
    {"Saveas1", "Ctrl+Shift+S", QKeySequence::SaveAs},
    {"Print1", "Ctrl+P", QKeySequence::Print},
    {"print1", "Ctrl+P", QKeySequence::Print},
    {"Exit1", "Ctrl+W", QKeySequence::Close}, // closes its own window only
    {"Close1", "Ctrl+W", QKeySequence::Close},
    {"Contents1", "F1", QKeySequence::HelpContents},
    {"Content1", "F1", QKeySequence::HelpContents},
    {"tbtPrint", "Ctrl+P", QKeySequence::Print},
};

void expectKeys(const QAction *a, const char *key, QKeySequence::StandardKey standard, const std::string &where) {
    const QList<QKeySequence> keys = a->shortcuts();
    EXPECT_TRUE(keys.contains(QKeySequence(key))) << where << " lacks " << key;
    for (const QKeySequence &k : QKeySequence::keyBindings(standard))
        EXPECT_TRUE(keys.contains(k)) << where << " lacks the platform's " << k.toString().toStdString();
}

void expectStandardKeys(QWidget *window, int expectedItems) {
    int found = 0;
    for (const ExpectedKey &k : kKeys) {
        if (QAction *a = item(window, k.item)) {
            ++found;
            const std::string where = window->objectName().toStdString() + " " + k.item;
            expectKeys(a, k.key, k.standard, where);
            // Quitting the program is no window's own key.
            EXPECT_FALSE(a->shortcuts().contains(QKeySequence("Ctrl+Q"))) << where;
        }
    }
    EXPECT_EQ(found, expectedItems) << window->objectName().toStdString();
}

} // namespace

TEST(WindowKeys, EveryFileMenuItemCarriesItsStandardKey) {
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    ResetPierData();
    expectStandardKeys(ScourMainForm(), 7); // New, Open, Save, Save as, Print, Exit, Contents
    expectStandardKeys(CulvertMainForm(), 7);
    TPierForm pier;
    expectStandardKeys(&pier, 7);
    TRockMainForm rock;
    expectStandardKeys(&rock, 6); // its Help item is on the menu bar itself
    TOutputForm output;
    expectStandardKeys(&output, 2);
    TPreviewForm preview;
    expectStandardKeys(&preview, 1);
    // The launcher quits the program with Ctrl+Q from any of its windows.
    TScourForm launcher;
    QAction *quit = item(&launcher, "Quit1");
    ASSERT_NE(quit, nullptr);
    expectKeys(quit, "Ctrl+Q", QKeySequence::Quit, "launcher Quit1");
    EXPECT_EQ(quit->shortcutContext(), Qt::ApplicationShortcut);
}

// Ctrl+Q in an analysis window asks that window to save, as closing the launcher does; Cancel
// keeps the program running. Ctrl+W closes the window alone; Ctrl+Shift+S is Save as.
TEST(WindowKeys, CtrlQQuitsTheProgramAskingEachWindowAndCtrlWClosesOne) {
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    platform::ScriptedDialogs dialogs;
    TScourForm launcher;
    launcher.show();
    TScourMainForm *f = ScourMainForm();
    f->New1Click();
    f->SetFormTexts(validScourForm());
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    dialogs.clear();
    dialogs.cancelFile();
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.prompts().size(), 1u); // Save as asks for the file name
    EXPECT_EQ(dialogs.prompts()[0].kind, platform::ScriptedDialogs::Kind::Save) << dialogs.prompts()[0].text;
    EXPECT_TRUE(dialogs.scriptDone());

    f->findChild<QLineEdit *>("WLEd")->setText("123"); // a change to save
    dialogs.clear();
    dialogs.answer(platform::MsgResult::Cancel);
    QTest::keyClick(f, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_NE(dialogs.prompts()[0].text.find("save"), std::string::npos) << dialogs.prompts()[0].text;
    EXPECT_TRUE(launcher.isVisible()); // cancelled: the program goes on
    EXPECT_TRUE(f->isVisible());

    dialogs.clear();
    dialogs.answer(platform::MsgResult::No); // close without saving
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(launcher.isVisible()); // one window closed, the program runs on
    f->New1Click();
    launcher.hide();
}

// F1 in a window: the help pages in a program folder of the test's own, and the pages opened
// recorded by name (with the section asked, "H2200.html#layers").
class WindowKeysF1 : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        std::filesystem::create_directory(folder + "help");
        for (const char *page :
             {"H2200.html", "H2210.html", "H4500.html", "Doruz10.html", "H4600.html", "H4604.html",
              "H4608.html", "H4610.html", "H4614.html", "H4616.html", "H4618.html", "H4622.html", "H4624.html"})
            testsupport::writeFile(folder + "help/" + page, "<html></html>");
        ResetScourData();
        platform::installKeywordHelp();
        m_previous = platform::setDocumentOpener([this](const std::string &p) {
            opened.push_back(std::filesystem::path(p).filename().string());
            return true;
        });
    }
    void TearDown() override { platform::setDocumentOpener(m_previous); }

    static void showActive(QWidget *window) {
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // F1 on each named input of the window opens the page (and section) paired with it.
    void expectF1Opens(QWidget *window, std::initializer_list<std::pair<const char *, const char *>> pages) {
        for (const auto &[name, page] : pages) {
            SCOPED_TRACE(name);
            auto *input = window->findChild<QWidget *>(name);
            ASSERT_NE(input, nullptr);
            opened.clear();
            QTest::keyClick(input, Qt::Key_F1);
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened.back(), page);
        }
    }

    // F1 on every control of the window that can take the keyboard (a page between its rows, the
    // tabs, the plot's buttons, the report) opens a page, and none opens the other window's page.
    static void expectEveryControlOpensAPage(QWidget *window, const std::string &otherPage) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            const std::string keyword = platform::helpKeywordFor(w);
            const std::string name =
                w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
            EXPECT_FALSE(keyword.empty()) << name << " opens no page";
            EXPECT_EQ(keyword.rfind(otherPage, 0), std::string::npos) << name << " opens " << keyword;
        }
    }

    platform::ScriptedDialogs dialogs;
    std::vector<std::string> opened;

  private:
    platform::DocumentOpener m_previous;
};

TEST_F(WindowKeysF1, KeyPressesReachTheirItemsAndF1KeepsAnInputsOwnPage) {
    TScourMainForm *f = ScourMainForm();
    showActive(f);
    int news = 0;
    QObject::connect(f->New1, &QAction::triggered, [&] { ++news; });
    QTest::keyClick(f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(news, 1);

    // F1 on an input with its own page opens that page, not the contents.
    QLineEdit *edit = nullptr;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (platform::helpKeyword(e) == "HTML/H2210.html") {
            edit = e;
            break;
        }
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "H2210.html");

    // F1 on the other inputs opens the input page at the section of that input.
    expectF1Opens(f, {
                         {"QLEd", "H2200.html#approach"},
                         {"WSELEd", "H2200.html#downstream"},
                         {"SetbackLEd", "H2200.html#abutment"},
                         {"ComboBox5", "H2200.html#abutment"},
                         {"X1REd", "H2200.html#abutment"},
                         {"D50BCEd", "H2200.html#layers"},
                         {"HcLEd", "H2200.html#upstream"},
                         {"LeftAPtEd", "H2200.html#sections"},
                         {"RadioButton12", "H2200.html#units"},
                         {"TabSheet2Scroll", "H2200.html#approach"},
                         {"SpeedButton1", "H2200.html"},
                     });
    expectEveryControlOpensAPage(f, "HTML/H4500.html");
    f->hide();
}

// F1 in the culvert window opens the culvert page, at the row of a culvert input (the crown, the
// calibration/safety factor whose label sends the engineer to F1) or at the section of the page
// the input stands on; no input of the window opens the abutment page.
TEST_F(WindowKeysF1, InTheCulvertWindowOpensTheCulvertPageAtTheInput) {
    TCulvertMainForm *f = CulvertMainForm();
    showActive(f);
    expectF1Opens(f, {
                         {"HdCEd", "H4500.html#crown"},
                         {"HcCEd", "H4500.html#crownup"},
                         {"SFEd", "H4500.html#safety"},
                         {"ComboBox4", "H4500.html#type"},
                         {"SetbackREd", "H4500.html#setback"},
                         {"WBCEd", "H4500.html#width"},
                         {"D50BLEd", "H4500.html#d50"},
                         {"WSELEd", "H4500.html#wsel"},
                         {"Q2hCEd", "H4500.html#culvert"},
                         {"SkewLEd", "H4500.html#culvert"},
                         {"WSELUEd", "H4500.html#upstream"},
                         {"MigrateEd", "H4500.html#upstream"},
                         {"QLEd", "H4500.html#approach"},
                         {"RadioButton12", "H4500.html#info"},
                         {"LeftAPtEd", "H4500.html#sections"},
                         {"DegradeCEd", "H2210.html"},
                         {"TabSheet2Scroll", "H4500.html#approach"},
                         {"Memo1", "H4500.html"},
                     });
    expectEveryControlOpensAPage(f, "HTML/H2200.html");
    f->hide();
}

// F1 in the section tools' dialogs opens the Actual Sections help of the window that opened them.
TEST_F(WindowKeysF1, InTheSectionToolsOpensTheSectionsHelpOfTheirWindow) {
    for (bool culvert : {false, true}) {
        SCOPED_TRACE(culvert ? "culvert" : "abutment");
        std::unique_ptr<TScourMainForm> w(culvert ? new TCulvertMainForm : new TScourMainForm);
        w->init();
        w->FlowGeometry1Click();
        w->DischargeDistribution1Click();
        w->GroundElevation1Click();
        const std::string page = culvert ? "H4500.html#sections" : "H2200.html#sections";
        for (QWidget *input : {static_cast<QWidget *>(FlowDepthForm->WSEd),
                               static_cast<QWidget *>(DischargeForm->QEd), static_cast<QWidget *>(GroundELForm->StaEd)}) {
            opened.clear();
            QTest::keyClick(input, Qt::Key_F1);
            ASSERT_EQ(opened.size(), 1u) << input->window()->objectName().toStdString();
            EXPECT_EQ(opened.back(), page) << input->window()->objectName().toStdString();
            input->window()->hide();
        }
    }
}

// F1 in the two plot-scale dialogs and in the HEC-RAS station picker opens the page that describes
// them, at their section.
TEST_F(WindowKeysF1, InThePlotScaleDialogsAndTheStationPickerOpensTheirHelp) {
    TGPlot2Form plot;
    THecRasStaForm picker;
    picker.SetStations("Select River Station:", {"10.9", "10.71"});
    const std::tuple<QWidget *, QWidget *, const char *> cases[] = {
        {&scaleForm(), scaleForm().HScaleEd, "H4624.html#scale"},
        {&scaleForm(), scaleForm().VScaleEd, "H4624.html#scale"},
        {&plot, plot.ScaleEd, "H4624.html#plot"},
        {&plot, plot.AngleEd, "H4624.html#plot"},
        {&picker, picker.ComboBox1, "H4622.html#picking"},
    };
    for (const auto &[dialog, input, page] : cases) {
        SCOPED_TRACE(input->objectName().toStdString());
        dialog->show();
        opened.clear();
        QTest::keyClick(input, Qt::Key_F1);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.back(), page);
        dialog->hide();
    }
}

// F1 on an input of each utility window and calculator opens the page of its Help button, at the
// section on its inputs where the page has one; every control of the window opens that page.
TEST_F(WindowKeysF1, InTheUtilityWindowsOpensThePageOfTheirHelpButton) {
    ShowAbutRipForm(false, "Culvert input file *.csf | *.csf");
    ShowUpstreamForm(0);
    ShowAbutMovementForm();
    ShowAmpForm();
    const std::tuple<QWidget *, const char *, const char *> cases[] = {
        {AbutRipForm, "d0DSLEd", "H4600.html#inputs"},
        {AbutRipForm, "ComboBox5", "H4600.html#inputs"},
        {&platform::globalWindow(VcForm), "D50Ed", "H4604.html"},
        {UpstreamForm, "StaEd", "H4608.html"},
        {UpstreamForm, "StringGrid3", "H4608.html"},
        {AbutMovementForm, nullptr, "H4610.html#inputs"},
        {&platform::globalWindow(PierDebrisForm), "aEd", "H4614.html"},
        {&platform::globalWindow(HyperTanForm), "XEd", "H4616.html"},
        {AmpForm, nullptr, "H4618.html#input"},
    };
    for (const auto &[window, name, page] : cases) {
        SCOPED_TRACE(window->objectName().toStdString() + " " + (name ? name : "first input"));
        QWidget *input = name ? window->findChild<QWidget *>(name) : nullptr;
        for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
            if (!input && !e->isReadOnly())
                input = e;
        }
        ASSERT_NE(input, nullptr);
        opened.clear();
        QTest::keyClick(input, Qt::Key_F1);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.back(), page);
        const std::string file = std::string(page).substr(0, std::string(page).find('#'));
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            EXPECT_EQ(platform::helpKeywordFor(w).rfind("HTML/" + file, 0), 0u)
                << w->objectName().toStdString();
        }
        window->hide();
    }
}
