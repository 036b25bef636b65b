// The bottomless culvert window as the user meets it: its captions and hidden controls, its two
// methods run through its own steps into its report, its ".csf" projects with their own recent
// list, the options compared for the save prompt, and its life beside the abutment window: one
// set of module data, the owner flag naming whose run the results are, and each window saving
// its own kind of project and printing its own report whatever the other ran.
#include "abutment/ui/CulvertFormU.h"

#include "../CulvertFormFixture.h"
#include "../ScourFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "drawing/ui/PreviewU.h"
#include "platform/Clock.h"
#include "platform/FakePrinter.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/TestSupport.h"
#include "platform/ui/DialogParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>


#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures text at a fixed pitch so that report and print layout in these tests follow one rule
// and not the platform's measurer. Width is characters × |height| × 6 / 10, and height is
// |height|. For example, 10 characters at height -12 give 10 × 12 × 6 / 10 = 72 wide and 12 high.
class PitchMeasurer : public platform::TextMeasurer {
  public:
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        // A negative font height counts by its size, so a font given as -12 measures the same as
        // one given as 12.
        const int h = std::abs(font.height);
        // The multiply comes before the integer division, so only the final result is truncated.
        return {static_cast<int>(text.size()) * h * 6 / 10, h};
    }
};

// A culvert window (and, when asked, an abutment window) on a program folder of its own, with a
// fixed clock for the reports.
class CulvertWindow : public ::testing::Test {
  protected:
    // The program folder and clock are set before the window exists, so its saved projects and
    // recent list land in a fresh temporary folder. The fixed clock makes the report dates match
    // the stored report files. Module data and run results are reset before the window is built,
    // because they outlive each test and are shared by every window. init() has to run before
    // SetFormTexts fills the controls.
    void SetUp() override {
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        platform::setClock([] { return platform::DateTime{2024, 3, 14, 15, 9, 26}; });
        m_previous = platform::setTextMeasurer(&m_measurer);
        ResetScourData();
        ResetScourRun();
        culvert = std::make_unique<TCulvertMainForm>();
        culvert->init();
        culvert->SetFormTexts(validCulvertForm());
    }
    // These settings are process-wide, so each one is put back. The printer is cleared even though
    // only the printing test installs one.
    void TearDown() override {
        platform::setClock({});
        platform::setTextMeasurer(m_previous);
        platform::setPrinter(nullptr);
    }
    // A second window over the same module data as the culvert window; the caller owns it and it
    // dies with the returned pointer.
    std::unique_ptr<TScourMainForm> abutmentWindow() {
        auto form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
        return form;
    }
    // Every line gets a trailing newline, including the last, so the result compares byte for byte
    // with a report file read whole.
    static std::string shown(const platform::ReportEditor &memo) {
        std::string text;
        for (const std::string &line : memo.lines())
            text += line + "\n";
        return text;
    }
    static std::string tabText(QTabWidget *tabs, int i) { return tabs->tabText(i).toStdString(); }

    // Used as a prefix for file names ("elm", "HISTORY3.HST"), so it ends with a path separator.
    std::string folder;
    // Answers the file prompts that the tests queue with answerFile and records each prompt that
    // was shown.
    platform::ScriptedDialogs dialogs;
    // Has an effect only once a test passes it to setPrinter; the page figures are the fake
    // printer's own.
    platform::FakePrinter printer{4900, 6400, 600};
    std::unique_ptr<TCulvertMainForm> culvert;

  private:
    // Installed for the whole test. m_previous keeps the measurer that was in place before, so
    // TearDown can restore it.
    PitchMeasurer m_measurer;
    platform::TextMeasurer *m_previous = nullptr;
};

// Looks the label up by its object name and returns its caption.
std::string label(TScourMainForm &form, const char *name) {
    return form.Label(name)->text().toStdString();
}

