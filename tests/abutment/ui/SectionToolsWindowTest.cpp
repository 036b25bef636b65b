// The Actual Sections page's tools as the engineer uses them: HEC-RAS imports into the grids
// (the real example project, English and metric, and a two-reach SI model), cancelled and failed
// imports that leave the section as it was, row insertion and deletion, and the flow-geometry,
// discharge-distribution, ground-elevation and upstream-section dialogs with their "Use as Input".
#include "abutment/ui/ScourMain.h"

#include "../ScourFormFixture.h"
#include "SectionImportFixture.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/FlowDepthFormU.h"
#include "abutment/ui/GroundELFormU.h"
#include "abutment/ui/UpstreamFormU.h"
#include "engineering/StringU.h"
#include "hydraulics/HecRasU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "hydraulics/ui/HECRasStationFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ComputedResults.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using platform::ScriptedDialogs;
using testsupport::sharedData;
using testsupport::testData;

namespace {

const std::string ExampleProject = "hecras/bridge-scour-example/SCOUR.PRJ";

const Rows VSection = {{"0", "10"}, {"5", "5"}, {"10", "0"}, {"15", "5"}, {"20", "10"}};

void typeVSection(Window &w) {
    typeRows(w.form->StringGrid2, VSection);
    w.setEdit("LeftAPtEd", "5");
    w.setEdit("RightAPtEd", "15");
    w.setEdit("nLAEd", "0.08");
    w.setEdit("nCAEd", "0.035");
    w.setEdit("nRAEd", "0.08");
}

void typeBridge(Window &w) {
    typeRows(w.form->StringGrid3, {{"0", "10"}, {"10", "0"}, {"30", "0"}, {"40", "10"}});
    typeRows(w.form->StringGrid4,
             {{"0", "12", "0"}, {"10", "12", "6"}, {"30", "12", "8"}, {"40", "12", "0"}});
    w.setEdit("LeftBPtEd", "10");
    w.setEdit("RightBPtEd", "30");
    w.setEdit("nLBEd", "0.05");
    w.setEdit("nCBEd", "0.03");
    w.setEdit("nRBEd", "0.05");
}

std::vector<std::string> texts(std::initializer_list<QLineEdit *> edits) {
    std::vector<std::string> out;
    for (QLineEdit *e : edits)
        out.push_back(e->text().toStdString());
    return out;
}

} // namespace

TEST(SectionImport, ExampleApproachSectionIntoTheGrid) {
    Window w;
    w.form->ClearModified();
    ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    dialogs.answerFile(sharedData(ExampleProject));
    PickerAnswer picker(1);
    w.form->Button3Click();

    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].caption, "HECRAS project file: *.prj|*.prj");
    EXPECT_EQ(picker.prompt, "Select River Station:");
    EXPECT_EQ(picker.items, (std::vector<std::string>{"10.9", "10.71", "10.55", "10.48", "10.37", "10.35",
                                                      "10.23", "10.17", "10"}));
    // River station 10.71 as the geometry file lists it.
    const Rows rows = gridRows(w.form->StringGrid2);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0.00", "24.06"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{"1215.00", "10.56"}));
    EXPECT_EQ(rows[8], (std::vector<std::string>{"1300.00", "8.11"}));
    EXPECT_EQ(rows[16], (std::vector<std::string>{"2600.00", "24.06"}));
    EXPECT_EQ(w.form->StringGrid2->CellsUtf8(0, 17), "17");
    EXPECT_EQ(texts({w.form->Edit("LeftAPtEd"), w.form->Edit("RightAPtEd"), w.form->Edit("nLAEd"),
                     w.form->Edit("nCAEd"), w.form->Edit("nRAEd")}),
              (std::vector<std::string>{"1100", "1500", "0.042", "0.032", "0.042"}));
    EXPECT_TRUE(w.form->Document().isModified());

    // The imported section reads back and computes.
    ASSERT_TRUE(w.form->ReadApproachGrid());
    EXPECT_EQ(Scour().ApproachPointCount, 17);
    EXPECT_EQ(Scour().ApproachRightBank, 1500);
}

TEST(SectionImport, ExampleBridgeWithItsDeckAndNoPickerForOneBridge) {
    Window w;
    w.form->PageControl2->setCurrentWidget(w.form->TabSheet10);
    ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    dialogs.answerFile(sharedData(ExampleProject));
    PickerAnswer picker(-1);
    w.form->Button4Click();
    EXPECT_EQ(picker.shown, 0);

    // The section that follows the bridge (10.35) and the downstream deck.
    const Rows section = gridRows(w.form->StringGrid3);
    ASSERT_EQ(section.size(), 18u);
    EXPECT_EQ(section[0], (std::vector<std::string>{"0.00", "20.28"}));
    EXPECT_EQ(section[12], (std::vector<std::string>{"1515.40", "10.36"}));
    EXPECT_EQ(section[17], (std::vector<std::string>{"2600.00", "20.28"}));
    EXPECT_EQ(texts({w.form->Edit("LeftBPtEd"), w.form->Edit("RightBPtEd"), w.form->Edit("nLBEd"),
                     w.form->Edit("nCBEd"), w.form->Edit("nRBEd")}),
              (std::vector<std::string>{"1100", "1515.4", "0.042", "0.032", "0.042"}));
    EXPECT_EQ(gridRows(w.form->StringGrid4), (Rows{{"0.00", "22.00", "0.00"},
                                                   {"865.40", "22.00", "0.00"},
                                                   {"865.40", "22.00", "18.00"},
                                                   {"1515.40", "22.00", "18.00"},
                                                   {"1515.40", "22.00", "0.00"},
                                                   {"3000.00", "22.00", "0.00"}}));
    EXPECT_EQ(w.form->PageControl2->currentWidget(), w.form->TabSheet9);

    // Waterway areas of the imported bridge at 15: the deck rests on the ground outside 865.4 to
    // 1515.4 and lies above the water, so the areas are the ground's below 15, split at 1100. The
    // right overbank holds no water under the bridge: it has no low chord.
    w.form->Flow1->trigger();
    FlowDepthForm->WSEd->setText("15");
    FlowDepthForm->Button1Click();
    EXPECT_EQ(texts({FlowDepthForm->FWLEd, FlowDepthForm->FWCEd, FlowDepthForm->FWREd}),
              (std::vector<std::string>{"234.60", "415.40", "0.00"}));
    EXPECT_EQ(texts({FlowDepthForm->FDLEd, FlowDepthForm->FDCEd, FlowDepthForm->FDREd}),
              (std::vector<std::string>{"971.59", "3163.20", "0.00"}));
    EXPECT_EQ(texts({FlowDepthForm->ChordLEd, FlowDepthForm->ChordCed, FlowDepthForm->ChordREd}),
              (std::vector<std::string>{"18.00", "18.00", ""}));
}

TEST(SectionImport, EnglishModelIntoAMetricProject) {
    Window w;
    w.form->RadioButton12->setChecked(true);
    ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    dialogs.answerFile(sharedData(ExampleProject));
    PickerAnswer picker(1);
    w.form->Button3Click();
    const Rows rows = gridRows(w.form->StringGrid2);
    ASSERT_EQ(rows.size(), 17u);
    // To the millimetre, finer than the model's 0.01 ft.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0.000", "7.333"}));   // 24.06 ft
    EXPECT_EQ(rows[1], (std::vector<std::string>{"30.480", "6.114"}));  // 100 ft, 20.06 ft
    EXPECT_EQ(rows[8], (std::vector<std::string>{"396.240", "2.472"})); // 1300 ft, 8.11 ft
    EXPECT_EQ(w.edit("LeftAPtEd"), "335.28");
    EXPECT_EQ(w.edit("RightAPtEd"), "457.2");
    EXPECT_EQ(w.edit("nCAEd"), "0.032");

    // Read back, the metric points are the file's feet again.
    ASSERT_TRUE(w.form->ReadApproachGrid());
    EXPECT_NEAR(Scour().ApproachStation[9], 1300, 0.002);
    EXPECT_NEAR(Scour().ApproachRightBank, 1500, 1e-9);
}

