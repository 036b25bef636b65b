// The riprap, channel-movement and amplification windows as the user meets them: typed inputs and
// Compute, the riprap import from a saved project (and its cancel), New, the launcher's switch to
// the culvert, the movement import from the last run with the side asked for, its report in the
// output window, and the amplification curves.
#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourFile.h"
#include "abutment/ScourInput.h"
#include "drawing/ui/OutputU.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/abutment/RiprapFixture.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using platform::ScriptedDialogs;

namespace {

using testsupport::errorOf;

const char *const AbutmentFilter = "Scour input file *.asc, *.scf | *.asc;*.scf";
const char *const CulvertFilter = "Culvert input file *.csf | *.csf";

// The riprap window as the launcher opens it, every edit emptied and Ss back to 2.65.
TAbutRipForm &ripForm(bool abutment = true) {
    // ShowAbutRipForm reuses the one global riprap window, so whatever an earlier test typed is
    // still in it. Button4Click (New) empties the edits, and RadioButton1 puts it back on English
    // units. Every test therefore starts the same way, whichever entry opened the window before.
    ShowAbutRipForm(abutment, abutment ? AbutmentFilter : CulvertFilter);
    AbutRipForm->Button4Click();
    AbutRipForm->RadioButton1->setChecked(true);
    return *AbutRipForm;
}

// A name that Edit does not find gives "<no edit>" rather than a null dereference, so a misspelt
// name fails the comparison with a readable value.
std::string text(QLineEdit *e) {
    return e ? e->text().toStdString() : "<no edit>";
}

// std::map visits the names in byte order, not in the order written at the call: uppercase names
// such as "LRipDEd" come before lowercase ones such as "d0DSLEd". Only the two combo boxes take
// their text as a current item; every other name is set through Edit(name).
void typeInto(TAbutRipForm &f, const std::map<std::string, std::string> &texts) {
    for (const auto &[name, value] : texts) {
        if (name == "ComboBox4")
            f.ComboBox4->setCurrentText(QString::fromStdString(value));
        else if (name == "ComboBox5")
            f.ComboBox5->setCurrentText(QString::fromStdString(value));
        else
            f.Edit(name)->setText(QString::fromStdString(value));
    }
}

} // namespace

TEST(AbutRipWindow, ComputeWritesTheResultsOfBothSides) {
    TAbutRipForm &f = ripForm();
    typeInto(f, riprapThreeParts());
    // click() goes through the button's signal, so this also proves Button1 is wired to Compute;
    // elsewhere Button1Click calls the handler directly.
    f.Button1->click();
    // Each side gets its depth, velocity, Froude number and rock size; the right rock-size edit is
    // spelt "RRipDed" in the window.
    const std::pair<const char *, const char *> expected[] = {
        {"DLEd", "5.500"},  {"VLEd", "6.00"}, {"FrLEd", "0.4509"}, {"LRipDEd", "0.691"},
        {"DREd", "10.000"}, {"VREd", "6.00"}, {"FrREd", "0.3344"}, {"RRipDed", "0.603"}};
    for (auto [name, value] : expected)
        EXPECT_EQ(text(f.Edit(name)), value) << name;

    // An edited input leaves no result of the old inputs; a bad field stops the computation
    // before anything is written.
    f.Edit("SetbackLEd")->setText("60");
    // Typing a new setback empties the left depth at once, before any Compute.
    EXPECT_EQ(text(f.Edit("DLEd")), "");
    // With a left setback of 60 instead of the fixture's, the left depth comes out as 4.000 in
    // place of 5.500.
    f.Button1Click();
    EXPECT_EQ(text(f.Edit("DLEd")), "4.000");
    // "3O" ends in the letter O, not a zero, so the width does not parse.
    f.Edit("WBREd")->setText("3O");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }),
              "Error in input: Top flow width under the bridge, right overbank");
    // The depth computed at the Compute above is gone too: the refused field stops Compute before
    // any result is written, and the edit already cleared the old ones.
    EXPECT_EQ(text(f.Edit("DLEd")), "");
    // The rock sizes are results only, so the user cannot type into them.
    EXPECT_TRUE(f.Edit("LRipDEd")->isReadOnly());
}

