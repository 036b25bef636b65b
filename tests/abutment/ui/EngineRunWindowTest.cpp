// The run as the user starts it from the abutment window: the Run menu, what a completed and a
// failed run leave on the window, the Manning n answer echoed into the bridge n edits, and the
// scour-parameter table, which never touches the last run's results.
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourParamForm.h"

#include "../CulvertFormFixture.h"
#include "../ScourFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourReport.h"
#include "abutment/ui/CulvertFormU.h"
#include "engineering/StringU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct RunWindow {
    RunWindow() {
        platform::setProgramFolder(testsupport::tempFolder());
        ResetScourData();
        ResetScourRun();
        form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
    }
    std::string text(const char *edit) const { return form->Edit(edit)->text().toStdString(); }
    std::unique_ptr<TScourMainForm> form;
};

using testsupport::errorOf;

// Opens the scour-parameter table and closes it with OK once it is up; returns the texts of
// the left, channel and right edits of each row.
std::string showAndClose(TScourMainForm &form) {
    std::string shown;
    QTimer::singleShot(0, [&shown] {
        TScourParamForm *dialog = ScourParamForm();
        shown = dialog->isVisible() ? dialog->windowTitle().toStdString() : "not shown";
        dialog->BitBtn1->click();
    });
    form.Button1Click();
    return shown;
}

} // namespace

TEST(EngineRunWindow, RunMenuOrderAndCaptions) {
    RunWindow w;
    const QList<QAction *> items = w.form->Run1->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0], w.form->RunMenu1);
    EXPECT_EQ(items[1], w.form->RunMenu2);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], w.form->RunMenu4);
    EXPECT_EQ(items[4], w.form->RunMenu3);
    EXPECT_EQ(w.form->RunMenu4->text().toStdString(), "HEC-18 Contraction Scour Modified Laursen's Method");
}

TEST(EngineRunWindow, EveryMethodCompletesFromTheMenu) {
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    RunWindow w;
    QAction *items[] = {nullptr, w.form->RunMenu1, w.form->RunMenu2, w.form->RunMenu3, w.form->RunMenu4};
    for (int mode = 1; mode <= 4; ++mode) {
        if (mode == 3)
            dialogs.answerInput("0.035,0.03,0.035"); // the bridge n edits are blank
        w.form->PageControl1->setCurrentWidget(w.form->TabSheet1);
        items[mode]->trigger();
        EXPECT_TRUE(ScourRun().ResultsValid) << mode;
        EXPECT_EQ(ScourRun().RunMode, mode);
        EXPECT_EQ(Scour().OwnerIsAbutment, 1);
        EXPECT_TRUE(w.form->DataOwnedHere());
        EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet4) << mode;
        EXPECT_TRUE(w.form->Draw1->isEnabled());
        EXPECT_TRUE(w.form->ScourResults1->isEnabled());
    }
    EXPECT_TRUE(dialogs.scriptDone());
    // The cohesive run's answer is kept in the bridge n edits.
    EXPECT_EQ(w.text("nLBEd"), "0.035");
    EXPECT_EQ(w.text("nCBEd"), "0.03");
    EXPECT_EQ(w.text("nRBEd"), "0.035");
}

TEST(EngineRunWindow, SecondRunGivesTheSameNumbers) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    w.form->Edit("WSELUEd")->setText("106"); // overtopping cuts the approach discharge
    w.form->RunMethod(2);
    const ScourResults first = ScourRun();
    w.form->RunMethod(2);
    EXPECT_EQ(ScourRun().TotalApproachQNet, first.TotalApproachQNet);
    EXPECT_EQ(ScourRun().ContractionScour, first.ContractionScour);
    EXPECT_EQ(ScourRun().AbutmentScourUsed, first.AbutmentScourUsed);
}