// The setback line of a saved project: the line after the two type lines.
std::string setbackLine(const std::string &text, const std::string &rightType) {
    // The newline on each side makes the type match only as a whole line. For "…\nRectangular\n30
    // 30 90 90\n…" the result is "30 30 90 90". If the type is absent, the result is "".
    const std::string before = "\n" + rightType + "\n";
    const auto at = text.find(before);
    if (at == std::string::npos)
        return "";
    const auto start = at + before.size();
    // If no newline follows the setback line, find gives npos and substr takes the rest of the
    // text.
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace

TEST_F(CulvertWindow, CaptionsMethodsAndHiddenControls) {
    TCulvertMainForm &w = *culvert;
    // A window with no project yet shows NONAME in its title.
    EXPECT_EQ(w.windowTitle(), "Bottomless Culvert: NONAME");
    QTabWidget *tabs = w.PageControl1;
    std::vector<std::string> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages.push_back(tabText(tabs, i));
    EXPECT_EQ(pages,
              (std::vector<std::string>{"Project Information", "Approach Section", "Culvert Data",
                                        "Upstream Culvert Data", "Actual Sections", "Output", "Graphic"}));
    // Seven pages are listed, but the seventh page stays hidden.
    EXPECT_TRUE(w.TabSheet7->isHidden());

    EXPECT_EQ(w.RunMenu1->text(), "VLQRH Bottomless Culvert Scour Method");
    EXPECT_EQ(w.RunMenu2->text(), "HEC-18 Clear-Water Scour for Bottomless Culvert");
    // RunMenu3 and RunMenu4 exist but are not offered in this window.
    EXPECT_FALSE(w.RunMenu3->isVisible());
    EXPECT_FALSE(w.RunMenu4->isVisible());
    EXPECT_EQ(w.Bridgesection1->text(), "Culvert section");

    EXPECT_EQ(w.CheckBox3->text(), "Culvert section unit discharge");
    EXPECT_EQ(w.CheckBox4->text(), "Culvert section critical velocity");
    const QList<QAbstractButton *> methods = w.RadioGroup2Items->buttons();
    ASSERT_EQ(methods.size(), 2);
    EXPECT_EQ(w.RadioGroup2Items->button(0)->text(), "Neill's method for Piedmont zone");
    EXPECT_EQ(w.RadioGroup2Items->button(1)->text(), "Neill's method for Coastal zone");
    // ReadOptions copies the radio choice into the module data. Button 1 (Coastal) reads as method
    // 0 and button 0 (Piedmont) reads as method 1.
    w.RadioGroup2Items->button(1)->click();
    w.ReadOptions();
    EXPECT_EQ(Scour().ClearWaterMethod, 0);
    w.RadioGroup2Items->button(0)->click();
    w.ReadOptions();
    EXPECT_EQ(Scour().ClearWaterMethod, 1);

    QStringList types;
    for (int i = 0; i < w.ComboBox4->count(); ++i)
        types << w.ComboBox4->itemText(i);
    // The four types, then the window's starting text, kept as a choice of its own.
    EXPECT_EQ(types, (QStringList{"Rectangular with wingwall", "Arched with wingwall",
                                  "Rectangular no wingwall", "Arched no wingwall", "Rectangular"}));
    // Non-editable, so a type can only be picked from the list or forced with setChoiceText.
    EXPECT_FALSE(w.ComboBox4->isEditable());
    // A bare window, never passed through init(), already shows "Rectangular".
    EXPECT_EQ(TCulvertMainForm().ComboBox4->currentText(), "Rectangular");
    // Each control must be both hidden and disabled. The object name is streamed so a failure says
    // which control it was.
    for (QWidget *hidden :
         {static_cast<QWidget *>(w.Button1), static_cast<QWidget *>(w.ComboBox5),
          static_cast<QWidget *>(w.Edit("X1LEd")), static_cast<QWidget *>(w.Edit("X2REd")),
          static_cast<QWidget *>(w.Label("Label19")), static_cast<QWidget *>(w.Label("Label43"))}) {
        // isHidden is used rather than isVisible because the window itself is never shown.
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_FALSE(hidden->isEnabled()) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(label(w, "Label28"), "Culvert type:");
    EXPECT_EQ(label(w, "Label23"), "Culvert flow width (W),  normal to flow (ft/m):");
    EXPECT_EQ(label(w, "Label39"), "Calibration/Safety factor (see F1 Help):");
    // A blank crown (with a blank high chord upstream) means no roof over the part.
    EXPECT_EQ(label(w, "Label45"), "Elevation of culvert crown (blank: no roof) (ft/m):");
    EXPECT_EQ(label(w, "Label21"), "Elevation of culvert crown at upstream side (blank: no roof) (ft/m):");
    EXPECT_EQ(label(w, "Label71"),
              "High chord elevation at upstream side of culvert (blank: no roof) (ft/m):");
    EXPECT_EQ(label(w, "Label40"),
              "Is future lateral movement of the channel expected to occur at the culvert ? (Yes/No):");
    EXPECT_EQ(w.Edit("SFEd")->statusTip(), "Safety factor applied to the side wall scour depth");
    // The status bar names each field in the culvert's words.
    EXPECT_EQ(w.Edit("HcCEd")->statusTip(), "Channel elevation of culvert crown");
    EXPECT_EQ(w.Edit("VaveREd")->statusTip(), "Average velocity at right side in portion of culvert section");
    EXPECT_EQ(w.Edit("UbCEd")->statusTip(), "Channel bed elevation at upstream side of culvert");
    EXPECT_EQ(w.Button10->text(), "Import HEC-RAS Upstream Culvert Section");

    // The launcher's button sets the Run menu again each time it opens the window.
    w.RunMenu1->setText("other");
    // Another caption was written first, so this check proves that SetCulvertRunMenu restores the
    // caption.
    w.SetCulvertRunMenu();
    EXPECT_EQ(w.RunMenu1->text(), "VLQRH Bottomless Culvert Scour Method");
}

TEST_F(CulvertWindow, BothMethodsRunThroughTheCulvertsOwnSteps) {
    // Running moves the window to TabSheet4 and fills Memo1. The fixed clock and the fixed-pitch
    // measurer make the whole report comparable to the stored file.
    culvert->RunMenu1->trigger();
    EXPECT_EQ(culvert->PageControl1->currentWidget(), culvert->TabSheet4);
    EXPECT_EQ(shown(*culvert->Memo1),
              testsupport::readFile(testsupport::testData("abutment/culvert-report-mode1.txt")));
    // Indexes of the report lines that the run marked; the printing test expects these same lines
    // in bold.
    EXPECT_EQ(culvert->Memo1->markedLines(), (std::vector<int>{121, 125, 133, 137, 142, 143, 144}));
    // A culvert run takes ownership: the flag is 0 and this window reports the data as its own.
    EXPECT_EQ(Scour().OwnerIsAbutment, 0);
    EXPECT_TRUE(culvert->DataOwnedHere());

    // The second method rewrites the report in the same window. It is compared with its own stored
    // file.
    culvert->RunMenu2->trigger();
    EXPECT_EQ(shown(*culvert->Memo1),
              testsupport::readFile(testsupport::testData("abutment/culvert-report-mode2.txt")));
    // The side walls scour at the corner depth of the clear-water method: 0.57 qe^0.12 (q/D^(1/3))^0.6.
    EXPECT_NEAR(ScourRun().AbutmentFlowDepth[1], 7.966988780016482, 1e-9);
    EXPECT_NEAR(culvert->GetCornerScourFlowDepth(3), 16.661197166872256, 1e-9);
}

TEST_F(CulvertWindow, TypeErrorsNameTheCulvertType) {
    // setChoiceText forces a text that is not in the list, which setCurrentText on this
    // non-editable box would not do.
    scourui::setChoiceText(culvert->ComboBox4, "Box"); // as a file may hold it
    try {
        culvert->ReadInput();
        // Reached only if ReadInput accepts the unknown type.
        FAIL() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()), "Error in input: Culvert type");
    }
    // The lower-case spelling of a listed type is not matched and gives -2.
    EXPECT_EQ(culvert->ParseAbutmentType("arched no wingwall"), -2);
}

