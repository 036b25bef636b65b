// The pier window as the user meets it: its pages, captions and menus, the controls each pier case
// shows, the pick menus, the input errors, the Run menu, and the File menu paths with the save
// prompt and the recent files, answered through the scripted dialogs.
#include "pier/ui/PierFormU.h"

#include "pier/PierData.h"
#include "pier/PierFile.h"
#include "pier/PierScour.h"
#include "pier/ui/DebrisFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/ReportEditor.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using platform::MsgResult;
using platform::ScriptedDialogs;

namespace {

// A window on its own program folder, so its recent-file list starts empty.
struct Window {
    // The program folder is set before the form is built, so the form reads its recent files from
    // an empty folder. ResetPierData clears the shared data behind Pier() and PierRun() that
    // earlier tests left.
    Window() {
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        ResetPierData();
        form = std::make_unique<TPierForm>();
    }
    // The ASSERT leaves only this helper when the edit is missing, and the name is printed with
    // the failure.
    void type(const char *edit, const char *text) {
        QLineEdit *e = form->Edit(edit);
        ASSERT_NE(e, nullptr) << edit;
        e->setText(text);
    }
    // The radio button is looked up by the name PierOptionRadioButtons holds for the option
    // number. Clicking it alone does not apply the option; Button1 does, and the tests then read
    // Pier().Option.
    void choose(int option) {
        form->findChild<QRadioButton *>(QString::fromStdString(PierOptionRadioButtons[option]))->click();
        form->Button1->click();
    }
    // Types a sound project of the given option into the window.
    void fill(int option) {
        // validPierForm gives a text for each edit a sound project of that option needs. The texts
        // are typed before the option is applied.
        const PierFormTexts t = validPierForm(option);
        for (const auto &[name, text] : t.Texts)
            type(name.c_str(), text.c_str());
        choose(option);
    }
    // The name is tried as an edit, then as a label, then as any child widget; an unknown name
    // fails the expectation and counts as not shown. isHidden is used instead of isVisible because
    // the form is never shown here, so only widgets hidden on their own count as hidden.
    bool shown(const char *name) const {
        QWidget *w = form->Edit(name)    ? static_cast<QWidget *>(form->Edit(name))
                     : form->Label(name) ? static_cast<QWidget *>(form->Label(name))
                                         : form->findChild<QWidget *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w && !w->isHidden();
    }
    // The footing page counts as shown when the tab holding TabSheet4 is visible.
    bool footingTab() const {
        return form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->TabSheet4));
    }

    std::string folder;
    std::unique_ptr<TPierForm> form;
};

using testsupport::errorOf;

} // namespace

// A fresh window starts on the first page with RadioButton3 and RadioButton8 checked.
// RadioButton3's caption says "Option 4", yet CheckedOption reports 6, so captions and option
// numbers do not match.
TEST(PierForm, ShowsItsPagesMenusAndStartingState) {
    Window w;
    TPierForm &f = *w.form;
    EXPECT_EQ(f.windowTitle(), "Pier: NONAME");
    ASSERT_EQ(f.PageControl1->count(), 4);
    EXPECT_EQ(f.PageControl1->tabText(0), "Project Information");
    EXPECT_EQ(f.PageControl1->tabText(1), "Pier Scour Data");
    EXPECT_EQ(f.PageControl1->tabText(2), "Footing/Pile group data");
    EXPECT_EQ(f.PageControl1->tabText(3), "Output");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    EXPECT_EQ(f.GroupBox1->title(), "HEC-18 Pier Scour Type Option");
    EXPECT_EQ(f.RadioButton6->text(), "Option 3 Pier with pile cap and pile group exposed");
    EXPECT_EQ(f.RadioButton3->text(), "Option 4 QRH procedures for complex pier (recommended)");
    EXPECT_TRUE(f.RadioButton3->isChecked());
    EXPECT_TRUE(f.RadioButton3->font().bold());
    EXPECT_TRUE(f.RadioButton8->isChecked());
    EXPECT_EQ(f.CheckedOption(), 6);
    EXPECT_EQ(f.UseFloridaMethodForPierStemScour1->text(), "Use Florida Method For Pier Stem Scour ");
    EXPECT_EQ(f.Button6->text(), "Debris Note");
    // The expected caption keeps the double blank before "(ft/m)" as the window shows it.
    EXPECT_EQ(f.Label("Label27")->text(), "Contraction scour depth at pier (ys)f  (ft/m):");
    EXPECT_EQ(f.Edit("K1fEd")->text(), "1.1");
    EXPECT_EQ(f.Edit("KaEd")->text(), "1");
    EXPECT_TRUE(f.Edit("K4Ed")->isHidden());
    EXPECT_TRUE(f.Label("Label11")->isHidden());
    // The status tip is matched letter for letter, spelling included.
    EXPECT_EQ(f.Edit("V1Ed")->statusTip(), "Average flow velocoty at the nose of the pier in fps (mps)");
    EXPECT_EQ(platform::helpKeyword(f.Edit("WSELpEd")), "HTML/H4620.html");
    EXPECT_EQ(platform::helpKeyword(f.GroupBox3), "HTML/H3041.html");
    EXPECT_FALSE(f.IsModified());
    // Every edit the file and the input check know is on the window.
    for (const std::string &name : pier::inputEditNames())
        EXPECT_NE(f.Edit(name), nullptr) << name;
}