TEST(EngineRunWindow, SavedProjectRunsEveryMethodWithTheSameNumbers) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    for (const char *n : {"nLBEd", "nRBEd"})
        w.form->Edit(n)->setText("0.035");
    w.form->Edit("nCBEd")->setText("0.03");
    const std::string name = testsupport::tempFolder() + "mill.asc";
    dialogs.answerFile(name);
    w.form->Saveas1->trigger();

    auto runAll = [](TScourMainForm &form) {
        std::vector<ScourResults> results;
        for (int mode = 1; mode <= 4; ++mode) {
            form.RunMethod(mode);
            EXPECT_TRUE(ScourRun().ResultsValid) << mode;
            results.push_back(ScourRun());
        }
        return results;
    };
    const std::vector<ScourResults> before = runAll(*w.form);

    ResetScourData();
    ResetScourRun();
    RunWindow reopened;
    reopened.form->Edit("QCEd")->setText("4000"); // what the file must replace
    reopened.form->Edit("SFEd")->setText("2");
    reopened.form->Document().clearModified();
    dialogs.answerFile(name);
    reopened.form->Open1Click();
    ASSERT_EQ(reopened.form->ProjectFileName(), name);
    const std::vector<ScourResults> after = runAll(*reopened.form);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(after[m].ContractionScour, before[m].ContractionScour) << m + 1;
        EXPECT_EQ(after[m].ContractionScourElevation, before[m].ContractionScourElevation) << m + 1;
        EXPECT_EQ(after[m].AbutmentScourUsed, before[m].AbutmentScourUsed) << m + 1;
        EXPECT_EQ(after[m].AbutmentScourElevation, before[m].AbutmentScourElevation) << m + 1;
    }
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST(EngineRunWindow, ManningNAnswerIsKeptAsTyped) {
    // The cohesive run asks for the blank bridge n; the next run must read exactly the n the
    // first one used, however many digits were typed.
    platform::ScriptedDialogs dialogs;
    dialogs.answerInput("0.0123456789,0.0312345678,0.035");
    RunWindow w;
    w.form->RunMethod(3);
    EXPECT_EQ(w.text("nLBEd"), "0.0123456789");
    EXPECT_EQ(w.text("nCBEd"), "0.0312345678");
    EXPECT_EQ(w.text("nRBEd"), "0.035");
    const ScourResults first = ScourRun();
    w.form->RunMethod(3);
    EXPECT_TRUE(dialogs.scriptDone());
    int boxes = 0;
    for (const auto &prompt : dialogs.prompts())
        boxes += prompt.caption == "Manning n values";
    EXPECT_EQ(boxes, 1); // the second run reads the n from the edits
    EXPECT_EQ(ScourRun().UltimateScour, first.UltimateScour);
    EXPECT_EQ(ScourRun().ContractionScour, first.ContractionScour);
}

TEST(EngineRunWindow, FailedRunClearsTheOutputAndTheResults) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    w.form->RunMethod(1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    w.form->Memo1->setLines({"an old report"});
    w.form->Edit("SFEd")->setText("x");
    EXPECT_EQ(errorOf([&] { w.form->RunMethod(1); }), "Error in input: Abutment scour depth safety factor");
    EXPECT_FALSE(ScourRun().ResultsValid);
    EXPECT_EQ(w.form->Memo1->lineCount(), 0);
}

TEST(EngineRunWindow, ScourParameterTable) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    EXPECT_EQ(showAndClose(*w.form), "Scour Parameter table");
    TScourParamForm *t = ScourParamForm();
    auto edit = [t](const char *name) { return t->Edit(name)->text().toStdString(); };
    // Left overbank: 1000 cfs, 200 ft wide, 3 ft deep, D50 0.001 ft, slope 0.001.
    EXPECT_EQ(edit("V1LEd"), "1.667");
    EXPECT_EQ(edit("FLEd"), "0.1696");
    EXPECT_EQ(edit("TcLEd"), "0.004");
    EXPECT_EQ(edit("T1LEd"), "0.1872");
    EXPECT_EQ(edit("STLEd"), "Live Bed");
    EXPECT_EQ(edit("K1LEd"), "0.639");
    EXPECT_EQ(edit("V1CEd"), "5");
    EXPECT_EQ(edit("FCEd"), "0.2786");
    EXPECT_EQ(t->Label1->text().toStdString(), "Approach section flow velocity (fps):");
    EXPECT_EQ(t->Label4->text().toStdString(), "Approach section boundary shear stress (psf):");
    EXPECT_TRUE(t->Edit("V1LEd")->isReadOnly());
}