TEST_F(CulvertWindow, ProjectsAreCsfFilesWithTheirOwnRecentList) {
    // The answer has no extension; the saved name gains ".csf".
    dialogs.answerFile(folder + "elm");
    culvert->Saveas1->trigger();
    const std::string name = folder + "elm.csf";
    EXPECT_EQ(dialogs.prompts().back().caption, "Bottomless culvert scour file *.csf | *.csf");
    EXPECT_EQ(culvert->windowTitle(), QString::fromStdString("Bottomless Culvert: " + name));
    const std::string text = testsupport::readFile(name);
    EXPECT_EQ(setbackLine(text, "Rectangular"), "30 30 90 90");
    // Kept so that after New and Open the reloaded texts can be compared with the saved ones.
    const ScourFormTexts before = culvert->FormTexts();

    culvert->New1->trigger();
    EXPECT_EQ(culvert->windowTitle(), "Bottomless Culvert: NONAME");
    EXPECT_EQ(culvert->Edit("QLEd")->text(), "");
    dialogs.answerFile(name);
    culvert->Open1->trigger();
    EXPECT_EQ(culvert->FormTexts().Texts, before.Texts);
    // A freshly opened project counts as unchanged, so closing it straight away would not prompt.
    EXPECT_FALSE(culvert->Document().isChanged());

    // Opening counts as this window's claim on the module data.
    Scour().OwnerIsAbutment = 1;
    dialogs.answerFile(name);
    culvert->Open1->trigger();
    EXPECT_EQ(Scour().OwnerIsAbutment, 0);

    culvert.reset(); // the recent list is written when the window goes
    // The culvert's recent list is HISTORY3.HST, holding just the one project. The abutment's
    // HISTORY.HST is never created.
    EXPECT_EQ(testsupport::readFile(folder + "HISTORY3.HST"), name + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "HISTORY.HST"));
}