TEST(SectionImport, PickedItemNotStationDecidesInATwoReachModel) {
    Window w;
    w.form->RadioButton12->setChecked(true); // the model is in SI units: no conversion
    ScriptedDialogs dialogs;
    dialogs.answerFile(testData("hydraulics/Creek.prj"));
    {
        // Station 100 stands in both reaches; the fifth item is the lower reach's.
        PickerAnswer picker(4);
        w.form->Button3Click();
        EXPECT_EQ(picker.items[4], "100   Creek, Lower");
    }
    EXPECT_EQ(gridRows(w.form->StringGrid2),
              (Rows{{"0.000", "10.000"}, {"10.000", "2.000"}, {"20.000", "10.000"}}));
    EXPECT_EQ(w.edit("RightAPtEd"), "20");
    // The n entries start at 0 (0.06), at 0 again (0.04) and at 20: the left bank lies on the
    // first station, and the left overbank, of no width, takes the n in force there, 0.04 (the
    // first entry covers no width), as the channel does.
    EXPECT_EQ(w.edit("nLAEd"), "0.04");
    EXPECT_EQ(w.edit("nCAEd"), "0.04");

    dialogs.answerFile(testData("hydraulics/Creek.prj"));
    {
        PickerAnswer picker(0);
        w.form->Button4Click();
        EXPECT_EQ(picker.prompt, "Select Bridge Station:");
        EXPECT_EQ(picker.items,
                  (std::vector<std::string>{"5.5   bridge   Creek, Upper", "50   bridge   Creek, Lower"}));
    }
    EXPECT_EQ(
        gridRows(w.form->StringGrid3),
        (Rows{{"0.000", "21.000"}, {"100.000", "16.000"}, {"200.000", "16.000"}, {"300.000", "21.000"}}));
    EXPECT_EQ(gridRows(w.form->StringGrid4), (Rows{{"0.000", "22.400", "17.000"},
                                                   {"100.250", "22.400", "0.000"},
                                                   {"150.750", "22.400", "17.500"},
                                                   {"300.000", "22.400", "17.000"}}));

    // The second bridge is followed by an inline structure: its error reaches the engineer and
    // the grids keep the first bridge.
    dialogs.answerFile(testData("hydraulics/Creek.prj"));
    PickerAnswer picker(1);
    EXPECT_EQ(errorOf([&] { w.form->Button4Click(); }),
              "Can not find the downstream section of the bridge/culvert at river station 50 (line 81 of " +
                  testData("hydraulics/creek.g02") + ")");
    EXPECT_EQ(gridRows(w.form->StringGrid3).size(), 4u);
    EXPECT_EQ(gridRows(w.form->StringGrid4).size(), 4u);
}

namespace {
const std::string DecimalsProject = "hydraulics/decimals/Brook.prj";

// Imports the section of picker item Index, then computes the flow-geometry and the
// discharge-distribution dialogs on it at WSE: the first error met, or "".
std::string importAndCompute(Window &w, const std::string &project, int index, const std::string &wse) {
    ScriptedDialogs dialogs;
    dialogs.answerFile(project);
    PickerAnswer picker(index);
    return errorOf([&] {
        w.form->Button3Click();
        w.form->FlowGeometry1Click();
        FlowDepthForm->WSEd->setText(QString::fromStdString(wse));
        FlowDepthForm->Button1Click();
        FlowDepthForm->hide();
        w.form->DischargeDistribution1Click();
        DischargeForm->WSEd->setText(QString::fromStdString(wse));
        DischargeForm->QEd->setText("100");
        DischargeForm->Button1Click();
        DischargeForm->hide();
    });
}
} // namespace

TEST(SectionImport, ThreeDecimalStationsWithBanksOnTheirEndPoints) {
    // An SI model whose banks lie on the first and last of points written to the millimetre:
    // points and banks reach a metric grid alike, to the millimetre, and the section computes.
    Window w;
    w.form->RadioButton12->setChecked(true);
    EXPECT_EQ(importAndCompute(w, testData(DecimalsProject), 0, "100"), "");
    const Rows rows = gridRows(w.form->StringGrid2);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"376.889", "101.234"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"979.724", "101.995"}));
    EXPECT_EQ(texts({w.form->Edit("LeftAPtEd"), w.form->Edit("RightAPtEd")}),
              (std::vector<std::string>{"376.889", "979.724"}));
    // Water at 100 m meets the ground at 388.50 and 934.72: all of it in the channel.
    EXPECT_EQ(texts({FlowDepthForm->FWLEd, FlowDepthForm->FWCEd, FlowDepthForm->FWREd}),
              (std::vector<std::string>{"0.000", "546.218", "0.000"}));
    EXPECT_EQ(texts({DischargeForm->QLEd, DischargeForm->QCEd, DischargeForm->QREd}),
              (std::vector<std::string>{"0.000", "100.000", "0.000"}));

    // The same model into an English project: 376.889 m is 1236.5125 ft.
    Window e;
    EXPECT_EQ(importAndCompute(e, testData(DecimalsProject), 0, "330"), "");
    EXPECT_EQ(gridRows(e.form->StringGrid2)[0], (std::vector<std::string>{"1236.51", "332.13"}));
    EXPECT_EQ(texts({e.form->Edit("LeftAPtEd"), e.form->Edit("RightAPtEd")}),
              (std::vector<std::string>{"1236.51", "3214.32"}));

    // Banks on the first point and inside, n varying across the section by station.
    EXPECT_EQ(importAndCompute(w, testData(DecimalsProject), 1, "11"), "");
    EXPECT_EQ(gridRows(w.form->StringGrid2)[0], (std::vector<std::string>{"-3.125", "12.345"}));
    EXPECT_EQ(texts({w.form->Edit("LeftAPtEd"), w.form->Edit("RightAPtEd"), w.form->Edit("nLAEd"),
                     w.form->Edit("nCAEd"), w.form->Edit("nRAEd")}),
              (std::vector<std::string>{"-3.125", "150.115", "0.05", "0.05", "0.06"}));
}

TEST(SectionImport, EverySectionOfTheModelsComputesInBothUnits) {
    std::vector<std::string> projects = {testData(DecimalsProject), testData("hydraulics/Creek.prj")};
    if (testsupport::haveSharedData())
        projects.push_back(sharedData(ExampleProject));
    else
        std::cout << "shared example data not found at " << sharedData()
                  << ": its sections are not checked here\n";
    for (const std::string &project : projects)
        for (int units : {1, 2}) {
            THECRasGeometry model(project);
            model.SetTargetUnits(units);
            Window w;
            w.form->RadioButton12->setChecked(units == 2);
            for (int i = 0; i < model.RiverStations.Count(); ++i) {
                SCOPED_TRACE(project + " " + std::to_string(units) + " " + model.StationLabels()[i]);
                TVertList points;
                double left, right, nL, nC, nR;
                if (!errorOf([&] { model.ReadSectionAt(i, points, left, right, nL, nC, nR); }).empty())
                    continue; // a record the test model holds to be refused
                const std::string wse = FloatToText(10, 2, model.MinElevations.Get(i) + 1);
                EXPECT_EQ(importAndCompute(w, project, i, wse), "");
                EXPECT_GT(DischargeForm->QCEd->text().toDouble() + DischargeForm->QLEd->text().toDouble() +
                              DischargeForm->QREd->text().toDouble(),
                          0.0);
            }
        }
}

