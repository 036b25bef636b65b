// The section tools' dialogs left open beside their window (abutment or culvert) while the
// engineer changes it: each dialog's results either go at once (with a line saying why) or are
// what a fresh Compute gives, for every kind of change (a point, the deck, a bank, an n value, the
// units, a new, opened or imported project, an unrelated field, another dialog's hand-over, the
// other window that shares the module data); "Use as Input" with nothing computed, after Compute
// and after its window was closed; and the ground elevations of a section with too few points.
#include "abutment/ui/ScourMain.h"

#include "../CulvertFormFixture.h"
#include "../ScourFormFixture.h"
#include "SectionImportFixture.h"

#include "abutment/ui/FlowDepthFormU.h"
#include "abutment/ui/GroundELFormU.h"
#include "abutment/ui/UpstreamFormU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ComputedResults.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::ScriptedDialogs;
using scourui::NothingComputedText;
using scourui::WindowGoneText;
using testsupport::sharedData;

namespace {

const Rows VSection = {{"0", "10"}, {"5", "5"}, {"10", "0"}, {"15", "5"}, {"20", "10"}};

void typeSections(Window &w) {
    typeRows(w.form->StringGrid2, VSection);
    typeRows(w.form->StringGrid3, {{"0", "10"}, {"10", "0"}, {"30", "0"}, {"40", "10"}});
    typeRows(w.form->StringGrid4, {{"0", "12", "0"}, {"10", "12", "6"}, {"30", "12", "8"}, {"40", "12", "0"}});
    const std::pair<const char *, const char *> edits[] = {
        {"LeftAPtEd", "5"},  {"RightAPtEd", "15"}, {"nLAEd", "0.08"}, {"nCAEd", "0.035"}, {"nRAEd", "0.08"},
        {"LeftBPtEd", "10"}, {"RightBPtEd", "30"}, {"nLBEd", "0.05"}, {"nCBEd", "0.03"},  {"nRBEd", "0.05"}};
    for (auto [name, text] : edits)
        w.setEdit(name, text);
}

// A cell typed by the engineer: written, then announced as the grid does for a user's edit.
void editCell(platform::StringGrid *grid, int col, int row, const char *text) {
    grid->SetCells(col, row, text);
    emit grid->cellEdited(col, row);
}

std::vector<std::string> texts(std::initializer_list<QLineEdit *> edits) {
    std::vector<std::string> out;
    for (QLineEdit *e : edits)
        out.push_back(e->text().toStdString());
    return out;
}

bool allBlank(const std::vector<std::string> &values) {
    return std::all_of(values.begin(), values.end(), [](const std::string &v) { return v.empty(); });
}

// A dialog as the tests drive it: opened from a window, computed, its result boxes and its line.
struct Tool {
    const char *name;
    // 1 the approach section, 2 the bridge section and deck, 0 neither (only the units).
    int section;
    std::function<void(Window &)> open;
    std::function<void()> compute;
    std::function<std::vector<std::string>()> results;
    std::function<QLabel *()> note;
};

std::vector<Tool> tools() {
    return {
        {"ground elevation", 2,
         [](Window &w) {
             w.form->GroundElevation1Click();
             GroundELForm->StaEd->setText("20");
         },
         [] { GroundELForm->Button1Click(); },
         [] {
             TGroundELForm &g = *GroundELForm;
             return texts({g.GELEd, g.HELEd, g.LELEd});
         },
         [] { return GroundELForm->Results->Note; }},
        {"approach flow geometry", 1,
         [](Window &w) {
             w.form->FlowGeometry1Click();
             FlowDepthForm->WSEd->setText("8");
         },
         [] { FlowDepthForm->Button1Click(); },
         [] {
             TFlowDepthForm &f = *FlowDepthForm;
             return texts({f.FWLEd, f.FWCEd, f.FWREd, f.FDLEd, f.FDCEd, f.FDREd});
         },
         [] { return FlowDepthForm->Results->Note; }},
        {"bridge flow geometry", 2,
         [](Window &w) {
             w.form->Flow1Click();
             FlowDepthForm->WSEd->setText("8");
         },
         [] { FlowDepthForm->Button1Click(); },
         [] {
             TFlowDepthForm &f = *FlowDepthForm;
             return texts({f.FWLEd, f.FWCEd, f.FWREd, f.FDLEd, f.FDCEd, f.FDREd, f.ChordLEd, f.ChordCed,
                           f.ChordREd});
         },
         [] { return FlowDepthForm->Results->Note; }},
        {"discharge distribution", 1,
         [](Window &w) {
             w.form->DischargeDistribution1Click();
             DischargeForm->WSEd->setText("8");
             DischargeForm->QEd->setText("1000");
         },
         [] { DischargeForm->Button1Click(); },
         [] {
             TDischargeForm &d = *DischargeForm;
             return texts({d.QLEd, d.QCEd, d.QREd, d.EsEd});
         },
         [] { return DischargeForm->Results->Note; }},
        {"upstream section", 0,
         [](Window &w) {
             w.form->Button10Click();
             TUpstreamForm &u = *UpstreamForm;
             typeRows(u.StringGrid3, VSection);
             typeRows(u.StringGrid4, {{"0", "12", "6"}, {"20", "12", "6"}});
             u.StaEd->setText("10");
         },
         [] { UpstreamForm->Button2Click(); },
         [] {
             TUpstreamForm &u = *UpstreamForm;
             return texts({u.GELEd, u.HELEd, u.LELEd});
         },
         [] { return UpstreamForm->Results->Note; }},
    };
}

// A change the engineer makes in the window, and which sections' results it takes (1 the
// approach's, 2 the bridge's, 0 the units, which every dialog's results depend on).
struct Change {
    const char *name;
    std::vector<int> sections;
    std::function<void(Window &)> make;
    bool needsSharedData = false;
};

std::vector<Change> changes() {
    const std::vector<int> all = {0, 1, 2}, approach = {1}, bridge = {2}, none = {};
    return {
        {"approach point", approach, [](Window &w) { editCell(w.form->StringGrid2, 2, 3, "-2"); }},
        {"approach bank", approach, [](Window &w) { w.setEdit("RightAPtEd", "16"); }},
        {"approach n value", approach, [](Window &w) { w.setEdit("nCAEd", "0.02"); }},
        {"bridge point", bridge, [](Window &w) { editCell(w.form->StringGrid3, 2, 3, "-4"); }},
        {"deck low chord", bridge, [](Window &w) { editCell(w.form->StringGrid4, 3, 3, "7"); }},
        {"bridge bank", bridge, [](Window &w) { w.setEdit("RightBPtEd", "25"); }},
        {"bridge n value", bridge, [](Window &w) { w.setEdit("nCBEd", "0.025"); }},
        {"bridge row inserted", bridge,
         [](Window &w) {
             w.form->PageControl2->setCurrentWidget(w.form->TabSheet9);
             w.form->StringGrid3->SetRow(2);
             w.form->Button7Click();
         }},
        {"metric units", all, [](Window &w) { w.form->RadioButton12->setChecked(true); }},
        {"new project", {1, 2},
         [](Window &w) {
             w.form->ClearModified();
             w.form->New1Click();
         }},
        {"opened project", {1, 2},
         [](Window &w) {
             // Another bridge, saved from a window of its own, opened in this one.
             const bool culvert = w.form->IsCulvert();
             const std::string name =
                 testsupport::tempFolder() + (culvert ? "follow-other.csf" : "follow-other.asc");
             {
                 Window other(culvert);
                 other.form->SetFormTexts(culvert ? validCulvertForm() : validScourForm());
                 typeSections(other);
                 other.setEdit("WSELAEd", "8");
                 typeRows(other.form->StringGrid2, {{"0", "12"}, {"10", "0"}, {"20", "12"}});
                 typeRows(other.form->StringGrid3, {{"0", "12"}, {"20", "0"}, {"40", "12"}});
                 ScriptedDialogs dialogs;
                 dialogs.answerFile(name);
                 other.form->Saveas1Click();
             }
             ScriptedDialogs dialogs;
             w.form->ClearModified();
             dialogs.answerFile(name);
             w.form->Open1Click();
             ASSERT_EQ(w.form->ProjectFileName(), name);
         }},
        {"imported approach", approach,
         [](Window &w) {
             ScriptedDialogs dialogs;
             dialogs.answerFile(sharedData("hecras/bridge-scour-example/SCOUR.PRJ"));
             PickerAnswer picker(1);
             w.form->Button3Click();
         },
         true},
        {"imported bridge", bridge,
         [](Window &w) {
             ScriptedDialogs dialogs;
             dialogs.answerFile(sharedData("hecras/bridge-scour-example/SCOUR.PRJ"));
             PickerAnswer picker(-1);
             w.form->Button4Click();
         },
         true},
        {"project name", none, [](Window &w) { w.setEdit("PRNameEd", "Another name"); }},
        {"method option", none, [](Window &w) { w.form->RadioGroup2Items->button(1)->setChecked(true); }},
        // Another dialog's "Use as Input": nothing a section tool computes from.
        {"hand-over", none,
         [](Window &w) {
             w.form->TakeToolResults({{"WSELAEd", "9"}, {"QCEd", "5"}, {"HdCEd", "11"}}, {});
         }},
        // The other kind of window, which shares the module data: its section and units changed
        // and read into that data as its own tools read them.
        {"the other window", none,
         [](Window &w) {
             Window other(!w.form->IsCulvert());
             typeSections(other);
             editCell(other.form->StringGrid3, 2, 3, "-4");
             other.form->RadioButton12->setChecked(true);
             other.form->ReadSectionForTools(1);
             other.form->ReadSectionForTools(2);
         }},
    };
}

} // namespace