TEST_F(CulvertWindow, SavePromptComparesTheOptionsButNotTheTypes) {
    dialogs.answerFile(folder + "elm");
    culvert->Saveas1->trigger();
    // Saving leaves the document unchanged, so any later true comes from the edits made below.
    ASSERT_FALSE(culvert->Document().isChanged());
    // Neither the type nor ComboBox1 counts as an option for the save prompt.
    culvert->ComboBox4->setCurrentText("Rectangular with wingwall");
    culvert->ComboBox1->setCurrentText("Live bed");
    EXPECT_FALSE(culvert->OptionsChanged());
    culvert->CheckBox1->setChecked(true);
    EXPECT_TRUE(culvert->OptionsChanged());
    // CheckBox1 is unchecked again, so the next true comes from the radio choice alone.
    culvert->CheckBox1->setChecked(false);
    culvert->RadioGroup2Items->button(1)->click();
    EXPECT_TRUE(culvert->OptionsChanged());
}

TEST_F(CulvertWindow, OwnerFlagChangesHandsWithEveryRun) {
    // Both windows share Scour() and ScourRun(), so each run replaces the other window's results
    // and owner flag.
    auto abutment = abutmentWindow();
    abutment->RunMenu1->trigger();
    EXPECT_TRUE(abutment->DataOwnedHere());
    EXPECT_FALSE(culvert->DataOwnedHere());
    // The abutment project's shape factor K1 is 0.60; after the culvert run it is 1.0.
    EXPECT_NEAR(ScourRun().ShapeFactorK1[1], 0.60, 1e-12); // spill-through with X1/X2 0.5

    culvert->RunMenu1->trigger();
    EXPECT_FALSE(abutment->DataOwnedHere());
    EXPECT_TRUE(culvert->DataOwnedHere());
    EXPECT_EQ(ScourRun().ShapeFactorK1[1], 1.0);

    // The abutment window's next run is an abutment run again, on its own inputs.
    abutment->RunMenu2->trigger();
    EXPECT_TRUE(abutment->DataOwnedHere());
    // The abutment run reads its own type back in from its own form, not the value the culvert run
    // left behind.
    EXPECT_EQ(Scour().AbutmentType[1], 3);
    // Characters 0–4 of the banner line are skipped, and only the title is compared.
    EXPECT_EQ(abutment->Memo1->lines()[3].substr(5),
              "*         Velmoria Scour Program - Abutment Scour          *");
}