namespace {

enum class ImportKind { Approach, Bridge, Upstream };

// The controls an import fills, in the abutment or culvert window (approach, bridge) or in the
// upstream-section dialog opened from it, and how the engineer starts that import.
struct ImportTarget {
    ImportTarget(Window &w, ImportKind kind) : kind(kind), form(*w.form) {
        TScourMainForm &f = *w.form;
        if (kind == ImportKind::Approach) {
            grids = {f.StringGrid2};
            edits = {f.Edit("LeftAPtEd"), f.Edit("RightAPtEd"), f.Edit("nLAEd"), f.Edit("nCAEd"), f.Edit("nRAEd")};
        } else if (kind == ImportKind::Bridge) {
            grids = {f.StringGrid3, f.StringGrid4};
            edits = {f.Edit("LeftBPtEd"), f.Edit("RightBPtEd"), f.Edit("nLBEd"), f.Edit("nCBEd"), f.Edit("nRBEd")};
            pages = f.PageControl2;
            sectionPage = f.TabSheet9;
            deckPage = f.TabSheet10;
        } else {
            f.Button10Click();
            TUpstreamForm &u = *UpstreamForm;
            grids = {u.StringGrid3, u.StringGrid4};
            edits = {u.LeftBPtEd, u.RightBPtEd, u.nLBEd, u.nCBEd, u.nRBEd};
            pages = u.PageControl2;
            sectionPage = u.TabSheet9;
            deckPage = u.TabSheet10;
        }
    }
    // A section the engineer typed, with the deck page shown.
    void typeSection() {
        typeRows(grids[0], VSection);
        if (grids.size() > 1)
            typeRows(grids[1], {{"0", "12", "0"}, {"20", "12", "6"}});
        const char *values[] = {"5", "15", "0.08", "0.035", "0.07"};
        for (size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(values[i]);
        if (pages)
            pages->setCurrentWidget(deckPage);
    }
    void import() {
        if (kind == ImportKind::Approach)
            form.Button3Click();
        else if (kind == ImportKind::Bridge)
            form.Button4Click();
        else
            UpstreamForm->Button4Click();
    }
    // Every cell of the grids, the edits and the page shown.
    std::vector<std::string> state() const {
        std::vector<std::string> out;
        for (const platform::StringGrid *g : grids) {
            out.push_back(std::to_string(g->RowCount()));
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    out.push_back(g->CellsUtf8(c, r));
        }
        for (const QLineEdit *e : edits)
            out.push_back(e->text().toStdString());
        out.push_back(pages ? std::to_string(pages->currentIndex()) : "");
        return out;
    }
    ImportKind kind;
    TScourMainForm &form;
    std::vector<platform::StringGrid *> grids;
    std::vector<QLineEdit *> edits;
    QTabWidget *pages = nullptr;
    QWidget *sectionPage = nullptr, *deckPage = nullptr;
};

// The two-reach SI model with a bank station that is not a number in its first section.
std::string creekWithABadBank() {
    const std::string folder = testsupport::tempFolder();
    std::string geometry = testsupport::readFile(testData("hydraulics/creek.g02"));
    const std::string bank = "Bank Sta=100,200";
    geometry.replace(geometry.find(bank), bank.size(), "Bank Sta=100,2x0");
    testsupport::writeFile(folder + "creek.g02", geometry);
    for (const char *name : {"Creek.prj", "creek.p03"})
        testsupport::writeFile(folder + name, testsupport::readFile(testData("hydraulics/") + name));
    return folder + "Creek.prj";
}

} // namespace

TEST(SectionImport, CancelledOrRefusedImportsLeaveTheSectionAsItWas) {
    const std::string creek = testData("hydraulics/Creek.prj");
    const std::string missing = testData("abutment/nobridge/Missing.prj");
    const std::string noBridge = testData("abutment/nobridge/Plain.prj");
    const std::string badBank = creekWithABadBank();
    struct Case {
        const char *what;
        std::vector<ImportKind> kinds;
        std::string project; // "" cancels the file dialog
        int pick;            // picker answer (-1 cancels); no picker must show when it is -2
        std::string error;   // the start of the error raised, "" for none
    };
    const std::vector<Case> cases = {
        {"file dialog cancelled", {ImportKind::Approach, ImportKind::Bridge, ImportKind::Upstream}, "", -2, ""},
        {"picker cancelled", {ImportKind::Approach, ImportKind::Bridge, ImportKind::Upstream}, creek, -1, ""},
        {"project not found",
         {ImportKind::Approach, ImportKind::Bridge, ImportKind::Upstream},
         missing,
         -2,
         "Can not find the project file: " + missing},
        {"no bridge", {ImportKind::Bridge, ImportKind::Upstream}, noBridge, -2, "No bridge found! ("},
        {"section refused after the picker", {ImportKind::Approach}, badBank, 0, "Can not assign a double from 2x0"},
        {"bridge refused after the picker",
         {ImportKind::Bridge},
         creek,
         1,
         "Can not find the downstream section of the bridge/culvert at river station 50"},
    };
    for (bool culvert : {false, true})
        for (const Case &c : cases)
            for (ImportKind kind : c.kinds) {
                SCOPED_TRACE(std::string(culvert ? "culvert " : "abutment ") + c.what + " " +
                             std::to_string(static_cast<int>(kind)));
                Window w(culvert);
                ImportTarget target(w, kind);
                target.typeSection();
                w.form->ClearModified();
                const std::vector<std::string> before = target.state();
                ScriptedDialogs dialogs;
                if (c.project.empty())
                    dialogs.cancelFile();
                else
                    dialogs.answerFile(c.project);
                PickerAnswer picker(c.pick < 0 ? -1 : c.pick);
                const std::string error = errorOf([&] { target.import(); });
                EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
                EXPECT_EQ(error.empty(), c.error.empty()) << error;
                EXPECT_EQ(picker.shown, c.pick == -2 ? 0 : 1);
                EXPECT_TRUE(dialogs.scriptDone());
                EXPECT_EQ(target.state(), before);
                EXPECT_FALSE(w.form->Document().isModified());
            }
    if (UpstreamForm)
        UpstreamForm->hide();
}

TEST(SectionImport, ImportOverATypedSectionReplacesItWhole) {
    // Over a longer typed section, an import empties the grids first: no typed row is left below
    // the imported ones. The abutment or culvert document is marked changed.
    for (bool culvert : {false, true})
        for (ImportKind kind : {ImportKind::Approach, ImportKind::Bridge, ImportKind::Upstream}) {
            SCOPED_TRACE(std::string(culvert ? "culvert " : "abutment ") + std::to_string(static_cast<int>(kind)));
            Window w(culvert);
            w.form->RadioButton12->setChecked(true); // the model is in SI units: no conversion
            ImportTarget target(w, kind);
            target.typeSection();
            for (platform::StringGrid *g : target.grids)
                typeRows(g, Rows(9, std::vector<std::string>(static_cast<size_t>(g->ColCount() - 1), "9")));
            w.form->ClearModified();
            ScriptedDialogs dialogs;
            dialogs.answerFile(testData("hydraulics/Creek.prj"));
            PickerAnswer picker(0);
            EXPECT_EQ(errorOf([&] { target.import(); }), "");
            EXPECT_EQ(picker.shown, 1);
            for (const platform::StringGrid *g : target.grids) {
                const size_t n = gridRows(g).size();
                EXPECT_GT(n, 0u);
                for (int r = static_cast<int>(n) + 1; r <= 10; ++r)
                    EXPECT_EQ(g->Rows(r).join(""), QString::number(r)) << r;
            }
            if (kind == ImportKind::Approach) {
                // A metric project, in the abutment and the culvert window alike: to the millimetre.
                EXPECT_EQ(gridRows(target.grids[0]), (Rows{{"0.000", "20.000"},
                                                           {"50.000", "15.000"},
                                                           {"100.000", "12.000"},
                                                           {"150.000", "5.000"},
                                                           {"200.000", "12.000"},
                                                           {"250.000", "15.000"},
                                                           {"300.500", "20.000"}}));
                EXPECT_EQ(texts({target.edits[0], target.edits[1]}), (std::vector<std::string>{"100", "200"}));
            } else {
                EXPECT_EQ(target.pages->currentWidget(), target.sectionPage);
            }
            // The upstream dialog's data live only in its controls.
            EXPECT_EQ(w.form->Document().isModified(), kind != ImportKind::Upstream);
        }
    if (UpstreamForm)
        UpstreamForm->hide();
}

TEST(SectionGrids, InsertAndDeleteRowsOfTheGridShown) {
    Window w;
    typeVSection(w);
    typeBridge(w);
    w.form->ClearModified();
    w.form->StringGrid2->SetRow(2);
    w.form->Button5Click();
    EXPECT_EQ(w.form->StringGrid2->CellsUtf8(1, 1), "0");
    EXPECT_EQ(w.form->StringGrid2->CellsUtf8(1, 2), "");
    EXPECT_EQ(w.form->StringGrid2->CellsUtf8(1, 3), "5");
    EXPECT_EQ(w.form->StringGrid2->CellsUtf8(0, 3), "3");
    EXPECT_TRUE(w.form->Document().isModified());
    w.form->Button6Click();
    EXPECT_EQ(gridRows(w.form->StringGrid2).size(), 5u);

    // The bridge buttons work on the page shown.
    w.form->PageControl2->setCurrentWidget(w.form->TabSheet10);
    w.form->StringGrid4->SetRow(1);
    w.form->ClearModified();
    w.form->Button8Click();
    EXPECT_EQ(gridRows(w.form->StringGrid4).front(), (std::vector<std::string>{"10", "12", "6"}));
    EXPECT_EQ(gridRows(w.form->StringGrid3).size(), 4u);
    EXPECT_TRUE(w.form->Document().isModified());
    w.form->PageControl2->setCurrentWidget(w.form->TabSheet9);
    w.form->StringGrid3->SetRow(1);
    w.form->Button7Click();
    EXPECT_EQ(w.form->StringGrid3->CellsUtf8(1, 1), "");
    EXPECT_EQ(w.form->StringGrid3->CellsUtf8(1, 2), "0");
}

TEST(FlowGeometryDialog, ApproachDepthsAndUseAsInput) {
    Window w;
    typeVSection(w);
    w.form->FlowGeometry1->trigger();
    ASSERT_NE(FlowDepthForm, nullptr);
    TFlowDepthForm &f = *FlowDepthForm;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Flow Geometry");
    EXPECT_EQ(f.Label6->text(), "Average flow depth (ft/m):");
    EXPECT_TRUE(f.Label7->isHidden());
    EXPECT_TRUE(f.ChordCed->isHidden());
    EXPECT_TRUE(f.FWCEd->isReadOnly());

    f.WSEd->setText("8");
    f.Button1->click();
    EXPECT_EQ(texts({f.FWLEd, f.FWCEd, f.FWREd}), (std::vector<std::string>{"3.00", "10.00", "3.00"}));
    EXPECT_EQ(texts({f.FDLEd, f.FDCEd, f.FDREd}), (std::vector<std::string>{"1.50", "5.50", "1.50"}));
    w.form->ClearModified();
    f.Button3->click();
    EXPECT_EQ(
        texts({w.form->Edit("WSELAEd"), w.form->Edit("WLEd"), w.form->Edit("WCEd"), w.form->Edit("WREd"),
               w.form->Edit("d1LEd"), w.form->Edit("d1CEd"), w.form->Edit("d1REd")}),
        (std::vector<std::string>{"8", "3.00", "10.00", "3.00", "1.50", "5.50", "1.50"}));
    EXPECT_TRUE(w.form->Document().isModified());
    EXPECT_EQ(w.edit("WSELEd"), "");

    // An edited water level leaves no result of the old one, and a refused one gives none.
    f.WSEd->setText("8 ft");
    EXPECT_EQ(f.FDCEd->text(), "");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }), "Input error in water surface elevation");
    EXPECT_EQ(f.FDCEd->text(), "");

    // A grid that does not read stops the tool before the dialog.
    f.hide();
    w.form->StringGrid2->SetCells(2, 2, "five");
    EXPECT_EQ(errorOf([&] { w.form->FlowGeometry1Click(); }),
              "Error in input: Actual approach section point elevation");
    EXPECT_FALSE(f.isVisible());
}