TEST(DialogsFollowTheWindow, ResultsGoAtOnceOrAreWhatComputeGivesNow) {
    for (bool culvert : {false, true})
        for (const Tool &tool : tools())
            for (const Change &change : changes()) {
                if (change.needsSharedData && !testsupport::haveSharedData())
                    continue;
                SCOPED_TRACE(std::string(culvert ? "culvert window, " : "abutment window, ") + tool.name +
                             ", " + change.name);
                Window w(culvert);
                typeSections(w);
                tool.open(w);
                tool.compute();
                const std::vector<std::string> before = tool.results();
                ASSERT_FALSE(allBlank(before));

                change.make(w);
                const std::vector<std::string> shown = tool.results();
                const bool taken = std::find(change.sections.begin(), change.sections.end(), tool.section) !=
                                   change.sections.end();
                if (taken) {
                    EXPECT_TRUE(allBlank(shown));
                    const std::string why =
                        change.sections == std::vector<int>{0, 1, 2} ? UnitsChangedText : SectionChangedText;
                    EXPECT_EQ(tool.note()->text().toStdString(), why);
                } else {
                    EXPECT_EQ(shown, before);
                    EXPECT_EQ(tool.note()->text().toStdString(), "");
                }
                // Whatever stands in the boxes is what Compute gives for the window as it is now.
                if (!allBlank(shown)) {
                    tool.compute();
                    EXPECT_EQ(tool.results(), shown);
                }
            }
}