TEST(PierForm, EachCaseShowsItsOwnControls) {
    Window w;
    // Each row gives an option and, for it: whether the footing page shows, whether the stem, yf,
    // Ks, footing-box, pile-box and pile-column controls show, and the exact Label15 caption.
    struct Case {
        int option;
        bool footingTab, stem, yf, ks, footingBox, pileBox, pileColumns;
        const char *label15;
    };
    const Case cases[] = {
        {1, false, true, false, false, true, true, true, "Number of pile rows (in pier length direction):"},
        {2, true, true, true, true, true, false, true, "Number of pile rows (in pier length direction)"},
        {3, true, false, true, false, false, true, false, "Number of piles (in pier length direction)"},
        {4, true, true, true, false, true, true, true, "Number of pile rows (in pier length direction)"},
        {5, false, true, false, false, true, true, true, "Number of pile rows (in pier length direction)"},
        {6, true, true, true, true, true, true, true, "Number of pile rows (in pier length direction)"},
    };
    // All rows run in order in one window, so each row also checks what switching from the option
    // before hides and shows again.
    for (const Case &c : cases) {
        w.choose(c.option);
        EXPECT_EQ(Pier().Option, c.option);
        EXPECT_EQ(w.footingTab(), c.footingTab) << c.option;
        EXPECT_EQ(w.shown("aEd"), c.stem) << c.option;
        EXPECT_EQ(w.shown("Label7"), c.stem) << c.option;
        EXPECT_EQ(w.shown("yfEd"), c.yf) << c.option;
        EXPECT_EQ(w.shown("KsEd"), c.ks) << c.option;
        EXPECT_EQ(w.shown("Label13"), c.ks) << c.option;
        EXPECT_EQ(w.shown("GroupBox6"), c.footingBox) << c.option;
        EXPECT_EQ(w.shown("GroupBox2"), c.pileBox) << c.option;
        EXPECT_EQ(w.shown("NaEd"), c.pileColumns) << c.option;
        EXPECT_EQ(w.shown("KaEd"), c.pileColumns) << c.option;
        // The pile count along the length and K2 show for every option.
        EXPECT_TRUE(w.shown("NLEd")) << c.option;
        EXPECT_TRUE(w.shown("K2Ed")) << c.option;
        EXPECT_EQ(w.form->Label("Label15")->text().toStdString(), c.label15) << c.option;
    }
}

// Leaving the project page applies the clicked option without Button1: option 1 then hides the
// footing page.
TEST(PierForm, LeavingTheProjectPageAppliesTheOption) {
    Window w;
    w.form->RadioButton1->click();
    w.form->PageControl1->setCurrentWidget(w.form->TabSheet2);
    EXPECT_EQ(Pier().Option, 1);
    EXPECT_FALSE(w.footingTab());
}