TEST(AbutRipWindow, ResultsOfTheAbutmentsAreNotShownForACulvert) {
    // Opened again from the culvert entry, the window keeps the typed inputs but not the rock
    // sizes computed for the abutments; opened again for the same kind, it keeps them.
    TAbutRipForm &f = ripForm();
    typeInto(f, riprapThreeParts());
    f.Button1Click();
    // Reopening from the abutment entry keeps the computed rock size.
    ShowAbutRipForm(true, AbutmentFilter);
    EXPECT_EQ(text(f.Edit("LRipDEd")), "0.691");
    // Reopening from the culvert entry empties only the results; the typed inputs stay.
    ShowAbutRipForm(false, CulvertFilter);
    for (const char *name : {"DLEd", "FrLEd", "LRipDEd", "DREd", "FrREd", "RRipDed"})
        EXPECT_EQ(text(f.Edit(name)), "") << name;
    EXPECT_EQ(text(f.Edit("d0DSLEd")), riprapThreeParts().at("d0DSLEd"));
    f.hide();
}

TEST(AbutRipWindow, ImportFillsTheNamedEditsOnly) {
    ScourFormTexts project = validScourForm();
    // A metric project, so the import must switch the window to RadioButton2.
    project.MetricUnits = true;
    ResetScourData();
    // The project text is written from module data, so readInput has to fill Scour() from the form
    // first.
    scour::readInput(project, {});
    const std::string path = testsupport::tempFolder() + "mill.asc";
    testsupport::writeFile(path, scour::writeProjectText(project, Scour(), false));

    TAbutRipForm &f = ripForm();
    EXPECT_EQ(f.windowTitle().toStdString(), "Abutment Riprap Design");
    // VLEd and SsEd are not in the project; the expected list below shows the import leaves them
    // as typed.
    typeInto(f, {{"VLEd", "7.5"}, {"SsEd", "2.5"}});
    ScriptedDialogs dialogs;
    dialogs.answerFile(path);
    // Button3Click is the import; it shows one file dialog with the abutment filter as its
    // caption.
    f.Button3Click();
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].caption, AbutmentFilter);
    const std::pair<const char *, const char *> expected[] = {
        {"QLEd", "900"},  {"QCEd", "5000"}, {"QREd", "800"}, {"SetbackLEd", "50"}, {"SetbackREd", "60"},
        {"WBLEd", "100"}, {"WBCEd", "100"}, {"WBREd", "80"}, {"d0DSLEd", "3"},     {"d0DSCEd", "10"},
        {"d0DSREd", "3"}, {"VLEd", "7.5"},  {"SsEd", "2.5"}};
    for (auto [name, value] : expected)
        EXPECT_EQ(text(f.Edit(name)), value) << name;
    EXPECT_EQ(f.ComboBox4->currentText().toStdString(), "Spill-through");
    EXPECT_EQ(f.ComboBox5->currentText().toStdString(), "Vertical wall");
    EXPECT_TRUE(f.RadioButton2->isChecked());

    // The same file through the culvert entry: vertical walls. A cancelled dialog changes nothing.
    TAbutRipForm &c = ripForm(false);
    EXPECT_EQ(c.windowTitle().toStdString(), "Culvert Riprap Design");
    // The first answer serves the import below; the queued cancel serves the second import.
    dialogs.answerFile(path).cancelFile();
    c.Button3Click();
    EXPECT_EQ(dialogs.prompts()[1].caption, CulvertFilter);
    // Through the culvert entry both sides read "Vertical", whatever abutment types the file
    // holds.
    EXPECT_EQ(c.ComboBox4->currentText().toStdString(), "Vertical");
    EXPECT_EQ(c.ComboBox5->currentText().toStdString(), "Vertical");
    c.Edit("QLEd")->setText("typed");
    // A cancelled dialog leaves even a nonsense typed value in place.
    c.Button3Click();
    EXPECT_EQ(text(c.Edit("QLEd")), "typed");
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST(AbutRipWindow, ImportOfAnotherFileIsRefused) {
    const std::string path = testsupport::tempFolder() + "pier.psf";
    testsupport::writeFile(path, "PIERSCOUR:V031902\n");
    TAbutRipForm &f = ripForm();
    f.Edit("QLEd")->setText("1000");
    ScriptedDialogs dialogs;
    dialogs.answerFile(path);
    EXPECT_EQ(errorOf([&] { f.Button3Click(); }), "Error reading " + path + ", line 1: Not a ABUTMENT/CULVERT SCOUR file");
    // A refused file writes nothing into the edits.
    EXPECT_EQ(text(f.Edit("QLEd")), "1000");
}