TEST_F(CulvertWindow, EachWindowSavesItsOwnKindOfProjectAfterTheOthersRun) {
    auto abutment = abutmentWindow();
    culvert->RunMenu1->trigger();
    dialogs.answerFile(folder + "mill");
    // Saving from the abutment after the culvert ran writes the abutment's own setback values, "50
    // 60 0.5 0.5 1 1 90 90".
    abutment->Saveas1->trigger();
    // An abutment project keeps its shape factors although the culvert ran last.
    EXPECT_EQ(setbackLine(testsupport::readFile(folder + "mill.asc"), "Vertical wall"),
              "50 60 0.5 0.5 1 1 90 90");
    // Saving changes neither the owner flag nor the validity of the results.
    EXPECT_EQ(Scour().OwnerIsAbutment, 0);
    EXPECT_TRUE(ScourRun().ResultsValid);

    abutment->RunMenu1->trigger();
    dialogs.answerFile(folder + "elm");
    culvert->Saveas1->trigger();
    EXPECT_EQ(setbackLine(testsupport::readFile(folder + "elm.csf"), "Rectangular"), "30 30 90 90");
    // Likewise, the culvert's save leaves the abutment's claim from its last run in place.
    EXPECT_EQ(Scour().OwnerIsAbutment, 1);
}

TEST_F(CulvertWindow, EachWindowPrintsItsOwnReportAfterTheOthersRun) {
    // Installed for this test only; TearDown clears it.
    platform::setPrinter(&printer);
    auto abutment = abutmentWindow();
    abutment->RunMenu1->trigger();
    // The culvert runs last, so the module data holds its results and marks when both windows
    // print.
    culvert->RunMenu2->trigger(); // the culvert ran last, with other marks

    // Prints through the preview and collects every text of the last printed document. Bold texts
    // are cut to their first five characters so they can be set beside the marked memo lines.
    auto printed = [this](TScourMainForm &form) {
        form.Print1Click();
        // Only the preview's PrintAll sends the pages to the printer.
        previewForm().PrintAll();
        std::vector<std::string> lines, bold;
        for (const auto &sheet : printer.documents.back().sheets)
            for (const platform::PrintedText &t : sheet.texts) {
                lines.push_back(t.text);
                if (t.font.bold)
                    bold.push_back(t.text.substr(0, 5));
            }
        return std::make_pair(lines, bold);
    };
    // The first five characters of each memo line the run marked, in marked order.
    auto marks = [](TScourMainForm &form) {
        std::vector<std::string> p;
        for (int m : form.Memo1->markedLines())
            p.push_back(form.Memo1->lines()[static_cast<std::size_t>(m)].substr(0, 5));
        return p;
    };
    const auto [abutmentLines, abutmentBold] = printed(*abutment);
    // Each window prints in bold exactly the lines its own memo marks, even though the other
    // window ran last.
    EXPECT_EQ(abutmentBold, marks(*abutment));
    EXPECT_EQ(abutmentLines[5].substr(5), "*         Velmoria Scour Program - Abutment Scour          *");
    const auto [culvertLines, culvertBold] = printed(*culvert);
    EXPECT_EQ(culvertBold, marks(*culvert));
    EXPECT_EQ(culvertLines[5].substr(5), "*    Velmoria Scour Program - Bottomless Culvert Scour     *");
    // The two reports mark different lines, so equal bold sets would mean one window printed the
    // other's marks.
    EXPECT_NE(abutmentBold, culvertBold);
}