TEST(PierForm, PickMenusWriteTheirFactors) {
    Window w;
    struct Case {
        QMenu *menu;
        const char *item, *edit, *text;
    };
    const Case cases[] = {
        {w.form->PopupMenu1, "Sharpnose1", "K1Ed", "0.9"},
        {w.form->PopupMenu1, "Squarenose1", "K1Ed", "1.1"},
        {w.form->PopupMenu1, "Groupofcylinders1", "K1Ed", "1"},
        {w.form->PopupMenu2, "MediumDunes30H109mH3m1", "K3Ed", "1.2"},
        {w.form->PopupMenu2, "LargeDunesH30H9m1", "K3Ed", "1.3"},
        {w.form->PopupMenu3, "Round1", "K1fEd", "1"},
        {w.form->PopupMenu3, "Rectangular1", "K1fEd", "1.1"},
        {w.form->PopupMenu4, "Rectangular2", "KaEd", "1.1"},
        {w.form->PopupMenu4, "Cylindrical1", "KaEd", "1"},
    };
    // Each menu action is found by its object name, and triggering it writes its factor into its
    // edit.
    for (const Case &c : cases) {
        auto *a = c.menu->findChild<QAction *>(c.item);
        ASSERT_NE(a, nullptr) << c.item;
        a->trigger();
        EXPECT_EQ(w.form->Edit(c.edit)->text(), c.text) << c.item;
    }
    // PopupMenu2's third action is checked by position for its caption.
    EXPECT_EQ(w.form->PopupMenu2->actions().at(2)->text(), "Small Dune 10>H>2 (3m>H>0.6m)");
    EXPECT_TRUE(w.form->IsModified()) << "a picked factor is a change of the input";
}

TEST(PierForm, InputErrorsNameTheField) {
    Window w;
    // A full option 6 project reads with no error; clearing CSEd then names that field in the
    // error.
    w.fill(6);
    EXPECT_EQ(errorOf([&] { w.form->ReadPierInput(); }), "");
    w.type("CSEd", "");
    EXPECT_EQ(errorOf([&] { w.form->ReadPierInput(); }), "Input data error: Contraction scour depth at pier");
    // Option 1 does not need CSEd, so the same empty box no longer stops the read.
    w.choose(1);
    EXPECT_EQ(errorOf([&] { w.form->ReadPierInput(); }), "");
    EXPECT_FALSE(Pier().OptionalGiven[1]);
    {
        // Switching with values typed asks once; OK reads the same numbers as metres.
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::Ok);
        w.form->RadioButton9->click();
        EXPECT_TRUE(dialogs.scriptDone());
    }
    EXPECT_EQ(errorOf([&] { w.form->ReadPierInput(); }), "");
    // Pier data is held in feet: the 10 typed for option 1, read as metres, becomes 10 / 0.3048 ≈
    // 32.81.
    EXPECT_DOUBLE_EQ(Pier().y1, 10 / 0.3048);
}

TEST(PierForm, RunShowsTheOutputPageOnlyWhenTheRunCompletes) {
    Window w;
    ScriptedDialogs dialogs;
    w.fill(1);
    // The old report is planted so the failed run can be seen clearing it.
    w.form->Memo1->setLines({"old report"});
    w.type("V1Ed", "fast");
    // The error names the field and then quotes the caption of its box.
    EXPECT_EQ(errorOf([&] { w.form->HEC18PierScour1Click(); }),
              "Input data error: Flow velocity just upstream of pier at nose (the box \"Flow velocity upstream face of the "
              "pier right at nose (fps/mps)\")");
    EXPECT_NE(w.form->PageControl1->currentWidget(), w.form->TabSheet3);
    EXPECT_TRUE(w.form->Memo1->lines().empty()) << "a run that stops shows no report, not even the old one";

    w.type("V1Ed", "5");
    EXPECT_EQ(errorOf([&] { w.form->HEC18PierScour1Click(); }), "");
    // A completed run marks the results valid, moves to the Output page, keeps HEC-18 as the
    // method and raises no message.
    EXPECT_TRUE(PierRun().ResultsValid);
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet3);
    EXPECT_FALSE(w.form->UseFlorida);
    EXPECT_TRUE(dialogs.messages().empty());

    // The Florida method is for the pier stem only: other cases are warned and run by HEC-18.
    w.fill(3);
    // Option 3 under the Florida command gives no error, only one message with the not-applicable
    // text.
    EXPECT_EQ(errorOf([&] { w.form->UseFloridaMethodForPierStemScour1Click(); }), "");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], FloridaNotApplicableText);
}