TEST(FlowGeometryDialog, BridgeWaterwayAreasAndUseAsInput) {
    Window w;
    typeBridge(w);
    w.form->Flow1->trigger();
    TFlowDepthForm &f = *FlowDepthForm;
    EXPECT_EQ(f.Label6->text(), "Waterway area (sf/sm):");
    EXPECT_FALSE(f.Label7->isHidden());
    EXPECT_EQ(f.Label7->text(), "Low chord elevation (ft/m);");
    EXPECT_FALSE(f.ChordLEd->isHidden());

    f.WSEd->setText("9");
    f.Button1Click();
    f.Button3Click();
    EXPECT_EQ(texts({w.form->Edit("WSELEd"), w.form->Edit("WBLEd"), w.form->Edit("WBCEd"),
                     w.form->Edit("WBREd"), w.form->Edit("ALEd"), w.form->Edit("AcEd"), w.form->Edit("ArEd"),
                     w.form->Edit("HdLEd"), w.form->Edit("HdCEd"), w.form->Edit("HdREd")}),
              (std::vector<std::string>{"9", "3.75", "20.00", "4.44", "11.25", "140.00", "17.78", "4.88",
                                        "7.00", "6.23"}));
    EXPECT_EQ(w.edit("WSELAEd"), "");
}

TEST(FlowGeometryDialog, DeckShortOfTheRightBankHasOpenWaterAndNoLowChordThere) {
    // The deck ends at 25, short of the right bank (30): open water from 25 on, and the right
    // overbank, with no deck over it, shows and passes on no low chord (not 0).
    Window w;
    typeBridge(w);
    typeRows(w.form->StringGrid4, {{"0", "12", "0"}, {"10", "12", "6"}, {"25", "12", "7.5"}, {"", "", ""}});
    w.form->Flow1->trigger();
    TFlowDepthForm &f = *FlowDepthForm;
    f.WSEd->setText("9");
    f.Button1Click();
    EXPECT_EQ(
        texts({f.FWLEd, f.FWCEd, f.FWREd, f.FDLEd, f.FDCEd, f.FDREd, f.ChordLEd, f.ChordCed, f.ChordREd}),
        (std::vector<std::string>{"3.75", "20.00", "9.00", "11.25", "146.25", "40.50", "4.88", "7.00", ""}));
    f.Button3Click();
    EXPECT_EQ(texts({w.form->Edit("ArEd"), w.form->Edit("HdCEd"), w.form->Edit("HdREd")}),
              (std::vector<std::string>{"40.50", "7.00", ""}));

    w.form->GroundElevation1->trigger();
    TGroundELForm &g = *GroundELForm;
    g.StaEd->setText("35");
    g.Button1->click();
    EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), (std::vector<std::string>{"5.00", "", ""}));
    g.Button2->click();
}

namespace {

// After "Use as Input" of the bridge's waterway at Level: discharges of 2 ft/s through each part's
// waterway (the approach carrying 100 cfs more in each part), the upstream side half a foot higher with the
// downstream chords (blank where they are blank, the high chords 5 above) over the lowest ground
// of each part, the abutments at the water's edge, and every method run. Returns the first refusal, empty
// when all four ran.
std::string useAsInputAndRun(Window &w, double Level, const std::string &What) {
    w.form->Flow1->trigger();
    TFlowDepthForm &f = *FlowDepthForm;
    f.WSEd->setText(QString::fromStdString(FloatToTextTrim(12, 2, Level)));
    f.Button1Click();
    f.Button3Click();
    f.hide();
    if (std::stod(w.edit("WBCEd")) <= 0.0001)
        return "no water in the channel"; // nothing to run at this level
    const std::array<double, 4> lowest = lowestBridgeGround(w);
    const char *parts[4] = {nullptr, "L", "C", "R"};
    const char *areas[4] = {nullptr, "ALEd", "AcEd", "ArEd"};
    for (int i = 1; i <= 3; ++i) {
        auto name = [&](const char *prefix, const char *suffix = "Ed") {
            return std::string(prefix) + parts[i] + suffix;
        };
        const double q = 2 * std::stod(w.edit(areas[i]));
        w.setEdit(name("Q2h").c_str(), FloatToTextTrim(12, 2, q).c_str());
        w.setEdit(name("Q").c_str(), FloatToTextTrim(12, 2, q + 100).c_str());
        const std::string chord = w.edit(name("Hd").c_str());
        w.setEdit(name("Hc").c_str(), chord.c_str());
        const std::string high = chord.empty() ? "" : FloatToTextTrim(12, 2, std::stod(chord) + 5);
        w.setEdit(name("Hh").c_str(), high.c_str());
        const double bed = lowest[static_cast<size_t>(i)] < 1e19 ? lowest[static_cast<size_t>(i)] : lowest[2];
        w.setEdit(name("Ub").c_str(), FloatToTextTrim(12, 2, bed).c_str());
    }
    w.setEdit("WSELUEd", FloatToTextTrim(12, 2, Level + 0.5).c_str());
    // Each abutment at the water's edge of its overbank.
    w.setEdit("SetbackLEd", w.edit("WBLEd").c_str());
    w.setEdit("SetbackREd", w.edit("WBREd").c_str());
    for (int mode = 1; mode <= 4; ++mode) {
        const std::string message = errorOf([&] { w.form->RunMethod(mode); });
        if (!message.empty())
            return What + " method " + std::to_string(mode) + ": " + message;
        EXPECT_TRUE(ScourRun().ResultsValid) << What << " method " << mode;
    }
    return "";
}

std::string reportLineOf(const TScourMainForm &form, const std::string &label) {
    for (const std::string &line : form.Memo1->lines())
        if (line.size() > 5 && line.compare(5, label.size(), label) == 0)
            return line.substr(5);
    return "no line " + label;
}

} // namespace

