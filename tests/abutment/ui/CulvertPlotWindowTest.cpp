// The culvert window's plots under the offscreen platform: after a run of the arched culvert
// project, "Culvert section" and the scour results draw the culvert's roof and its low-chord
// label without an error or a warning, at the scales chosen in the dialog; a rectangular culvert
// draws the bridge's chords instead.
#include "abutment/ui/CulvertFormU.h"

#include "../CulvertFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourPlots.h"
#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/ui/GPanel.h"
#include "drawing/ui/ScaleFormU.h"
#include "engineering/StringU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using testsupport::errorOf;

bool has(const Lines &all, const std::string &item) {
    return std::find(all.begin(), all.end(), item) != all.end();
}

class CulvertPlotWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::setProgramFolder(testsupport::tempFolder());
        drawing::resetDrawGlobals();
        ResetScourData();
        ResetScourRun();
        ResetScourPlot();
        culvert = std::make_unique<TCulvertMainForm>();
        culvert->init();
        culvert->SetFormTexts(validCulvertForm());
        culvert->PlotPanel->resize(520, 260);
    }
    void TearDown() override { drawing::resetDrawGlobals(); }

    // Enters H and V in the plotting-scale dialog once it is up, and OK.
    static void answerScale(const char *h, const char *v) {
        QTimer::singleShot(0, [h, v] {
            auto *dialog = qobject_cast<TScaleForm *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->HScaleEd->setText(h);
            dialog->VScaleEd->setText(v);
            dialog->BitBtn1->click();
        });
    }
    Lines texts() const {
        Lines out;
        for (const auto &o : culvert->PlotPanel->Drawing().Items())
            if (auto *t = dynamic_cast<const TText *>(o.get()))
                out.push_back(t->Text);
        return out;
    }
    // Arrow heads as "layer: x y", rounded to 3 decimals.
    Lines arrows() const {
        Lines out;
        for (const auto &o : culvert->PlotPanel->Drawing().Items())
            if (auto *a = dynamic_cast<const TArrow *>(o.get()))
                out.push_back(std::to_string(a->Layer) + ": " + FloatToTextTrim(12, 3, a->X) + " " +
                              FloatToTextTrim(12, 3, a->Y));
        return out;
    }
    bool extentsFinite() const {
        const TDrawing &d = culvert->PlotPanel->Drawing();
        return std::isfinite(d.MinX) && std::isfinite(d.MinY) && std::isfinite(d.MaxX) &&
               std::isfinite(d.MaxY);
    }

    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TCulvertMainForm> culvert;
};

TEST_F(CulvertPlotWindow, ArchedCulvertSectionAndResultsAfterARun) {
    TCulvertMainForm &w = *culvert;
    w.RunMenu1->trigger();
    ASSERT_TRUE(ScourRun().ResultsValid);
    dialogs.clear();

    EXPECT_EQ(w.Bridgesection1->text().toStdString(), "Culvert section");
    answerScale("20", "2");
    EXPECT_EQ(errorOf([&] { w.Bridgesection1->trigger(); }), "");
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet6);
    EXPECT_EQ(ScourPlot().PlotExaggeration, 10);
    const Lines section = texts();
    EXPECT_TRUE(has(section, "CULVERT LOW CHORD"));
    EXPECT_FALSE(has(section, "U/S LOW CHORD"));
    EXPECT_TRUE(has(section, "KORVANE X-SECTION"));
    // The three crowns are all 8 over the water at 5.5: the roof is level at 2.5 x VE 10 above
    // it (y 55 + 25); the label's target lies a third of the right setback 30 in from the wall
    // at 10 + 30 (no bridge points: no shift).
    EXPECT_TRUE(has(arrows(), "60: 30 80"));
    EXPECT_TRUE(extentsFinite());
    EXPECT_TRUE(dialogs.prompts().empty());

    answerScale("20", "2");
    EXPECT_EQ(errorOf([&] { w.ScourResults1->trigger(); }), "");
    const Lines results = texts();
    EXPECT_TRUE(has(results, "CULVERT LOW CHORD"));
    EXPECT_TRUE(has(
        results,
        "EL. " + FloatToText(10, 2, ScourRun().ContractionScourElevation[2] + Scour().LongTermChange[2])));
    EXPECT_TRUE(extentsFinite());
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(CulvertPlotWindow, RectangularCulvertSectionShowsTheBridgeChords) {
    TCulvertMainForm &w = *culvert;
    w.ComboBox4->setCurrentText("Rectangular no wingwall");
    answerScale("20", "2");
    EXPECT_EQ(errorOf([&] { w.Bridgesection1->trigger(); }), "");
    const Lines section = texts();
    EXPECT_TRUE(has(section, "U/S LOW CHORD"));
    EXPECT_TRUE(has(section, "U/S HIGH CHORD"));
    EXPECT_FALSE(has(section, "CULVERT LOW CHORD"));
}

TEST_F(CulvertPlotWindow, DxfTitleLiesInsideTheStatedExtents) {
    // The exaggeration note above a narrow culvert drawing is wider than the drawing: the extents
    // the file states reach past its last character drawn at the file's full character width.
    TCulvertMainForm &w = *culvert;
    w.RunMenu1->trigger();
    const std::string name = testsupport::tempFolder() + "culvert.dxf";
    for (void (TCulvertMainForm::*plot)() :
         {&TCulvertMainForm::Bridgesection1Click, &TCulvertMainForm::Approachsection1Click,
          &TCulvertMainForm::ScourResults1Click}) {
        dialogs.clear();
        answerScale("20", "2");
        (w.*plot)();
        dialogs.answerFile(name);
        w.SpeedButton7Click();
        const std::string dxf = testsupport::readFile(name);
        auto group = [&](const char *code, std::size_t from) {
            const auto at = dxf.find(std::string("\n") + code + "\r\n", from);
            return at == std::string::npos ? 0.0
                                           : std::stod(dxf.substr(at + 6, dxf.find('\r', at + 6) - at - 6));
        };
        const std::string title = "Vert. Exaggerate: 10 (elevations drawn 10 times the horizontal scale)";
        const auto at = dxf.find(title);
        ASSERT_NE(at, std::string::npos);
        const auto entity = dxf.rfind("TEXT", at);
        const double x = group(" 11", at), height = group(" 40", entity), factor = group(" 41", at);
        EXPECT_EQ(factor, 0.75);
        EXPECT_GE(group(" 10", dxf.find("$EXTMAX")), x + title.size() * factor * height);
        EXPECT_LT(group(" 10", dxf.find("$EXTMIN")), x + 1e-3);
    }
}

} // namespace