TEST(PierForm, SavesAndReopensAProject) {
    ScriptedDialogs dialogs;
    // The file name is kept outside the block so a second window can open the file after the first
    // one is destroyed.
    std::string name;
    {
        Window w;
        w.fill(4);
        dialogs.answer(MsgResult::Ok); // the values typed are read as metric
        w.form->RadioButton9->click();
        w.type("D50Ed", "2*0.001+0.002");
        // The name is answered without an extension, and the saved file gets ".psf" added.
        dialogs.answerFile(w.folder + "mill");
        w.form->Saveas1->trigger();
        name = w.folder + "mill.psf";
        EXPECT_EQ(w.form->FileName(), name);
        EXPECT_EQ(w.form->windowTitle().toStdString(), "Pier: " + name);
        EXPECT_FALSE(w.form->IsModified());
        // Going back to English cancelled at the question about the typed values: no change.
        dialogs.answer(MsgResult::Cancel);
        w.form->RadioButton8->click();
        EXPECT_TRUE(w.form->RadioButton9->isChecked());
        EXPECT_FALSE(w.form->IsModified());
        const std::string text = testsupport::readFile(name);
        // The first 18 characters are the file header and its line break.
        EXPECT_EQ(text.substr(0, 18), "PIERSCOUR:V031902\n");
        EXPECT_NE(text.find("\n 4  2  0    0\n"), std::string::npos);
    }
    Window w;
    // The clicked option and the typed name make the unnamed project modified, so Open asks about
    // NONAME first; No drops the changes.
    w.form->RadioButton1->click();
    w.type("PRNameEd", "other");
    dialogs.answer(MsgResult::No);
    dialogs.answerFile(name);
    w.form->Open1->trigger();
    EXPECT_EQ(dialogs.messages().back(), "NONAME has changed, save?");
    EXPECT_EQ(w.form->FileName(), name);
    EXPECT_EQ(w.form->Edit("PRNameEd")->text(), "Mill Creek Bridge");
    EXPECT_EQ(w.form->Edit("D50Ed")->text(), "2*0.001+0.002");
    EXPECT_EQ(w.form->Edit("CapLEd")->text(), "40");
    // The saved option 4 comes back with RadioButton6 checked, the footing page shown and Ks
    // hidden, as the case table has for option 4.
    EXPECT_TRUE(w.form->RadioButton6->isChecked());
    EXPECT_TRUE(w.form->RadioButton9->isChecked());
    EXPECT_TRUE(w.footingTab());
    EXPECT_FALSE(w.shown("KsEd"));
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet1);
    EXPECT_FALSE(w.form->IsModified());
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST(PierForm, AsksToSaveWhenAnEditOrTheOptionsOfANamedProjectChanged) {
    ScriptedDialogs dialogs;
    Window w;
    w.fill(1);
    dialogs.answerFile(w.folder + "p.psf");
    w.form->Saveas1->trigger();
    const std::string name = w.folder + "p.psf";
    EXPECT_FALSE(w.form->IsModified());

    // Only the option changed: a named project still asks.
    w.form->RadioButton2->setChecked(true);
    EXPECT_TRUE(w.form->IsModified());
    dialogs.answer(MsgResult::No);
    // The No answer still lets CheckPierSave return true, and the check takes a new snapshot.
    EXPECT_TRUE(w.form->CheckPierSave());
    EXPECT_EQ(dialogs.messages().back(), name + " has changed, save?");
    EXPECT_FALSE(w.form->IsModified()) << "the answer takes the option snapshot";

    // A changed D50 inside its group box counts as a change too.
    w.type("D50Ed", "0.004");
    dialogs.answer(MsgResult::Yes);
    // Exit with Yes saves first and then hides the window, so the file now holds the new D50 on
    // its own line.
    w.form->Exit1->trigger();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_NE(testsupport::readFile(name).find("\n0.004\n"), std::string::npos);

    // A save whose input fails keeps the window and the file.
    w.type("Y1Ed", "deep");
    dialogs.answer(MsgResult::Yes);
    // With a bad depth, Yes makes the save throw the input error. The file keeps the line from the
    // earlier save.
    EXPECT_EQ(errorOf([&] { w.form->CheckPierSave(); }),
              "Input data error: Water depth just upstream of pier (the box \"Flow depth upstream face of the pier "
              "(ft/m)\")");
    EXPECT_NE(testsupport::readFile(name).find("\n10 5 3 30\n"), std::string::npos);
}