TEST(FlowGeometryDialog, UseAsInputOfADeckShortOfTheSectionRunsEveryMethod) {
    // The deck ends at 25, short of the right bank (30): the right overbank has no low chord, which
    // the run takes as no deck over it, at both faces.
    platform::ScriptedDialogs dialogs;
    Window w;
    w.form->SetFormTexts(validScourForm());
    typeBridge(w);
    typeRows(w.form->StringGrid4, {{"0", "12", "0"}, {"10", "12", "6"}, {"25", "12", "7.5"}, {"", "", ""}});
    EXPECT_EQ(useAsInputAndRun(w, 9, "short deck"), "");
    EXPECT_EQ(w.edit("HdREd"), "");
    EXPECT_EQ(decks(Scour().LowChordDown), (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(decks(Scour().LowChordUp), (std::array<bool, 4>{false, true, true, false}));
    // Water at 9.5 upstream stands above the channel's low chord (7): pressure flow there only.
    EXPECT_EQ(ScourRun().PressureFlow, (BoolTriple{false, true, true, false}));
    const std::string echo = reportLineOf(*w.form, "Low chord elevation downstream side");
    EXPECT_EQ(echo.substr(echo.size() - 15), PadLeft("no deck", 15)) << echo;
}

TEST(FlowGeometryDialog, UseAsInputOfADryOverbankAndOfAPartlyCoveredOneRunsEveryMethod) {
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true; // warnings after a run
    Window w;
    w.form->SetFormTexts(validScourForm());
    // A channel 15.4 wide between walls under a deck whose low chord (14.98) lies below the left
    // overbank's ground (15): at 24 the left overbank holds no water under the bridge and gets no
    // chord, so no deck, even on its own ground as its bed.
    typeRows(w.form->StringGrid3,
             {{"0", "15"}, {"30", "15"}, {"30", "0"}, {"45.4", "0"}, {"45.4", "15"}, {"80", "15"}});
    typeRows(w.form->StringGrid4,
             {{"0", "30", "14.98"}, {"30", "30", "14.98"}, {"45.4", "30", "20"}, {"80", "30", "20"}});
    w.setEdit("LeftBPtEd", "30");
    w.setEdit("RightBPtEd", "45.4");
    for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
        w.setEdit(n, "0.04");
    EXPECT_EQ(useAsInputAndRun(w, 24, "dry left overbank"), "");
    EXPECT_EQ(w.edit("HdLEd"), "");
    w.setEdit("UbLEd", "15");
    for (int mode = 1; mode <= 4; ++mode)
        EXPECT_EQ(errorOf([&] { w.form->RunMethod(mode); }), "") << mode;
    EXPECT_FALSE(ScourRun().PressureFlow[1]);

    // Flat ground at 10 under a deck whose low chord is 25 up to station 20 and 18 beyond, water at
    // 20: a third of the left overbank's water is under the submerged deck. The part takes the chord
    // where that water comes nearest the middle of its water, its pressure flow weighted by the
    // covered share of its flow, and the report says how much is covered and the weight.
    typeRows(w.form->StringGrid3,
             {{"0", "10"}, {"30", "10"}, {"60", "10"}, {"90", "10"}, {"", ""}, {"", ""}});
    typeRows(w.form->StringGrid4,
             {{"0", "30", "25"}, {"20", "30", "25"}, {"20", "30", "18"}, {"90", "30", "18"}});
    w.setEdit("LeftBPtEd", "30");
    w.setEdit("RightBPtEd", "60");
    EXPECT_EQ(useAsInputAndRun(w, 20, "a third of the left overbank covered"), "");
    EXPECT_EQ(w.edit("HdLEd"), "18.00");
    EXPECT_TRUE(ScourRun().PressureFlow[1]);
    EXPECT_EQ(reportLineOf(*w.form, "Deck over"),
              "Deck over 33.3% of the left overbank's water, 28.6% of its flow: pressure flow weighted 0.616");
}

TEST(FlowGeometryDialog, UseAsInputOfEveryBridgeOfARealModelRunsEveryMethod) {
    // The Patuxent River model: decks shorter than their sections, decks on the ground beyond the
    // opening. Each bridge at a level 5 ft over its lowest ground and at one above its deck, as
    // imported and without a deck over its right overbank.
    platform::ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    const std::string project = sharedData("hecras/patuxent-river/PatuxentRiver.prj");
    THECRasGeometry model(project);
    const int bridges = model.BridgeStations.Count();
    ASSERT_EQ(bridges, 16);
    Window w;
    w.form->SetFormTexts(validScourForm());
    int ran = 0;
    for (int b = 0; b < bridges; ++b) {
        dialogs.answerFile(project);
        PickerAnswer picker(b);
        w.form->Button4Click();
        for (const double level : bridgeLevels(w)) {
            const std::string what = "bridge " + std::to_string(b + 1) + " at " + std::to_string(level);
            const std::string message = useAsInputAndRun(w, level, what);
            if (message == "no water in the channel")
                continue;
            EXPECT_EQ(message, "") << what;
            ++ran;
            // The same bridge without a deck over its right overbank runs too.
            for (const char *edit : {"HdREd", "HcREd", "HhREd"})
                w.setEdit(edit, "");
            for (int mode = 1; mode <= 4; ++mode)
                EXPECT_EQ(errorOf([&] { w.form->RunMethod(mode); }), "") << what << " without a right deck";
            EXPECT_FALSE(ScourRun().PressureFlow[3]) << what;
        }
    }
    EXPECT_EQ(ran, 32);
}

TEST(FlowGeometryDialog, UseAsInputGoesToTheWindowThatOpenedItLast) {
    // Opened last from the culvert window's Tools menu, the dialogs fill the culvert window.
    Window abutment;
    typeVSection(abutment);
    abutment.form->FlowGeometry1Click();
    abutment.form->DischargeDistribution1Click();
    auto culvert = std::make_unique<Window>(true);
    typeVSection(*culvert);
    culvert->form->FlowGeometry1Click();
    FlowDepthForm->WSEd->setText("5");
    FlowDepthForm->Button1Click();
    FlowDepthForm->Button3Click();
    EXPECT_EQ(culvert->edit("WCEd"), "10.00");
    EXPECT_EQ(culvert->edit("d1LEd"), "0.0");
    EXPECT_EQ(abutment.edit("WCEd"), "");

    culvert->form->DischargeDistribution1Click();
    DischargeForm->WSEd->setText("5");
    DischargeForm->QEd->setText("100");
    DischargeForm->Button1Click();
    DischargeForm->Button3Click();
    EXPECT_EQ(culvert->edit("QCEd"), "100.00");
    EXPECT_EQ(abutment.edit("QCEd"), "");

    // Once that window is gone there is nothing to fill, and nothing else is touched.
    culvert.reset();
    EXPECT_EQ(errorOf([] { FlowDepthForm->Button3Click(); }), scourui::WindowGoneText);
    EXPECT_EQ(errorOf([] { DischargeForm->Button3Click(); }), scourui::WindowGoneText);
    EXPECT_EQ(abutment.edit("WCEd"), "");
    EXPECT_EQ(abutment.edit("QCEd"), "");
}

TEST(DischargeDialog, SplitsTheDischargeAndUsesItAsInput) {
    Window w;
    typeVSection(w);
    w.form->DischargeDistribution1->trigger();
    ASSERT_NE(DischargeForm, nullptr);
    TDischargeForm &f = *DischargeForm;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Discharge Distribution");
    EXPECT_EQ(f.Label7->text(), "Estimate energy slope:");

    // Conveyances of 4.5 sf over 4.24 ft (n 0.08) on either side and 55 sf over 14.14 ft
    // (n 0.035) in the channel share 1000 cfs.
    f.WSEd->setText("8");
    f.QEd->setText("1000");
    f.Button1->click();
    EXPECT_EQ(texts({f.QLEd, f.QCEd, f.QREd, f.EsEd}),
              (std::vector<std::string>{"14.61", "970.77", "14.61", "0.02826"}));
    f.Button3->click();
    EXPECT_EQ(texts({w.form->Edit("QLEd"), w.form->Edit("QCEd"), w.form->Edit("QREd")}),
              (std::vector<std::string>{"14.61", "970.77", "14.61"}));

    // Water at or below the thalweg has no flow area: a discharge is refused, none splits into
    // nothing; no result of another water level is left standing.
    const std::string dry = "The water surface elevation lies at or below the lowest point of the section: "
                            "no flow area can carry the discharge";
    for (const char *wse : {"0", "-3"}) {
        f.WSEd->setText(wse);
        EXPECT_EQ(errorOf([&] { f.Button1Click(); }), dry) << wse;
        EXPECT_EQ(f.QCEd->text(), "");
    }
    f.QEd->setText("0");
    f.Button1Click();
    EXPECT_EQ(texts({f.QLEd, f.QCEd, f.QREd, f.EsEd}),
              (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00000"}));

    f.QEd->setText("");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }), "Error input: Total discharge");
    f.QEd->setText("-10");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }), "Error input: Total discharge (may not be negative)");
    f.WSEd->setText("high");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }), "Error input: Water surface elevation");
    EXPECT_EQ(f.QCEd->text(), "");
}