TEST(DialogsFollowTheWindow, TheCasesFoundInUse) {
    // Ground elevation under the deck: the deck's low chord lowered by a foot in the window.
    Window w;
    typeSections(w);
    w.form->GroundElevation1Click();
    TGroundELForm &g = *GroundELForm;
    g.StaEd->setText("20");
    g.Button1Click();
    EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), (std::vector<std::string>{"0.00", "12.00", "7.00"}));
    editCell(w.form->StringGrid4, 3, 2, "5");
    editCell(w.form->StringGrid4, 3, 3, "7");
    EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), std::vector<std::string>(3, ""));
    g.Button1Click();
    EXPECT_EQ(g.LELEd->text(), "6.00");
    g.hide();

    // The bridge's flow geometry after the right bank moved, then after the units turned metric:
    // no feet stay under the "(ft/m)" captions.
    w.form->Flow1Click();
    TFlowDepthForm &f = *FlowDepthForm;
    f.WSEd->setText("8");
    f.Button1Click();
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"20.00", "120.00"}));
    w.setEdit("RightBPtEd", "25");
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"", ""}));
    f.Button1Click();
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"15.00", "86.25"}));
    w.form->RadioButton12->setChecked(true);
    EXPECT_EQ(texts({f.FWCEd, f.FDCEd}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(f.Results->Note->text().toStdString(), UnitsChangedText);
    // A new Compute takes the typed 8 as metres, and the line goes.
    f.Button1Click();
    EXPECT_EQ(f.FWCEd->text(), "15.000");
    EXPECT_EQ(f.Results->Note->text(), "");
    f.hide();
}

TEST(DialogsFollowTheWindow, UseAsInputSaysWhatItDid) {
    // A tool of tools() with "Use as Input", in the abutment or culvert window, the edits it fills
    // and the line it shows then.
    struct Case {
        const char *tool;
        bool culvert;
        std::vector<const char *> targets;
        std::string handedOver;
    };
    const std::vector<Case> cases = {
        {"approach flow geometry", false, {"WSELAEd", "WCEd", "d1CEd"},
         "Put on the Approach Section page: Approach section water surface elevation; Top flow width "
         "(W); Average flow depth (y1)"},
        {"bridge flow geometry", false, {"WSELEd", "WBCEd", "AcEd", "HdCEd"},
         "Put on the Downstream Bridge Data page: Water surface elevation at downstream side of the bridge; "
         "Top flow width under bridge (W), normal to flow; Waterway area normal to flow; Low chord elevation "
         "at downstream side (blank: no deck)"},
        // The culvert window's page and captions, as it shows them.
        {"bridge flow geometry", true, {"WSELEd", "WBCEd", "AcEd", "HdCEd"},
         "Put on the Culvert Data page: Water surface elevation at datum point inside the culvert (ft/m); "
         "Culvert flow width (W),  normal to flow (ft/m); Waterway area normal to flow; Elevation of culvert "
         "crown (blank: no roof) (ft/m)"},
        {"discharge distribution", false, {"QLEd", "QCEd", "QREd"},
         "Put on the Approach Section page: Discharge (Q)"},
    };
    const std::vector<Tool> all = tools();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tool) + (c.culvert ? " in the culvert window" : ""));
        const Tool &tool =
            *std::find_if(all.begin(), all.end(), [&](const Tool &t) { return t.name == std::string(c.tool); });
        ScriptedDialogs dialogs;
        auto w = std::make_unique<Window>(c.culvert);
        typeSections(*w);
        for (const char *name : c.targets)
            w->setEdit(name, "77");
        tool.open(*w);
        QPushButton *useAsInput = tool.note()->window()->findChild<QPushButton *>("Button3");
        const auto press = [&] { return errorOf([&] { useAsInput->click(); }); };
        const auto targets = [&] {
            std::vector<std::string> out;
            for (const char *name : c.targets)
                out.push_back(w->edit(name));
            return out;
        };
        const std::vector<std::string> untouched(c.targets.size(), "77");

        // Nothing computed: said, and nothing filled.
        EXPECT_EQ(press(), NothingComputedText);
        EXPECT_EQ(targets(), untouched);

        // Computed: filled, and the dialog's line says where.
        tool.compute();
        const std::vector<std::string> computed = tool.results();
        EXPECT_EQ(press(), "");
        EXPECT_NE(targets(), untouched);
        EXPECT_EQ(tool.note()->text().toStdString(), c.handedOver);
        // What it handed over is no input of its own results: they stay.
        EXPECT_EQ(tool.results(), computed);

        // The window closed: said, and it is not filled; shown again, it is.
        for (const char *name : c.targets)
            w->setEdit(name, "77");
        w->form->ClearModified();
        w->form->close();
        EXPECT_EQ(press(), WindowGoneText);
        EXPECT_EQ(targets(), untouched);
        w->form->show();
        EXPECT_EQ(press(), "");
        EXPECT_NE(targets(), untouched);
        w->form->hide();

        // The window gone altogether: said.
        w.reset();
        EXPECT_EQ(press(), WindowGoneText);
        useAsInput->window()->hide();
    }
}

TEST(DialogsFollowTheWindow, GroundElevationsOfASectionOfFewerThanTwoPointsAreRefused) {
    for (bool culvert : {false, true}) {
        Window w(culvert);
        typeRows(w.form->StringGrid4, {{"0", "12", "6"}, {"40", "12", "6"}});
        for (auto [name, text] : {std::pair{"LeftBPtEd", "10"}, std::pair{"RightBPtEd", "30"},
                                  std::pair{"nLBEd", "0.05"}, std::pair{"nCBEd", "0.03"}, std::pair{"nRBEd", "0.05"}})
            w.setEdit(name, text);
        w.form->GroundElevation1Click();
        TGroundELForm &g = *GroundELForm;
        g.StaEd->setText("20");
        const std::string refusal = culvert ? "The culvert section needs at least two points"
                                            : "The bridge section needs at least two points";
        for (const Rows &ground : {Rows{}, Rows{{"20", "3"}}}) {
            typeRows(w.form->StringGrid3, ground);
            EXPECT_EQ(errorOf([&] { g.Button1Click(); }), refusal) << culvert << ground.size();
            EXPECT_EQ(texts({g.GELEd, g.HELEd, g.LELEd}), std::vector<std::string>(3, ""));
        }
        g.hide();
    }
}