TEST_F(CulvertWindow, LauncherOpensTheOneCulvertWindow) {
    // The launcher builds the window once. CulvertMainForm() returns it, and a second launch
    // returns the same object.
    TCulvertMainForm &first = LaunchCulvertMainForm();
    EXPECT_EQ(&first, CulvertMainForm());
    EXPECT_EQ(first.RunMenu2->text(), "HEC-18 Clear-Water Scour for Bottomless Culvert");
    EXPECT_EQ(&LaunchCulvertMainForm(), &first);
    // The culvert window is a TScourMainForm, yet it is not the abutment window that
    // ScourMainForm() returns.
    EXPECT_NE(static_cast<TScourMainForm *>(&first), ScourMainForm());
}

TEST_F(CulvertWindow, HelpMenuOpensTheCulvertsContentsAndTheSharedPages) {
    // The pages must exist in the help folder; Doruz10.html is written too, but none of the three
    // actions opens it.
    std::filesystem::create_directory(folder + "help");
    for (const char *page : {"H4500.html", "H4005.html", "H4008.html", "Doruz10.html"})
        testsupport::writeFile(folder + "help/" + page, "<html></html>");
    std::vector<std::string> opened;
    // Records each path from "help/" onward and reports success, so no page is really opened. The
    // previous opener is restored before the checks.
    const platform::DocumentOpener previous = platform::setDocumentOpener([&opened](const std::string &path) {
        opened.push_back(path.substr(path.find("help/")));
        return true;
    });
    culvert->Contents1->trigger();
    culvert->AboutKORVANE1->trigger();
    culvert->Howtousehelp1->trigger();
    platform::setDocumentOpener(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{"help/H4500.html", "help/H4005.html", "help/H4008.html"}));
}

TEST_F(CulvertWindow, AnInputErrorShowsThePageOfTheField) {
    TCulvertMainForm &w = *culvert;
    // A negative width is refused. The message uses the culvert window's caption for the box, and
    // the window turns to the page that holds it.
    w.Edit("WBCEd")->setText("-20");
    std::string error;
    try {
        w.ReadInput();
    } catch (const std::exception &e) {
        error = e.what();
    }
    // The message names the box as the culvert window labels it.
    EXPECT_EQ(error, "Error in input: Under culvert channel top flow width (the box \"Culvert flow width (W),  normal to "
                     "flow (ft/m)\") (may not be negative)");
    EXPECT_TRUE(w.PageControl1->currentWidget()->isAncestorOf(w.TabSheet5));

    // An arched culvert's crown at its bed: refused before the run, on the page of the crown.
    w.Edit("WBCEd")->setText("20");
    scourui::setChoiceText(w.ComboBox4, "Arched with wingwall");
    // The crown is set equal to the bed, which an arched culvert refuses before any run.
    w.Edit("HcCEd")->setText(w.Edit("UbCEd")->text());
    try {
        w.ReadInput();
        // Reached only if nothing was thrown, so an accepted input leaves error empty and the
        // check fails.
        error.clear();
    } catch (const std::exception &e) {
        error = e.what();
    }
    EXPECT_EQ(error, "Error in input: Channel elevation of culvert crown (the box \"Elevation of culvert crown at "
                     "upstream side (blank: no roof) (ft/m)\") (an arched culvert's crown must be above the Channel bed "
                     "elevation at upstream side of culvert)");
    // The page shown must contain the crown box.
    EXPECT_TRUE(w.PageControl1->currentWidget()->isAncestorOf(w.Edit("HcCEd")));
}