TEST(AbutRipWindow, NewEmptiesTheEditsAndKeepsTheTypes) {
    TAbutRipForm &f = ripForm();
    // LRipDEd is read-only to the user but accepts setText, which lets the test put a result in
    // place for New to empty.
    typeInto(f, {{"d0DSLEd", "4"}, {"SsEd", "2.7"}, {"LRipDEd", "0.5"}, {"ComboBox4", "Spill-through"}});
    f.Button4->click();
    EXPECT_EQ(text(f.Edit("d0DSLEd")), "");
    EXPECT_EQ(text(f.Edit("LRipDEd")), "");
    // New empties every edit but resets specific gravity to 2.65, and it keeps the abutment type
    // chosen.
    EXPECT_EQ(text(f.Edit("SsEd")), "2.65");
    EXPECT_EQ(f.ComboBox4->currentText().toStdString(), "Spill-through");
}

namespace {

// Fills module data and run results as a finished run would leave them. Each array keeps entry 0
// unused. The imports below read entry 1 for the left abutment and entry 3 for the right: KvEd
// shows 1.1 for left and 1.5 for right.
void fillLastRun() {
    ResetScourData();
    ResetScourRun();
    ScourData &d = Scour();
    d.UnitsOption = 1;
    d.ReportProjectName = "Mill Creek";
    d.SafetyFactor = 1.2;
    d.DownstreamWSEL = 100;
    d.SedimentParameter = {0, 0.25, 0.59, 0.64};
    d.LongTermChange = {0, 0, -1, 0};
    d.Submergence = {0, 0.25, 0.5, 0.5};
    ScourResults &r = ScourRun();
    r.AdjustedDepth = {0, 3, 10, 2.5};
    r.ContractionDepth = {0, 4, 14, 3};
    r.VelocityFactorKv = {0, 1.1, 0, 1.5};
    r.SpiralFlowFactor = {0, 1.05, 0, 1.2};
    r.PressureFactor = {0, 1, 1, 1};
    r.ShapeFactorK1 = {0, 0.82, 0, 1};
    r.SkewFactorK2 = {0, 0.9, 0, 1};
    r.ResultsValid = true;
}

TAbutMovementForm &moveForm() {
    ShowAbutMovementForm();
    return *AbutMovementForm;
}

} // namespace

TEST(AbutMovementWindow, ImportAsksTheSideOnlyWhenTheLastRunIsValid) {
    fillLastRun();
    // With ResultsValid false, the import must refuse before any prompt.
    ScourRun().ResultsValid = false;
    TAbutMovementForm &f = moveForm();
    // Before an import the heading speaks of the abutment under consideration.
    EXPECT_EQ(f.Label("Label6")->text().toStdString(), "Data of the abutment under consideration from KORVANE output:");
    f.Edit("KvEd")->setText("typed");
    ScriptedDialogs dialogs;
    EXPECT_EQ(errorOf([&] { f.Button3Click(); }),
              "There are no results of a completed abutment or culvert run to import: run a method in the "
              "abutment or culvert window first");
    // No side question was asked, and the typed Kv stays as it was.
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(text(f.Edit("KvEd")), "typed");

    ScourRun().ResultsValid = true;
    // A lowercase "r" is taken as the right abutment.
    dialogs.answerInput("r");
    f.Button3Click();
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].caption, "Select Abutment");
    EXPECT_EQ(dialogs.prompts()[0].text, "Select abutment under consideration (L/R): ");
    EXPECT_EQ(text(f.Edit("KvEd")), "1.5");
    EXPECT_EQ(text(f.Edit("KtEd")), "1");
    EXPECT_EQ(text(f.Edit("ProjectEd")), "Mill Creek");
    EXPECT_EQ(f.Label("Label6")->text().toStdString(), "Data of the RIGHT abutment from KORVANE output:");

    // Compute, then a new import (cancelled: the left side) empties the results again.
    f.Button1->click();
    EXPECT_EQ(text(f.Edit("y2aEd")), "21.34");
    EXPECT_TRUE(f.PrintBtn->isEnabled());
    // Cancelling the side question imports the left abutment.
    dialogs.cancelInput();
    f.Button3Click();
    EXPECT_EQ(text(f.Edit("KvEd")), "1.1");
    EXPECT_EQ(text(f.Edit("CFEd")), "0.25");
    EXPECT_EQ(f.Label("Label6")->text().toStdString(), "Data of the LEFT abutment from KORVANE output:");
    // A new import empties the old results and disables Print until the next Compute.
    EXPECT_EQ(text(f.Edit("y2aEd")), "");
    EXPECT_FALSE(f.PrintBtn->isEnabled());
}