TEST(DischargeDialog, MetricDischargesToTheThousandthAgreeWithEnglish) {
    // The V section in feet and in metres; 300 cfs (8.496 m3/s) at 8 ft leaves each overbank
    // 4.38 cfs, 0.124 m3/s: to 0.01 m3/s it would reach the run 3 % short (0.12 m3/s).
    struct Project {
        bool metric;
        const char *wse, *q;
        std::vector<std::string> shown;
    } projects[] = {{false, "8", "300", {"4.38", "291.23", "4.38", "0.00254"}},
                    {true, "2.4384", "8.496", {"0.124", "8.248", "0.124", "0.00254"}}};
    Triple english{};
    for (const Project &p : projects) {
        SCOPED_TRACE(p.metric ? "metric" : "English");
        Window w;
        ScourFormTexts form = validScourForm();
        form.MetricUnits = p.metric;
        w.form->SetFormTexts(form);
        const double f = p.metric ? 0.3048 : 1.0;
        Rows points;
        for (const std::vector<std::string> &point : VSection)
            points.push_back({FloatToTextTrim(10, 4, std::stod(point[0]) * f),
                              FloatToTextTrim(10, 4, std::stod(point[1]) * f)});
        typeRows(w.form->StringGrid2, points);
        w.setEdit("LeftAPtEd", FloatToTextTrim(10, 4, 5 * f).c_str());
        w.setEdit("RightAPtEd", FloatToTextTrim(10, 4, 15 * f).c_str());
        w.setEdit("nLAEd", "0.08");
        w.setEdit("nCAEd", "0.035");
        w.setEdit("nRAEd", "0.08");
        w.setEdit("WSELAEd", p.wse);
        w.form->DischargeDistribution1Click();
        TDischargeForm &d = *DischargeForm;
        d.WSEd->setText(p.wse);
        d.QEd->setText(p.q);
        d.Button1Click();
        EXPECT_EQ(texts({d.QLEd, d.QCEd, d.QREd, d.EsEd}), p.shown);
        // Handed over as shown, and the run reads them so.
        d.Button3Click();
        d.hide();
        const std::vector<std::string> given = {p.shown[0], p.shown[1], p.shown[2]};
        EXPECT_EQ(texts({w.form->Edit("QLEd"), w.form->Edit("QCEd"), w.form->Edit("QREd")}), given);
        // The same water passes under the bridge.
        w.setEdit("Q2hLEd", given[0].c_str());
        w.setEdit("Q2hCEd", given[1].c_str());
        w.setEdit("Q2hREd", given[2].c_str());
        platform::ScriptedDialogs dialogs;
        dialogs.autoOk = true;
        ASSERT_EQ(errorOf([&] { w.form->RunMethod(1); }), "");
        const Triple q = Scour().ApproachQ; // cfs, as the methods take it
        if (!p.metric) {
            english = q;
            continue;
        }
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(q[i], english[i], 0.01 * english[i]) << i;
    }
}

TEST(GroundElevationDialog, ElevationsAtAStation) {
    Window w;
    typeBridge(w);
    w.form->GroundElevation1->trigger();
    ASSERT_NE(GroundELForm, nullptr);
    TGroundELForm &f = *GroundELForm;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Ground Elevation");
    EXPECT_EQ(f.Label3->text(), "Deck high chord EL. (ft/m):");
    f.StaEd->setText("5");
    f.Button1->click();
    // The low chord (3 at station 5) lies below the ground there: the line the waterway takes
    // is the ground.
    EXPECT_EQ(texts({f.GELEd, f.HELEd, f.LELEd}), (std::vector<std::string>{"5.00", "12.00", "5.00"}));
    f.StaEd->setText("");
    EXPECT_EQ(errorOf([&] { f.Button1Click(); }), "Input error in station of ground point");
    f.Button2->click();
    EXPECT_FALSE(f.isVisible());
}

TEST(UpstreamDialog, ImportsTheUpstreamDeckAndSectionAndComputes) {
    Window w;
    w.form->Button10->click();
    ASSERT_NE(UpstreamForm, nullptr);
    TUpstreamForm &f = *UpstreamForm;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Bridge Upstream Section");
    EXPECT_EQ(f.StringGrid4->Rows(0), (QStringList{"Point#", "Station", "Hi EL", "Low EL"}));
    EXPECT_EQ(f.StringGrid3->CellsUtf8(0, 500), "500");

    ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    dialogs.answerFile(sharedData(ExampleProject));
    f.PageControl2->setCurrentWidget(f.TabSheet10);
    f.Button4->click();
    // The section just upstream of the bridge (10.37) and the upstream deck.
    const Rows section = gridRows(f.StringGrid3);
    ASSERT_EQ(section.size(), 18u);
    EXPECT_EQ(section[0], (std::vector<std::string>{"0.00", "20.42"}));
    EXPECT_EQ(section[12], (std::vector<std::string>{"1515.40", "10.55"}));
    EXPECT_EQ(texts({f.LeftBPtEd, f.RightBPtEd, f.nLBEd, f.nCBEd, f.nRBEd}),
              (std::vector<std::string>{"1100", "1515.4", "0.042", "0.032", "0.042"}));
    EXPECT_EQ(gridRows(f.StringGrid4).size(), 6u);
    EXPECT_EQ(gridRows(f.StringGrid4)[2], (std::vector<std::string>{"865.40", "22.00", "18.00"}));
    EXPECT_EQ(f.PageControl2->currentWidget(), f.TabSheet9);

    // At 1300 the ground is the point 4.47; the low chord is 18 over the opening. At 100 the
    // low chord, 0 in the file under the embankment, is the ground the deck rests on.
    f.StaEd->setText("1300");
    f.Button2->click();
    EXPECT_EQ(texts({f.GELEd, f.HELEd, f.LELEd}), (std::vector<std::string>{"4.47", "22.00", "18.00"}));
    f.StaEd->setText("100");
    f.Button2Click();
    EXPECT_EQ(texts({f.GELEd, f.HELEd, f.LELEd}), (std::vector<std::string>{"16.42", "22.00", "16.42"}));

    // Rows are inserted in the grid of the page shown.
    f.PageControl2->setCurrentWidget(f.TabSheet10);
    f.StringGrid4->SetRow(1);
    f.Button7->click();
    EXPECT_EQ(f.StringGrid4->CellsUtf8(1, 1), "");
    EXPECT_EQ(f.StringGrid4->CellsUtf8(1, 2), "0.00");
    EXPECT_EQ(f.StringGrid3->CellsUtf8(1, 1), "0.00");
    f.Button8Click();
    EXPECT_EQ(f.StringGrid4->CellsUtf8(1, 1), "0.00");

    f.BitBtn1->click();
    ASSERT_FALSE(dialogs.messages().empty());
    const std::string help = dialogs.messages().back();
    EXPECT_EQ(help.substr(help.size() - 15), "help/H4608.html");
}

