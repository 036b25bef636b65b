// The abutment window's Graphic page under the offscreen platform: the tool buttons and the plot
// panel, the Draw menu with the plotting-scale dialog answered (suggested scales, cancel, bad
// scales), the section tools' "Draw Section", the read-out, the refusal of results that are not
// this window's own or not complete (also from the culvert window), the plot to the preview, the
// DXF export written and read back, and File New clearing the plot.
#include "abutment/ui/ScourMain.h"

#include "../ScourFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourPlots.h"
#include "abutment/ui/CulvertFormU.h"
#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/lmf.h"
#include "drawing/ui/GPanel.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/ScaleFormU.h"
#include "engineering/StringU.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using testsupport::errorOf;

Lines drawingTexts(const TDrawing &D) {
    Lines out;
    for (const auto &o : D.Items())
        if (auto *t = dynamic_cast<const TText *>(o.get()))
            out.push_back(t->Text);
    return out;
}

bool has(const Lines &all, const std::string &item) {
    return std::find(all.begin(), all.end(), item) != all.end();
}

struct PlotWindow {
    PlotWindow() {
        platform::setProgramFolder(testsupport::tempFolder());
        drawing::resetDrawGlobals();
        ResetScourData();
        ResetScourRun();
        ResetScourPlot();
        form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
        // The window is not shown, so the panel keeps this size: 6.25 x 3.125 inches at 96 per inch.
        form->PlotPanel->resize(520, 260);
    }
    ~PlotWindow() { drawing::resetDrawGlobals(); }

    // Answers the plotting-scale dialog once it is up: remembers the suggested scales and either
    // enters H and V with OK or cancels (empty H).
    void answerScale(const std::string &h, const std::string &v) {
        QTimer::singleShot(0, [this, h, v] {
            auto *dialog = qobject_cast<TScaleForm *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            suggested = dialog->HScaleEd->text().toStdString() + " " + dialog->VScaleEd->text().toStdString();
            if (h.empty()) {
                dialog->BitBtn2->click();
                return;
            }
            dialog->HScaleEd->setText(QString::fromStdString(h));
            dialog->VScaleEd->setText(QString::fromStdString(v));
            dialog->BitBtn1->click();
        });
    }
    TDrawing &drawing() const { return form->PlotPanel->Drawing(); }
    QWidget *page() const { return form->PageControl1->currentWidget(); }

    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TScourMainForm> form;
    std::string suggested;
};

TEST(ScourPlotWindow, GraphicPageToolsAndTheApproachPlot) {
    PlotWindow w;
    TScourMainForm &f = *w.form;
    const std::pair<QToolButton *, std::pair<const char *, const char *>> tools[] = {
        {f.SpeedButton1, {"Zoom out", "scale down drawing two times"}},
        {f.SpeedButton2, {"Zoom In", "Enlarge drawing two times"}},
        {f.SpeedButton3, {"Zoom window", "Enlarge drawing within the selected rectangle"}},
        {f.SpeedButton4, {"Pan", "Move drawing from first point to second point"}},
        {f.SpeedButton5, {"Fit All", "Fit drawing to the window limit"}},
        {f.SpeedButton6, {"Plot", "Send drawing to printer/plotter"}},
        {f.SpeedButton7, {"Export DXF", "DXF to be read by other CAD program"}}};
    for (const auto &[button, texts] : tools) {
        EXPECT_EQ(button->parent(), f.Panel1);
        EXPECT_EQ(button->text().toStdString(), texts.first);
        EXPECT_EQ(button->toolTip().toStdString(), texts.second);
    }
    EXPECT_EQ(f.PlotPanel->parent(), f.Panel2);
    EXPECT_EQ(f.Draw1->title().toStdString(), "Draw");

    ASSERT_EQ(platform::screenPixelsPerInch(), 96.0);
    w.answerScale("20", "2");
    f.Approachsection1->trigger();
    // Approach 200 + 100 + 150 wide and 10 deep over 6.25 x 3.125 inches.
    EXPECT_EQ(w.suggested, "72 3.2");
    EXPECT_EQ(w.page(), f.TabSheet6);
    EXPECT_EQ(ScourPlot().PlotExaggeration, 10);
    EXPECT_EQ(f.PlotPanel->YFactor, 10);
    const Lines texts = drawingTexts(w.drawing());
    EXPECT_EQ(Lines(texts.begin(), texts.begin() + 4), (Lines{"450.00", "200.00", "100.00", "150.00"}));
    // The view is fitted to the drawing.
    EXPECT_LE(f.PlotPanel->PixelToWorldX(0), w.drawing().MinX);
    EXPECT_GE(f.PlotPanel->PixelToWorldX(520), w.drawing().MaxX);

    // The read-out shows the station and the elevation divided by VE.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), f.PlotPanel->mapToGlobal(QPointF(100, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.PlotPanel, &move);
    EXPECT_EQ(f.MyStatusBar1->currentMessage().toStdString(),
              "  Sta.= " + FloatToText(10, 2, f.PlotPanel->PixelToWorldX(100)) +
                  "   EL.= " + FloatToText(10, 2, f.PlotPanel->PixelToWorldY(50) / 10));

    // Zoom tools change the view only.
    const int count = w.drawing().Count();
    const double scale = f.PlotPanel->Scale;
    f.SpeedButton2->click();
    EXPECT_DOUBLE_EQ(f.PlotPanel->Scale, scale / 2);
    f.SpeedButton5->click();
    EXPECT_DOUBLE_EQ(f.PlotPanel->Scale, scale);
    EXPECT_EQ(w.drawing().Count(), count);

    // File New clears the plot.
    f.ClearModified();
    f.New1Click();
    EXPECT_EQ(w.drawing().Count(), 2); // the start colour and line style
}