TEST(AbutMovementWindow, ComputeAndReportInTheOutputWindow) {
    fillLastRun();
    TAbutMovementForm &f = moveForm();
    ScriptedDialogs dialogs;
    // An uppercase "R" works as well as the lowercase one above.
    dialogs.answerInput("R");
    f.Button3Click();
    f.Edit("CFEd")->setText("0.5");
    f.Button1Click();
    // 1.5^0.59 x 1.2 x 14 = 21.3404; (21.3404 - 10) x 1.2; 100 - 10 - 13.6085 - 0.5 - 1.
    EXPECT_EQ(text(f.Edit("ysaEd")), "11.34");
    EXPECT_EQ(text(f.Edit("ysaaEd")), "13.609");
    EXPECT_EQ(text(f.Edit("AbscELEd")), "74.891");

    // An empty Ke is refused with a message naming both the coefficient and its box; the elevation
    // computed before is emptied.
    f.Edit("KeEd")->setText("");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }),
              "Input error: coefficient for embankment angle(Ke) (the box \"Coefficient of embankment angle (Ke)\")");
    EXPECT_EQ(text(f.Edit("AbscELEd")), "");
    // Ke is restored and Compute run again, because Print is enabled only beside current results.
    f.Edit("KeEd")->setText("1");
    f.Button1Click();

    // Print writes the report into the global output window and shows it; the checks below pick
    // out fixed line positions of the 39-line report.
    f.PrintBtn->click();
    ASSERT_NE(OutputForm, nullptr);
    EXPECT_TRUE(OutputForm->isVisible());
    const std::vector<std::string> lines = OutputForm->Memo1->lines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[8], "Project: Mill Creek");
    EXPECT_EQ(lines[13], "Unit used: English Units");
    EXPECT_EQ(lines[24], "Data of the RIGHT abutment from KORVANE output:");
    EXPECT_EQ(lines[31], "Correction factor for low chord submergence (ft/m): 0.5 ft");
    EXPECT_EQ(lines[38], "Abutment scour elevation (ft/m): 74.891 ft");
}

// Results stand only beside the inputs they were computed from: any input typed, or the units
// switched, empties them, and there is nothing to print until Compute again.
TEST(AbutMovementWindow, ResultsGoWhenAnInputOrTheUnitsChange) {
    // Each entry changes exactly one thing: an input, a coefficient, or the unit choice.
    const std::pair<const char *, std::function<void(TAbutMovementForm &)>> changes[] = {
        {"flow depth", [](TAbutMovementForm &f) { f.Edit("y0Ed")->setText("9"); }},
        {"Ke", [](TAbutMovementForm &f) { f.Edit("KeEd")->setText("0.9"); }},
        {"metric units", [](TAbutMovementForm &f) { f.RadioButton2->setChecked(true); }},
    };
    fillLastRun();
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // A window of its own per case, not the global one, so one change cannot carry into the
        // next case.
        TAbutMovementForm f;
        ScriptedDialogs dialogs;
        dialogs.answerInput("R");
        f.Button3Click();
        f.Button1Click();
        // Results must be present before the change, or their emptying below would prove nothing.
        ASSERT_EQ(text(f.Edit("y2aEd")), "21.34");
        change(f);
        for (const char *result : {"y2aEd", "ysaEd", "ysaaEd", "AbscELEd"})
            EXPECT_EQ(text(f.Edit(result)), "") << result;
        EXPECT_FALSE(f.PrintBtn->isEnabled());
    }
}