TEST(SectionImport, ACulvertRecordIsImportedWithWhatIsNotRead) {
    // A culvert between two sections; the section after it holds 0.05 and 0.06 in its left
    // overbank. Imported into the culvert window, the engineer is told both, in one message.
    auto section = [](const char *station, const char *manning, const char *entries) {
        return std::vector<std::string>{std::string("Type RM Length L Ch R = 1 ,") + station + " ,0,0,0",
                                        "#Sta/Elev= 4",
                                        "       0      20     100      10     200      10     300      20",
                                        manning,
                                        entries,
                                        "Bank Sta=100,200"};
    };
    std::vector<std::string> lines = section(
        "9", "#Mann= 3 , 0 , 0 ", "       0     .05       0     100    .035       0     200     .06       0");
    lines.insert(lines.end(), {"Type RM Length L Ch R = 2 ,8 ,,,", "Bridge Culvert-1,0,-1,-1, 0",
                               "Deck Dist Width WeirC Skew NumUp NumDn", "10,50,2.6,0, 2, 2",
                               "       0     300", "      25      25", "      10      10", "       0     300",
                               "      25      25", "      10      10"});
    const std::vector<std::string> after = section(
        "7", "#Mann= 4 ,-1 , 0 ",
        "       0     .05       0      50     .06       0     100    .035       0\n     200     .06       0");
    lines.insert(lines.end(), after.begin(), after.end());
    ScriptedDialogs dialogs;
    Window w(true);
    dialogs.answerFile(testsupport::writeHecRasModel(testsupport::tempFolder(), lines));
    w.form->Button4Click(); // one record: no picker
    EXPECT_EQ(gridRows(w.form->StringGrid4).size(), 2u);
    EXPECT_EQ(w.edit("nLBEd"), "0.05");
    EXPECT_EQ(
        dialogs.messages(),
        (std::vector<std::string>{
            "The record at river station 8 is a culvert: its barrels are not read. The deck imported is "
            "the road over them, which leaves no opening where its low chord lies on the ground; give "
            "the opening under it from the culvert's own span and crown before running a method.\n\n"
            "The left overbank of the section at river station 7 holds several Manning n values: 0.05 "
            "over 50 ft, 0.06 over 50 ft. The import takes 0.05, the n at the start of the part: type "
            "the n that stands for the whole part."}));
}

TEST(UpstreamDialog, OpenedFromAMetricProjectImportsInMetres) {
    Window w;
    w.form->RadioButton12->setChecked(true);
    w.form->Button10Click();
    ScriptedDialogs dialogs;
    SKIP_WITHOUT_SHARED_DATA();
    dialogs.answerFile(sharedData(ExampleProject));
    UpstreamForm->Button4Click();
    EXPECT_EQ(gridRows(UpstreamForm->StringGrid3)[0],
              (std::vector<std::string>{"0.000", "6.224"})); // 20.42 ft
    EXPECT_EQ(UpstreamForm->RightBPtEd->text(), "461.894");  // 1515.4 ft, as the points
    // The dialog's elevations at a station, to the millimetre too.
    UpstreamForm->StaEd->setText("0");
    UpstreamForm->Button2Click();
    EXPECT_EQ(UpstreamForm->GELEd->text(), "6.224");
    UpstreamForm->hide();
}

namespace {

// The Tools... menus come up where the mouse went down, whichever mouse button it was; Space on
// the button opens the menu under it.
TEST(SectionTools, ToolsMenusPopUpWhereTheMouseWentDown) {
    Window w;
    w.form->show();
    w.form->PageControl1->setCurrentWidget(w.form->TabSheet8);
    QApplication::processEvents();
    struct Case {
        QPushButton *button;
        QMenu *menu;
        Qt::MouseButton mouse;
        QPoint at;
    };
    const Case cases[] = {
        {w.form->Button12, w.form->PopupMenu2, Qt::LeftButton, {5, 4}},
        {w.form->Button12, w.form->PopupMenu2, Qt::RightButton, {30, 10}},
        {w.form->Button9, w.form->PopupMenu3, Qt::MiddleButton, {12, 6}},
        {w.form->Button9, w.form->PopupMenu3, Qt::RightButton, {2, 2}},
    };
    for (const Case &c : cases) {
        QTest::mousePress(c.button, c.mouse, {}, c.at);
        EXPECT_TRUE(c.menu->isVisible()) << c.button->objectName().toStdString();
        const QPoint point = c.button->mapToGlobal(c.at);
        // At the point: to its right, or across it where the screen ends; below it, or above it.
        EXPECT_TRUE(c.menu->x() == point.x() ||
                    (c.menu->x() < point.x() && c.menu->geometry().right() > point.x()))
            << c.menu->x() << " " << point.x();
        EXPECT_TRUE(c.menu->y() == point.y() || c.menu->geometry().bottom() < point.y()) << c.menu->y();
        c.menu->hide();
        QTest::mouseRelease(c.button, c.mouse, {}, c.at);
    }
    EXPECT_EQ(w.form->PopupMenu2->actions().size(), 3);
    QTest::keyClick(w.form->Button9, Qt::Key_Space);
    EXPECT_TRUE(w.form->PopupMenu3->isVisible());
    w.form->PopupMenu3->hide();
    w.form->hide();
}

// The unit choice asks before the numbers typed (the grids' too) are read in the other units;
// Cancel keeps English, and a file that is opened sets its units without a question.
TEST(SectionTools, UnitSwitchWithSectionPointsAsksFirst) {
    for (bool culvert : {false, true}) {
        Window w(culvert);
        ScriptedDialogs dialogs;
        w.form->RadioButton12->click(); // nothing typed yet
        w.form->RadioButton11->click();
        EXPECT_TRUE(dialogs.prompts().empty());
        w.form->StringGrid3->SetCells(2, 4, "97.5");
        dialogs.answer(platform::MsgResult::Cancel);
        QTest::mouseClick(w.form->RadioButton12, Qt::LeftButton);
        EXPECT_TRUE(w.form->RadioButton11->isChecked());
        ASSERT_EQ(dialogs.prompts().size(), 1u);
        EXPECT_EQ(dialogs.prompts()[0].text,
                  "The values typed in this window are not converted: they will be read "
                  "as Metric SI Units.\n\nSwitch to Metric SI Units?");
        EXPECT_EQ(dialogs.prompts()[0].buttons, platform::MsgButtons::OkCancel);

        ScourFormTexts metric = w.form->FormTexts();
        metric.MetricUnits = true;
        w.form->SetFormTexts(metric);
        EXPECT_TRUE(w.form->RadioButton12->isChecked());
        EXPECT_EQ(dialogs.prompts().size(), 1u);
        EXPECT_TRUE(dialogs.scriptDone());
    }
    // A layered soil text alone holds typed numbers too.
    for (bool culvert : {false, true}) {
        Window w(culvert);
        ScriptedDialogs dialogs;
        w.form->Edit("D50BCEd")->setText("3*0.0006+0.002");
        dialogs.answer(platform::MsgResult::Cancel);
        QTest::mouseClick(w.form->RadioButton12, Qt::LeftButton);
        EXPECT_TRUE(w.form->RadioButton11->isChecked());
        EXPECT_EQ(dialogs.prompts().size(), 1u);
    }
}

} // namespace