TEST(EngineRunWindow, ScourParameterTableInMetricUnits) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    ScourFormTexts f = validScourForm();
    f.MetricUnits = true;
    w.form->SetFormTexts(f);
    showAndClose(*w.form);
    TScourParamForm *t = ScourParamForm();
    // 5000 cms over 100 m and 10 m: 5 x 0.3048^3 / 0.02832 = 4.9994 mps, since the discharge
    // factor is not exactly the cube of the length factor.
    EXPECT_EQ(t->Edit("V1CEd")->text().toStdString(), "4.999");
    EXPECT_EQ(t->Label1->text().toStdString(), "Approach section flow velocity (mps):");
    EXPECT_EQ(t->Label3->text().toStdString(), "Approach section critical shear stress (N/m^2):");
    // Boundary shear 62.4 y S in psf, shown in N/m^2: 62.4 x (3 / 0.3048) x 0.001 x 47.88.
    EXPECT_EQ(t->Edit("T1LEd")->text().toStdString(), "29.4066");
}

TEST(EngineRunWindow, ScourParameterTableLeavesTheLastRunAlone) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    w.form->RunMethod(1);
    const ScourResults before = ScourRun();
    const Triple approachQ = Scour().ApproachQ;
    w.form->Edit("QLEd")->setText("3000");
    w.form->Edit("WSELUEd")->setText("110"); // would overtop and cut the discharges
    showAndClose(*w.form);
    EXPECT_EQ(ScourRun().ApproachVelocity, before.ApproachVelocity);
    EXPECT_EQ(ScourRun().OvertopFlow, before.OvertopFlow);
    EXPECT_EQ(ScourRun().ContractionScour, before.ContractionScour);
    EXPECT_TRUE(ScourRun().ResultsValid);
    EXPECT_EQ(Scour().ApproachQ, approachQ);
    // The table itself uses the new input: 3000 (9/14)^(8/7) / 200 / 3.
    EXPECT_EQ(ScourParamForm()->Edit("V1LEd")->text().toStdString(), "3.018");
}

TEST(EngineRunWindow, ScourParameterTableNamesABadField) {
    platform::ScriptedDialogs dialogs;
    RunWindow w;
    w.form->Edit("D50LEd")->setText("");
    EXPECT_EQ(errorOf([&] { w.form->Button1Click(); }),
              "Error in input: Approach left overbank median soil particle size (the box \"Median soil particle size "
              "(D50)\")");
    w.form->Edit("D50LEd")->setText("0.001");
    w.form->Edit("HhREd")->setText("high");
    EXPECT_EQ(errorOf([&] { w.form->Button1Click(); }),
              "Error in input: Right overbank high chord elevation at upstream side (the box \"High chord elevation at "
              "upstream side (blank: no deck)\")");
}

TEST(EngineRunWindow, ScourParameterTableShowsTheK2AndScourTypesEachMethodUses) {
    // After a run of a method that sets k2 itself (0.857) and judges the scour type by velocity,
    // the table shows that method's values, not those the project's own options would give. The
    // abutment window's four methods and the culvert window's two.
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    for (bool culvert : {false, true}) {
        ResetScourData();
        ResetScourRun();
        std::unique_ptr<TScourMainForm> form;
        if (culvert)
            form = std::make_unique<TCulvertMainForm>();
        else
            form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(culvert ? validCulvertForm() : validScourForm());
        for (int mode = 1; mode <= (culvert ? 2 : 4); ++mode) {
            SCOPED_TRACE(std::string(culvert ? "culvert " : "abutment ") + std::to_string(mode));
            if (mode == 3)
                dialogs.answerInput("0.035,0.03,0.035"); // the bridge n edits are blank
            form->RunMethod(mode);
            ASSERT_TRUE(ScourRun().ResultsValid);
            const Triple k2 = Scour().SedimentParameter;
            const BoolTriple live = Scour().ScourTypeLive;
            showAndClose(*form);
            TScourParamForm *t = ScourParamForm();
            const char *parts[] = {"", "L", "C", "R"};
            for (int i = 1; i <= 3; ++i) {
                const std::string p = parts[i];
                EXPECT_EQ(t->Edit("K1" + p + "Ed")->text().toStdString(), FloatToTextTrim(10, 3, k2[i])) << p;
                EXPECT_EQ(t->Edit("ST" + p + "Ed")->text().toStdString(), ScourTypeText(live[i])) << p;
            }
            if (mode != 1) {
                EXPECT_EQ(t->Edit("K1LEd")->text().toStdString(), "0.857");
            }
        }
    }
    EXPECT_TRUE(dialogs.scriptDone());
}