TEST(AmpWindow, CurvesAtARatio) {
    ShowAmpForm();
    TAmpForm &f = *AmpForm;
    EXPECT_EQ(f.Label1->text().toStdString(), "Unit discharge ratio q2f/qf:");
    // One row per ratio: the wing-wall and spill-through values under live-bed and clear-water
    // conditions.
    const struct {
        const char *ratio;
        const char *wingLive, *spillLive, *wingClear, *spillClear;
    } cases[] = {
        {"1.0", "1.200", "1.200", "1.000", "1.000"},
        // 40 % of the way from 1.1 to 1.15 on each curve.
        {"1.12", "1.660", "1.633", "2.596", "1.806"},
        {"9", "1.100", "1.100", "1.125", "1.130"},
    };
    for (const auto &c : cases) {
        f.QratioEd->setText(c.ratio);
        f.Button1->click();
        EXPECT_EQ(text(f.WingLiveEd), c.wingLive) << c.ratio;
        EXPECT_EQ(text(f.SpillLiveEd), c.spillLive) << c.ratio;
        EXPECT_EQ(text(f.WingClearEd), c.wingClear) << c.ratio;
        EXPECT_EQ(text(f.SpillClearEd), c.spillClear) << c.ratio;
    }
    // Refusals name the field; the last ratio's results went when the ratio was changed.
    const struct {
        const char *ratio, *message;
    } refused[] = {{"1.2.3", "Input error: Unit discharge ratio q2f/qf"},
                   {"", "Input error: Unit discharge ratio q2f/qf"},
                   {"-3", "Input error: Unit discharge ratio q2f/qf (may not be negative)"},
                   {"1e300", "Input error: Unit discharge ratio q2f/qf (may not be above 1000000)"}};
    for (const auto &c : refused) {
        f.QratioEd->setText(c.ratio);
        EXPECT_EQ(errorOf([&] { f.Button1Click(); }), c.message) << c.ratio;
        // SpillClearEd still held a result from the last good ratio; changing the ratio text
        // emptied it before Compute refused.
        EXPECT_EQ(text(f.SpillClearEd), "");
    }
    // Zero is accepted, since only a negative ratio is refused, and it gives the same 1.200 as a
    // ratio of 1.0.
    f.QratioEd->setText("0");
    f.Button1->click();
    EXPECT_EQ(text(f.WingLiveEd), "1.200");
}

TEST(CalculatorWindows, EnterInAnEditClicksTheDefaultButton) {
    ShowAmpForm();
    TAmpForm &f = *AmpForm;
    f.QratioEd->setText("1.0");
    // Clearing the result first means "1.000" can only come from a new computation set off by the
    // key.
    f.SpillClearEd->clear();
    QTest::keyClick(f.QratioEd, Qt::Key_Return);
    EXPECT_EQ(text(f.SpillClearEd), "1.000");
    f.SpillClearEd->clear();
    // The keypad Enter arrives with KeypadModifier and must act like Return.
    QTest::keyClick(f.QratioEd, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(text(f.SpillClearEd), "1.000");
}

// The riprap and channel-movement windows ask, as every window with a unit choice does, before
// the numbers typed are read in the other units; their unitless specific gravity does not count.
TEST(UtilityWindows, UnitSwitchWithTypedNumbersAsksFirst) {
    TAbutRipForm rip;
    TAbutMovementForm move;
    const std::pair<QWidget *, std::pair<QRadioButton *, QRadioButton *>> windows[] = {
        {&rip, {rip.RadioButton1, rip.RadioButton2}}, {&move, {move.RadioButton1, move.RadioButton2}}};
    for (const auto &[window, units] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        ScriptedDialogs dialogs;
        const auto [english, metric] = units;
        // With no number typed, switching units back and forth asks nothing.
        QTest::mouseClick(metric, Qt::LeftButton);
        QTest::mouseClick(english, Qt::LeftButton);
        EXPECT_TRUE(dialogs.prompts().empty());
        QLineEdit *input = nullptr;
        // Picks the first edit the user can type into that is still empty: read-only results are
        // skipped, and so is the line edit inside a combo box.
        for (QLineEdit *e : window->findChildren<QLineEdit *>())
            if (!e->isReadOnly() && e->text().isEmpty() && !e->parent()->inherits("QComboBox")) {
                input = e;
                break;
            }
        ASSERT_NE(input, nullptr);
        input->setText("4.5");
        // Cancel refuses the switch, so English stays checked after exactly one question.
        dialogs.answer(platform::MsgResult::Cancel);
        QTest::mouseClick(metric, Qt::LeftButton);
        EXPECT_TRUE(english->isChecked());
        EXPECT_EQ(dialogs.prompts().size(), 1u);
        EXPECT_TRUE(dialogs.scriptDone());
    }
}