TEST(PierForm, NewAndOpenKeepTheRecentFiles) {
    ScriptedDialogs dialogs;
    Window w;
    w.fill(1);
    dialogs.answerFile(w.folder + "a.psf");
    w.form->Saveas1->trigger();
    w.form->New1->trigger();
    EXPECT_EQ(w.form->FileName(), "NONAME");
    EXPECT_EQ(w.form->windowTitle(), "Pier: NONAME");
    EXPECT_EQ(w.form->Edit("Y1Ed")->text(), "");
    // New gives what a fresh window shows: option 6, English units and the two shape factors.
    EXPECT_TRUE(w.form->RadioButton3->isChecked());
    EXPECT_TRUE(w.form->RadioButton8->isChecked());
    EXPECT_EQ(w.form->Edit("K1fEd")->text(), "1.1");
    EXPECT_EQ(w.form->Edit("KaEd")->text(), "1");
    // The saved file is in the recent list, and its File-menu item carries the "&1 " accelerator
    // prefix.
    ASSERT_EQ(w.form->RecentFiles(), std::vector<std::string>{w.folder + "a.psf"});
    auto *item = w.form->File1->findChild<QAction *>("RecentFile1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "&1 " + w.folder + "a.psf");
    // Opening from the list loads the file and takes it off the list while it is the open project.
    item->trigger();
    EXPECT_EQ(w.form->FileName(), w.folder + "a.psf");
    EXPECT_EQ(w.form->Edit("Y1Ed")->text(), "10");
    EXPECT_TRUE(w.form->RecentFiles().empty());

    // The list goes to HISTORY2.HST when the window goes.
    w.form.reset();
    EXPECT_EQ(testsupport::readFile(w.folder + "HISTORY2.HST"), w.folder + "a.psf\n");
}

TEST(PierForm, FailedOpensLeaveTheProjectAsItWas) {
    ScriptedDialogs dialogs;
    Window w;
    w.fill(2);
    dialogs.answerFile(w.folder + "b.psf");
    w.form->Saveas1->trigger();
    testsupport::writeFile(w.folder + "bad.psf", "ABUTSCOUR:V033004\n");
    dialogs.answerFile(w.folder + "bad.psf");
    EXPECT_EQ(errorOf([&] { w.form->Open1Click(); }),
              "Error reading " + w.folder + "bad.psf, line 1: Not a PIER SCOUR file");
    // A missing name is reported with ".psf" added, in the message's own wording.
    dialogs.answerFile(w.folder + "missing");
    EXPECT_EQ(errorOf([&] { w.form->Open1Click(); }), "File " + w.folder + "missing.psf does not exists!");
    // After both failures the name, title, typed fields and option 2 are those of b.psf.
    EXPECT_EQ(w.form->FileName(), w.folder + "b.psf");
    EXPECT_EQ(w.form->windowTitle().toStdString(), "Pier: " + w.folder + "b.psf");
    EXPECT_EQ(w.form->Edit("PRNameEd")->text(), "Mill Creek Bridge");
    EXPECT_TRUE(w.form->RadioButton2->isChecked());
}

TEST(PierForm, DebrisNoteOpensItsWindow) {
    Window w;
    // Button6 opens the shared debris note window and leaves it showing.
    w.form->Button6->click();
    ASSERT_NE(DebrisForm, nullptr);
    EXPECT_TRUE(DebrisForm->isVisible());
    EXPECT_EQ(DebrisForm->windowTitle(), "Debris Note");
}