TEST(ScourPlotWindow, CancelledAndRefusedScales) {
    PlotWindow w;
    TScourMainForm &f = *w.form;
    // Cancel: the Draw menu has emptied the drawing and still shows the Graphic page.
    w.answerScale("20", "2");
    f.Bridgesection1Click();
    EXPECT_GT(w.drawing().Count(), 2);
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    w.answerScale("", "");
    f.Bridgesection1Click();
    EXPECT_EQ(w.drawing().Count(), 2);
    EXPECT_EQ(w.page(), f.TabSheet6);

    // A scale of 0 or below (a vertical 0 would give an infinite exaggeration) keeps the dialog
    // open with the message, as a text that is no number does; the user can then cancel.
    std::vector<std::string> refusals;
    bool stayedOpen = true;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TScaleForm *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const auto &[h, v] : {std::pair<const char *, const char *>{"20", "0"}, {"-20", "2"}}) {
            dialog->HScaleEd->setText(h);
            dialog->VScaleEd->setText(v);
            refusals.push_back(errorOf([&] { dialog->BitBtn1->click(); }));
            stayedOpen = stayedOpen && dialog->isVisible();
        }
        EXPECT_EQ(dialog->HScaleEd->text(), "-20"); // what was typed stays
        dialog->BitBtn2->click();
    });
    f.Approachsection1Click();
    EXPECT_EQ(refusals,
              std::vector<std::string>(2, "The horizontal and vertical scales must be greater than 0"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(w.drawing().Count(), 2);

    // The actual bridge section: without points only the page; cancelled, the page stays.
    f.PageControl1->setCurrentWidget(f.TabSheet8);
    f.DrawSection1Click();
    EXPECT_EQ(w.page(), f.TabSheet6);
    const std::vector<std::pair<const char *, const char *>> points = {
        {"0", "100"}, {"10", "90"}, {"30", "90"}, {"40", "100"}};
    for (int r = 0; r < static_cast<int>(points.size()); ++r) {
        f.StringGrid3->SetCells(1, r + 1, points[r].first);
        f.StringGrid3->SetCells(2, r + 1, points[r].second);
    }
    f.Edit("LeftBPtEd")->setText("10");
    f.Edit("RightBPtEd")->setText("30");
    for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
        f.Edit(n)->setText("0.04");
    f.PageControl1->setCurrentWidget(f.TabSheet8);
    w.answerScale("", "");
    f.DrawSection1Click();
    EXPECT_EQ(w.suggested, "6.4 3.2"); // 40 wide and 10 high
    EXPECT_EQ(w.page(), f.TabSheet8);
    EXPECT_EQ(w.drawing().Count(), 2);

    w.answerScale("10", "1");
    f.DrawSection1Click();
    EXPECT_EQ(w.page(), f.TabSheet6);
    EXPECT_EQ(drawingTexts(w.drawing()), (Lines{"0.04", "0.04", "0.04"}));
    EXPECT_EQ(f.PlotPanel->YFactor, 10);
}

// A window on the screen whose Graphic page has never been shown: the first plot suggests the
// scales of the panel's real size, the same as the next plot does, and fits the view to it.
TEST(ScourPlotWindow, FirstPlotOfAShownWindowSuggestsTheScalesOfTheNext) {
    const std::pair<const char *, std::function<void(TScourMainForm &)>> plots[] = {
        {"approach", [](TScourMainForm &f) { f.Approachsection1Click(); }},
        {"bridge", [](TScourMainForm &f) { f.Bridgesection1Click(); }},
        {"results", [](TScourMainForm &f) { f.ScourResults1Click(); }},
        {"actual bridge", [](TScourMainForm &f) { f.DrawSection1Click(); }}};
    for (const auto &[name, plot] : plots) {
        SCOPED_TRACE(name);
        PlotWindow w;
        TScourMainForm &f = *w.form;
        const std::vector<std::pair<const char *, const char *>> points = {
            {"0", "100"}, {"10", "90"}, {"30", "90"}, {"40", "100"}};
        for (int r = 0; r < static_cast<int>(points.size()); ++r) {
            f.StringGrid3->SetCells(1, r + 1, points[r].first);
            f.StringGrid3->SetCells(2, r + 1, points[r].second);
        }
        f.Edit("LeftBPtEd")->setText("10");
        f.Edit("RightBPtEd")->setText("30");
        for (const char *n : {"nLBEd", "nCBEd", "nRBEd"})
            f.Edit(n)->setText("0.04");
        f.RunMethod(1);
        QWidget *from = std::string(name) == "actual bridge" ? f.TabSheet8 : f.TabSheet1;
        f.PageControl1->setCurrentWidget(from);
        f.resize(1000, 600);
        f.show();
        QApplication::processEvents();

        w.answerScale("20", "2");
        plot(f);
        const std::string first = w.suggested;
        EXPECT_EQ(w.page(), f.TabSheet6);
        EXPECT_EQ(f.PlotPanel->size(), f.Panel2->contentsRect().size());
        EXPECT_GE(f.PlotPanel->PixelToWorldX(f.PlotPanel->width()), w.drawing().MaxX);

        f.PageControl1->setCurrentWidget(from);
        QApplication::processEvents();
        w.answerScale("20", "2");
        plot(f);
        EXPECT_EQ(first, w.suggested);
    }
}

TEST(ScourPlotWindow, ResultsOnlyOfThisWindowsCompletedRun) {
    PlotWindow w;
    TScourMainForm &f = *w.form;
    Scour().OwnerIsAbutment = 1;
    f.ScourResults1Click();
    EXPECT_EQ(w.dialogs.messages(),
              (Lines{"There are no scour results of a completed run to draw, Please run again"}));
    EXPECT_EQ(w.dialogs.prompts().back().caption, "Warning");

    f.RunMethod(1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    w.dialogs.clear();
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    w.answerScale("20", "2");
    f.ScourResults1->trigger();
    EXPECT_EQ(w.page(), f.TabSheet6);
    EXPECT_EQ(f.PlotPanel->YFactor, 10);
    const Lines texts = drawingTexts(w.drawing());
    EXPECT_TRUE(has(texts, "KORVANE X-SECTION"));
    EXPECT_TRUE(has(
        texts,
        "EL. " + FloatToText(10, 2, ScourRun().ContractionScourElevation[2] + Scour().LongTermChange[2])));

    // The culvert window refuses the abutment window's results.
    auto culvert = std::make_unique<TCulvertMainForm>();
    culvert->init();
    w.dialogs.clear();
    const int count = culvert->PlotPanel->Drawing().Count();
    culvert->ScourResults1Click();
    EXPECT_EQ(w.dialogs.messages(), (Lines{"The scour data is overriden, Please run again"}));
    EXPECT_EQ(culvert->PlotPanel->Drawing().Count(), count);

    // Results of a culvert run stay refused here, also after this window drew a section.
    Scour().OwnerIsAbutment = 0;
    w.answerScale("20", "2");
    f.Approachsection1Click();
    EXPECT_EQ(Scour().OwnerIsAbutment, 0);
    w.dialogs.clear();
    f.ScourResults1Click();
    EXPECT_EQ(w.dialogs.messages(), (Lines{"The scour data is overriden, Please run again"}));
}

TEST(ScourPlotWindow, DxfExportWrittenAndReadBack) {
    PlotWindow w;
    TScourMainForm &f = *w.form;
    w.answerScale("20", "2");
    f.Bridgesection1Click();

    const std::string folder = testsupport::tempFolder();
    const std::string name = folder + "/bridge";
    std::filesystem::remove(name + ".dxf");
    w.dialogs.answerFile(name);
    f.SpeedButton7->click();
    EXPECT_EQ(w.dialogs.prompts().back().caption, "DXF file *.dxf | *.dxf");
    const std::string dxf = testsupport::readFile(name + ".dxf");
    EXPECT_NE(dxf.find("AC1009"), std::string::npos);
    for (const char *text : {"KORVANE X-SECTION", "U/S LOW CHORD", "D/S WATER EL.100.00"})
        EXPECT_NE(dxf.find(text), std::string::npos) << text;
    EXPECT_NE(dxf.find("EOF"), std::string::npos);
    // The drawing says that its elevations carry the exaggeration: a text line above the section.
    const auto title = dxf.find("Vert. Exaggerate: 10 (elevations drawn 10 times the horizontal scale)");
    ASSERT_NE(title, std::string::npos);
    const auto y = dxf.rfind("\n 20\r\n", title); // the text's insertion point, y
    ASSERT_NE(y, std::string::npos);
    EXPECT_GT(std::stod(dxf.substr(y + 6, 20)), w.drawing().MaxY);
    // In the bridge and results drawings as in the approach drawing: left and top justified at the
    // drawing's left edge, and inside the extents the header states.
    auto group = [&](const std::string &text, const char *code, std::size_t from) {
        const auto at = text.find(std::string("\n") + code + "\r\n", from);
        return at == std::string::npos ? std::string() : text.substr(at + 6, text.find('\r', at + 6) - at - 6);
    };
    auto titleOf = [&](void (TScourMainForm::*plot)()) {
        w.answerScale("20", "2");
        (f.*plot)();
        w.dialogs.answerFile(name);
        f.SpeedButton7->click();
        return testsupport::readFile(name + ".dxf");
    };
    f.RunMenu1Click();
    w.dialogs.clear();
    for (auto plot : {&TScourMainForm::Approachsection1Click, &TScourMainForm::Bridgesection1Click,
                      &TScourMainForm::ScourResults1Click}) {
        const std::string text = titleOf(plot);
        const auto at = text.find("Vert. Exaggerate: 10 (");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(group(text, " 72", at), "  0");
        EXPECT_EQ(group(text, " 73", at), "  3");
        const double x = std::stod(group(text, " 11", at)), top = std::stod(group(text, " 21", at));
        const auto extMin = text.find("$EXTMIN"), extMax = text.find("$EXTMAX");
        EXPECT_LE(std::stod(group(text, " 10", extMin)), x);
        EXPECT_GE(std::stod(group(text, " 20", extMax)), top);
        EXPECT_NEAR(x, w.drawing().MinX, 1e-3);
    }

    // Drawn at true scale, nothing is said.
    w.answerScale("20", "20");
    f.Bridgesection1Click();
    w.dialogs.answerFile(name);
    f.SpeedButton7->click();
    EXPECT_EQ(testsupport::readFile(name + ".dxf").find("Vert. Exaggerate"), std::string::npos);

    w.dialogs.cancelFile();
    std::filesystem::remove(name + ".dxf");
    f.SpeedButton7Click();
    EXPECT_FALSE(std::filesystem::exists(name + ".dxf"));
}

TEST(ScourPlotWindow, PlotToThePreviewWithTheExaggerationNote) {
    PlotWindow w;
    TScourMainForm &f = *w.form;
    w.answerScale("20", "2");
    f.Approachsection1Click();

    // No printer: the panel's error is replaced and the plot state is back.
    EXPECT_EQ(errorOf([&] { f.SpeedButton6Click(); }), "Error when sending to the printer/plotter");
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);

    platform::FakePrinter printer{2550, 3300, 300};
    platform::setPrinter(&printer);
    // At 40 ft to the inch this drawing runs off the page: the dialog says so first.
    w.dialogs.answer(platform::MsgResult::Yes);
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TGPlot2Form *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->ScaleEd->setText("40");
        form->BitBtn1->click();
    });
    f.SpeedButton6->click();
    platform::setPrinter(nullptr);
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.Pages().size(), 1u);
    const TlmfImage &page = *preview.GetPage(0);
    EXPECT_EQ(page.width(), 3300); // landscape
    std::string header;
    for (std::size_t i = 0; i < page.count() && header.empty(); ++i)
        if (auto *t = dynamic_cast<const TlmfText *>(&page.record(i)))
            header = t->Text;
    EXPECT_EQ(header, "File:NONAME Horiz. Scale: 1\"=40', Rotation:0\xC2\xB0 Vert. Exaggerate: 10");
    // What must fit is the drawing's own lines and texts, not the room kept around them on the screen.
    EXPECT_EQ(w.dialogs.messages().back(), "The drawing does not fit the printable page at 1\"=40' (it needs "
                                           "1\"=43' or more). Plot it anyway?");
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
    preview.hide();
}

} // namespace
