// The Graphic page of the abutment window: its tool buttons and plot panel, the Draw menu's
// approach, bridge and scour-results plots, the actual-section plots of the section tools, the
// plotting-scale dialog with its suggested scales, the plot to the printer, the DXF export and
// the position read-out. The drawings themselves are built by abutment/ScourPlots; the culvert
// window inherits all of this and draws its own structure through BuildScourSectionGeometry.
#include "abutment/ui/ScourMain.h"

#include "abutment/ScourData.h"
#include "abutment/ScourPlots.h"
#include "drawing/DrawGlobalsU.h"
#include "drawing/GPanelView.h"
#include "drawing/ui/GPanel.h"
#include "drawing/ui/ScaleFormU.h"
#include "engineering/StringU.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/ui/QtCanvas.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// A tab page that has not been shown since the window last changed size still has its old size,
// and so has the panel on it. Lays out the panel's page at the size of the tab widget's page area
// (shown or not), so the suggested scales and the fitted view are those of the panel the user
// sees. A window that is not on the screen keeps the sizes it has.
void layOutPanelPage(QWidget &Panel) {
    if (!Panel.window()->isVisible())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<QWidget *> holders; // the panel's parents up to its tab page, page first
    for (QWidget *w = Panel.parentWidget(); w && !qobject_cast<QStackedWidget *>(w); w = w->parentWidget())
        holders.insert(holders.begin(), w);
    if (holders.empty() || !holders.front()->parentWidget())
        return;
    QWidget *page = holders.front();
    if (!page->isVisible())
        page->setGeometry(page->parentWidget()->rect());
    for (QWidget *w : holders)
        if (QLayout *layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
}

// Fills the plotting-scale dialog with the scales at which Range fills the panel and shows it;
// on OK the chosen scales give VE and H.
bool askScale(TGPanel &Panel, const scour::PlotRange &Range, double &VE, double &H) {
    layOutPanelPage(Panel);
    const double lf = scour::PlotLengthFactor(Scour().UnitsOption);
    const scour::PlotScales suggested =
        scour::SuggestPlotScales(Range, Panel.width(), Panel.height(), platform::screenPixelsPerInch(), lf);
    const bool metric = Scour().UnitsOption == 2;
    TScaleForm &dialog = scaleForm();
    dialog.SetUnits(metric);
    dialog.HScaleEd->setText(q(FloatToTextTrim(10, 4, suggested.Horizontal)));
    dialog.VScaleEd->setText(q(FloatToTextTrim(10, 4, suggested.Vertical)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A scale may be typed as a ratio ("1:200"), read in the project's units.
    const double h = drawing::PlotScaleValue(dialog.HScaleEd->text().toStdString(), metric);
    const double v = drawing::PlotScaleValue(dialog.VScaleEd->text().toStdString(), metric);
    VE = scour::PlotExaggerationOf(h, v);
    H = h;
    return true;
}

} // namespace

void TScourMainForm::buildGraphicPage() {
    auto tool = [this](const char *name, const char *caption, const char *hint,
                       void (TScourMainForm::*handler)()) {
        auto *b = new QToolButton(Panel1);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        Panel1->layout()->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    SpeedButton1 =
        tool("SpeedButton1", "Zoom out", "scale down drawing two times", &TScourMainForm::SpeedButton1Click);
    SpeedButton2 =
        tool("SpeedButton2", "Zoom In", "Enlarge drawing two times", &TScourMainForm::SpeedButton2Click);
    SpeedButton3 = tool("SpeedButton3", "Zoom window", "Enlarge drawing within the selected rectangle",
                        &TScourMainForm::SpeedButton3Click);
    SpeedButton4 = tool("SpeedButton4", "Pan", "Move drawing from first point to second point",
                        &TScourMainForm::SpeedButton4Click);
    SpeedButton5 = tool("SpeedButton5", "Fit All", "Fit drawing to the window limit",
                        &TScourMainForm::SpeedButton5Click);
    SpeedButton6 =
        tool("SpeedButton6", "Plot", "Send drawing to printer/plotter", &TScourMainForm::SpeedButton6Click);
    SpeedButton7 = tool("SpeedButton7", "Export DXF", "DXF to be read by other CAD program",
                        &TScourMainForm::SpeedButton7Click);
    if (auto *row = qobject_cast<QHBoxLayout *>(Panel1->layout()))
        row->addStretch();

    PlotPanel = new TGPanel(Panel2);
    PlotPanel->setObjectName("PlotPanel");
    PlotPanel->SetViewLeft(1.0);
    PlotPanel->SetViewTop(1.0);
    PlotPanel->resize(802, 476);
    Panel2->layout()->addWidget(PlotPanel);
    connect(PlotPanel, &TGPanel::mouseMoved, this, &TScourMainForm::GPanel1MouseMove);
}

// ---- Scales

bool TScourMainForm::AskApproachScale(double &VE, double &H) {
    return askScale(*PlotPanel, scour::ApproachScaleRange(), VE, H);
}

bool TScourMainForm::AskBridgeScale(double &VE, double &H) {
    return askScale(*PlotPanel, scour::BridgeScaleRange(), VE, H);
}

bool TScourMainForm::AskResultsScale(double &VE, double &H) {
    return askScale(*PlotPanel, scour::ResultsScaleRange(), VE, H);
}

bool TScourMainForm::AskActualApproachScale(double &VE, double &H) {
    return askScale(*PlotPanel, scour::ActualApproachScaleRange(), VE, H);
}

bool TScourMainForm::AskActualBridgeScale(double &VE, double &H) {
    return askScale(*PlotPanel, scour::ActualBridgeScaleRange(), VE, H);
}

// ---- Plots

void TScourMainForm::DrawApproachSection() {
    double VE = 0, H = 0;
    if (!AskApproachScale(VE, H))
        return;
    scour::DrawApproachSection(PlotPanel->Drawing(), VE, H);
    PlotPanel->FitAll();
    PlotPanel->SetYFactor(VE);
}

void TScourMainForm::DrawBridgeGroundAndDeck(int Units, double VE) {
    scour::DrawBridgeGroundAndDeck(PlotPanel->Drawing(), Units, VE);
}

void TScourMainForm::BuildScourSectionGeometry(int Units, double VE, double H, double XO, double YW,
                                               double &A, double &B, double &R2) {
    scour::BuildAbutmentSectionGeometry(PlotPanel->Drawing(), Units, VE, H, XO, YW, A, B, R2);
}

void TScourMainForm::DrawScourSection(int Units, double VE, double H, double XO, double YW) {
    scour::DrawScourSection(PlotPanel->Drawing(), Units, VE, H, XO, YW,
                            [this](int u, double ve, double h, double xo, double yw, double &a, double &b,
                                   double &r2) { BuildScourSectionGeometry(u, ve, h, xo, yw, a, b, r2); });
}

void TScourMainForm::DrawBridgeSection() {
    double VE = 0, H = 0;
    if (!AskBridgeScale(VE, H))
        return;
    scour::DrawBridgeSection(PlotPanel->Drawing(), VE, H,
                             [this](int u, double ve, double h, double xo, double yw, double &a, double &b,
                                    double &r2) { BuildScourSectionGeometry(u, ve, h, xo, yw, a, b, r2); });
    PlotPanel->FitAll();
    PlotPanel->SetYFactor(VE);
}

void TScourMainForm::DrawScourResults() {
    double VE = 0, H = 0;
    if (!AskResultsScale(VE, H))
        return;
    scour::DrawScourResults(PlotPanel->Drawing(), VE, H,
                            [this](int u, double ve, double h, double xo, double yw, double &a, double &b,
                                   double &r2) { BuildScourSectionGeometry(u, ve, h, xo, yw, a, b, r2); });
    PlotPanel->SetYFactor(VE);
    PlotPanel->FitAll();
}

// ---- Draw menu and the section tools' "Draw Section"
//
// The schematic plots read the window's inputs but do not claim the module data: the owner flag
// says whose run produced the results, and drawing a section must not make another window's
// results look like this window's own.

void TScourMainForm::Approachsection1Click() {
    if (!ReadInput())
        return;
    PlotPanel->NewDrawing();
    PageControl1->setCurrentWidget(TabSheet6);
    DrawApproachSection();
}

void TScourMainForm::Bridgesection1Click() {
    if (!ReadInput())
        return;
    PlotPanel->NewDrawing();
    PageControl1->setCurrentWidget(TabSheet6);
    DrawBridgeSection();
}

void TScourMainForm::ScourResults1Click() {
    const std::string refusal = scour::ScourResultsRefusal(DataOwnedHere());
    if (!refusal.empty()) {
        ShowWarning(refusal, "Warning");
        return;
    }
    if (!ReadInput())
        return;
    PlotPanel->NewDrawing();
    PageControl1->setCurrentWidget(TabSheet6);
    DrawScourResults();
}

void TScourMainForm::Draw2Click() {
    if (!ReadApproachGrid())
        return;
    if (Scour().ApproachPointCount == 0) {
        PageControl1->setCurrentWidget(TabSheet6);
        return;
    }
    PlotPanel->NewDrawing();
    double VE = 0, H = 0;
    if (!AskActualApproachScale(VE, H))
        return;
    scour::DrawActualApproachSection(PlotPanel->Drawing(), VE, H);
    PlotPanel->FitAll();
    PlotPanel->SetYFactor(VE);
    PageControl1->setCurrentWidget(TabSheet6);
}

void TScourMainForm::DrawSection1Click() {
    if (!ReadBridgeGrid())
        return;
    if (Scour().BridgePointCount == 0) {
        PageControl1->setCurrentWidget(TabSheet6);
        return;
    }
    PlotPanel->NewDrawing();
    double VE = 0, H = 0;
    if (!AskActualBridgeScale(VE, H))
        return;
    scour::DrawActualBridgeSection(PlotPanel->Drawing(), VE, H);
    PlotPanel->FitAll();
    PlotPanel->SetYFactor(VE);
    PageControl1->setCurrentWidget(TabSheet6);
}

// ---- Tool buttons

void TScourMainForm::SpeedButton1Click() {
    PlotPanel->ZoomOut();
}

void TScourMainForm::SpeedButton2Click() {
    PlotPanel->ZoomIn();
}

void TScourMainForm::SpeedButton3Click() {
    PlotPanel->StartZoomWindow();
}

void TScourMainForm::SpeedButton4Click() {
    PlotPanel->StartPan();
}

void TScourMainForm::SpeedButton5Click() {
    PlotPanel->FitAll();
}

void TScourMainForm::SpeedButton6Click() {
    drawing::drawGlobals().Monochrome = true;
    bool failed = false;
    try {
        PlotPanel->Plot(ProjectFileName(),
                        " Vert. Exaggerate: " + FloatToTextTrim(10, 2, ScourPlot().PlotExaggeration), 1,
                        Scour().UnitsOption == 2);
    } catch (...) {
        failed = true;
    }
    drawing::drawGlobals().Monochrome = false;
    PlotPanel->SetDefaultCursor();
    if (failed)
        RaiseError("Error when sending to the printer/plotter");
}

void TScourMainForm::SpeedButton7Click() {
    const std::string project =
        m_document.hasName() ? platform::baseNamePart(ProjectFileName()) + ".dxf" : std::string();
    std::string name = platform::suggestedFileName("dxf", project);
    if (!platform::dialogs().saveFileDialog("Save As", "DXF file *.dxf | *.dxf", "dxf", name))
        return;
    AddDefaultExt(name, "dxf");
    // The plot's elevations carry its vertical exaggeration; the drawing says so, so that a CAD
    // user does not take the section for true scale.
    const double VE = ScourPlot().PlotExaggeration;
    std::string title;
    if (VE > 0.0 && VE != 1.0) {
        const std::string factor = FloatToTextTrim(10, 2, VE);
        title =
            "Vert. Exaggerate: " + factor + " (elevations drawn " + factor + " times the horizontal scale)";
    }
    PlotPanel->ExportDXF(name, title);
    platform::rememberFolderFor("dxf", name);
}

void TScourMainForm::GPanel1MouseMove(int, int) {
    MyStatusBar1->showMessage(q("  Sta.= " + FloatToText(10, 2, PlotPanel->GetMouseX()) +
                                "   EL.= " + FloatToText(10, 2, PlotPanel->GetMouseY())));
}