TEST(ReusedDialogs, ResultsBelongToTheSectionModeAndLevelTheyWereComputedFor) {
    // The approach computed, then the bridge section's dialog opened: the approach depths are
    // gone, and "Use as Input" leaves the bridge's typed areas as they are until the bridge's own
    // waterway is computed. The same the other way round, and after an edited water level.
    Window w;
    typeVSection(w);
    typeBridge(w);
    for (const char *name : {"WBCEd", "AcEd", "WCEd", "d1CEd"})
        w.setEdit(name, "77");
    TFlowDepthForm *f = nullptr;
    w.form->FlowGeometry1Click();
    f = FlowDepthForm;
    f->WSEd->setText("8");
    f->Button1Click();
    EXPECT_EQ(f->FDCEd->text(), "5.50");
    w.form->Flow1Click();
    EXPECT_EQ(texts({f->FWLEd, f->FWCEd, f->FWREd, f->FDLEd, f->FDCEd, f->FDREd}),
              std::vector<std::string>(6, ""));
    EXPECT_EQ(errorOf([&] { f->Button3Click(); }), scourui::NothingComputedText);
    EXPECT_EQ(texts({w.form->Edit("WBCEd"), w.form->Edit("AcEd"), w.form->Edit("WSELEd")}),
              (std::vector<std::string>{"77", "77", ""}));
    f->Button1Click();
    f->Button3Click();
    EXPECT_EQ(texts({w.form->Edit("WBCEd"), w.form->Edit("AcEd"), w.form->Edit("WSELEd")}),
              (std::vector<std::string>{"20.00", "140.00", "8"}));

    w.form->FlowGeometry1Click();
    EXPECT_EQ(errorOf([&] { f->Button3Click(); }), scourui::NothingComputedText);
    EXPECT_EQ(texts({w.form->Edit("WCEd"), w.form->Edit("d1CEd")}), (std::vector<std::string>{"77", "77"}));
    f->Button1Click();
    f->WSEd->setText("9");
    EXPECT_EQ(errorOf([&] { f->Button3Click(); }), scourui::NothingComputedText);
    EXPECT_EQ(texts({w.form->Edit("WCEd"), w.form->Edit("d1CEd")}), (std::vector<std::string>{"77", "77"}));
    f->Button1Click();
    f->Button3Click();
    EXPECT_EQ(texts({w.form->Edit("WCEd"), w.form->Edit("d1CEd")}),
              (std::vector<std::string>{"10.00", "6.50"}));

    // Feet are not handed to a project turned metric since they were computed.
    f->Button1Click();
    w.form->RadioButton12->setChecked(true);
    w.setEdit("WCEd", "77");
    EXPECT_EQ(errorOf([&] { f->Button3Click(); }), UnitsChangedText);
    EXPECT_EQ(w.edit("WCEd"), "77");
    EXPECT_EQ(f->FWCEd->text(), "");
    w.form->RadioButton11->setChecked(true);
    f->hide();

    // The discharge split of the abutment window's approach is not handed to the culvert window.
    w.form->DischargeDistribution1Click();
    TDischargeForm &d = *DischargeForm;
    d.WSEd->setText("8");
    d.QEd->setText("1000");
    d.Button1Click();
    EXPECT_EQ(d.QCEd->text(), "970.77");
    Window culvert(true);
    typeVSection(culvert);
    culvert.setEdit("QCEd", "55");
    culvert.form->DischargeDistribution1Click();
    EXPECT_EQ(texts({d.QLEd, d.QCEd, d.QREd, d.EsEd}), std::vector<std::string>(4, ""));
    EXPECT_EQ(errorOf([&] { d.Button3Click(); }), scourui::NothingComputedText);
    EXPECT_EQ(culvert.edit("QCEd"), "55");
    d.QEd->setText("100");
    d.Button1Click();
    d.QEd->setText("200");
    EXPECT_EQ(errorOf([&] { d.Button3Click(); }), scourui::NothingComputedText);
    EXPECT_EQ(culvert.edit("QCEd"), "55");
    d.Button1Click();
    culvert.form->RadioButton12->setChecked(true);
    EXPECT_EQ(errorOf([&] { d.Button3Click(); }), UnitsChangedText);
    EXPECT_EQ(culvert.edit("QCEd"), "55");
    EXPECT_EQ(d.QCEd->text(), "");
    culvert.form->RadioButton11->setChecked(true);
    d.hide();

    // The ground elevations of one opening do not stand beside the next one's section or a new
    // station.
    w.form->GroundElevation1Click();
    TGroundELForm &g = *GroundELForm;
    g.StaEd->setText("20");
    g.Button1Click();
    EXPECT_EQ(g.GELEd->text(), "0.00");
    g.StaEd->setText("25");
    EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), std::vector<std::string>(3, ""));
    g.Button1Click();
    culvert.form->GroundElevation1Click();
    EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), std::vector<std::string>(3, ""));
    g.hide();

    // The upstream section's elevations go with its station, grids and opening.
    w.form->Button10Click();
    TUpstreamForm &u = *UpstreamForm;
    typeRows(u.StringGrid3, VSection);
    typeRows(u.StringGrid4, {{"0", "12", "6"}, {"20", "12", "6"}});
    u.StaEd->setText("10");
    u.Button2Click();
    EXPECT_EQ(u.GELEd->text(), "0.00");
    u.StaEd->setText("5");
    EXPECT_EQ(texts({u.GELEd, u.HELEd, u.LELEd}), std::vector<std::string>(3, ""));
    u.Button2Click();
    EXPECT_EQ(u.GELEd->text(), "5.00");
    culvert.form->Button10Click();
    EXPECT_EQ(texts({u.GELEd, u.HELEd, u.LELEd}), std::vector<std::string>(3, ""));
    u.hide();
}

TEST(ReusedDialogs, ComputeReadsTheSectionAsShownAndUseAsInputRefusesAnEditedOne) {
    // The dialogs stay open beside the window: a section edited, or another window's section read
    // by another tool, after they opened is what Compute must see, and results computed before an
    // edit are not handed over.
    Window w;
    typeVSection(w);
    typeBridge(w);
    w.form->FlowGeometry1Click();
    TFlowDepthForm &f = *FlowDepthForm;
    f.WSEd->setText("8");
    f.Button1Click();
    EXPECT_EQ(f.FDCEd->text(), "5.50");
    w.setEdit("d1CEd", "77");
    w.form->StringGrid2->SetCells(2, 3, "-2");
    EXPECT_EQ(errorOf([&] { f.Button3Click(); }), SectionChangedText);
    EXPECT_EQ(w.edit("d1CEd"), "77");
    EXPECT_EQ(f.FDCEd->text(), "");
    f.Button1Click();
    EXPECT_EQ(f.FDCEd->text(), "6.50");
    f.Button3Click();
    EXPECT_EQ(w.edit("d1CEd"), "6.50");

    // The bridge's waterway, computed after the culvert window's ground-elevation dialog has read
    // another bridge section, is still this window's.
    w.form->Flow1Click();
    f.Button1Click();
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"20.00", "140.00"}));
    Window culvert(true);
    typeBridge(culvert);
    culvert.form->StringGrid3->SetCells(1, 3, "20");
    culvert.form->GroundElevation1Click();
    f.Button1Click();
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"20.00", "140.00"}));
    f.hide();

    // The ground elevation at a station of the bridge section edited while the dialog is open.
    TGroundELForm &g = *GroundELForm;
    w.form->GroundElevation1Click();
    g.StaEd->setText("20");
    g.Button1Click();
    EXPECT_EQ(g.GELEd->text(), "0.00");
    w.form->StringGrid3->SetCells(2, 3, "-4");
    g.Button1Click();
    EXPECT_EQ(g.GELEd->text(), "-2.00");
    g.hide();

    // The discharge split of an approach whose n values were edited after it was computed.
    w.form->DischargeDistribution1Click();
    TDischargeForm &d = *DischargeForm;
    d.WSEd->setText("8");
    d.QEd->setText("1000");
    d.Button1Click();
    const std::string before = d.QCEd->text().toStdString();
    w.setEdit("QCEd", "55");
    w.setEdit("nCAEd", "0.02");
    EXPECT_EQ(errorOf([&] { d.Button3Click(); }), SectionChangedText);
    EXPECT_EQ(w.edit("QCEd"), "55");
    d.Button1Click();
    EXPECT_NE(d.QCEd->text().toStdString(), before);
    d.Button3Click();
    EXPECT_EQ(w.edit("QCEd"), d.QCEd->text().toStdString());
    d.hide();
}
