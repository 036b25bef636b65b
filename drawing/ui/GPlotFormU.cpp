// The plot dialog: scale suggestion from the panel's view and the printer's page.
#include "drawing/ui/GPlotFormU.h"

#include "drawing/GPanelView.h"
#include "engineering/StringU.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ui/KeywordHelp.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the dialog's orientation code: 1 for landscape and 0 for any other printer orientation,
// the same codes SuggestScale takes.
int orientationCode(platform::Orientation o) {
    return o == platform::Orientation::Landscape ? 1 : 0;
}

} // namespace

TGPlot2Form::TGPlot2Form(QWidget *parent) : QDialog(parent) {
    setObjectName("GPlot2Form");
    setWindowTitle("Plot info");
    setModal(true);

    // This caption uses Metric as it is at construction, which is false unless set later;
    // SuggestScale writes the caption again after Metric may have been set.
    Label1 = new QLabel(QString::fromStdString(drawing::PlotScaleCaption("Plotting scale", Metric)), this);
    Label1->setObjectName("Label1");
    ScaleEd = new QLineEdit(this);
    ScaleEd->setObjectName("ScaleEd");
    Label2 = new QLabel("Rotation angle (from east counterclockwise in degree):", this);
    Label2->setObjectName("Label2");
    AngleEd = new QLineEdit(this);
    AngleEd->setObjectName("AngleEd");
    Label3 = new QLabel("Note: Program will use center of screen as the center of rotation,.", this);
    Label3->setObjectName("Label3");
    Label4 = new QLabel("Position your drawing properly before doing rotation plotting!", this);
    Label4->setObjectName("Label4");
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn2->setObjectName("BitBtn2");
    Button1 = new QPushButton("Printer Setup", this);
    Button1->setObjectName("Button1");

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ScaleEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(AngleEd, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TGPlot2Form::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TGPlot2Form::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &TGPlot2Form::Button1Click);
    platform::setHelpKeyword(this, "HTML/H4624.html#plot");
}

void TGPlot2Form::SetPanel(drawing::PanelView *Panel) {
    PlotPanel = Panel;
    // Angle takes its default of 0 here, so the first suggestion fits the drawing unrotated.
    SuggestScale(orientationCode(platform::printer().orientation()));
}

void TGPlot2Form::SuggestScale(int Orientation, double Angle) {
    // The caption names the unit the scale is offered in.
    Label1->setText(QString::fromStdString(drawing::PlotScaleCaption("Plotting scale", Metric)));
    platform::Printer &printer = platform::printer();
    // Changes the printer's own orientation, not only the dialog's suggestion, so page width and
    // height below are read for that orientation.
    printer.setOrientation(Orientation == 1 ? platform::Orientation::Landscape
                                            : platform::Orientation::Portrait);
    // With no panel the scale offered is the printer's horizontal dots per inch, that is one world
    // unit a printer dot.
    double s = printer.xDpi();
    std::string text = drawing::SuggestedScaleText(s, Metric);
    if (PlotPanel) {
        s = drawing::SuggestPlotScale(Orientation, PlotPanel->ClientWidth(), PlotPanel->ClientHeight(),
                                      printer.pageWidth(), printer.pageHeight(), PlotPanel->Scale,
                                      printer.xDpi());
        text = drawing::SuggestedScaleText(s, Metric);
        // The view's scale as suggested must also put the whole drawing on this paper.
        double shown = 0.0;
        // The fit is checked at the scale parsed back from the rounded text the user will see, not
        // at the unrounded s; a text that does not parse, or parses to zero or less, is offered as
        // it is.
        if (TryStrToFloat(text, shown) && shown > 0.0) {
            const drawing::PlotFit fit = PlotPanel->PlotFitOnPage(shown, Angle, printer.pageWidth(),
                                                                  printer.pageHeight(), printer.xDpi());
            const std::string smallest = drawing::FittingScaleText(fit, Metric, RatioForm);
            // An empty fitting-scale text leaves the view's scale in the box, even when the
            // drawing does not fit.
            if ((OfferSmallest || !fit.Fits) && !smallest.empty())
                text = smallest;
        }
    }
    ScaleEd->setText(QString::fromStdString(text));
    AngleEd->setText(QString::fromStdString(FloatToTextTrim(10, 4, Angle)));
}

void TGPlot2Form::BitBtn1Click() {
    // Cleared on each OK press, so an unfit plot accepted earlier is not carried into this answer.
    AcceptedUnfit = false;
    double scale = 0.0, angle = 0.0;
    std::string ratio;
    // A text that is not a number keeps the dialog open, naming its box as its caption begins, as
    // the plotting-scale dialog does.
    if (!drawing::TryPlotScale(ScaleEd->text().toStdString(), Metric, scale, &ratio))
        RaiseError("Input error: Plotting scale");
    if (!TryStrToFloat(AngleEd->text().toStdString(), angle))
        RaiseError("Input error: Rotation angle");
    // The fit check runs only with a panel, a positive scale and an assigned printer; otherwise OK
    // accepts with no warning.
    if (PlotPanel && scale > 0.0 && platform::printerAssigned()) {
        platform::Printer &printer = platform::printer();
        const drawing::PlotFit fit =
            PlotPanel->PlotFitOnPage(scale, angle, printer.pageWidth(), printer.pageHeight(), printer.xDpi());
        if (!fit.Fits) {
            if (!platform::askYesNo(drawing::PlotMisfitText(fit, scale, Metric, ratio) + ". Plot it anyway?",
                                    "Plot info"))
                return;
            AcceptedUnfit = true;
        }
    }
    accept();
}

void TGPlot2Form::BitBtn2Click() {
    reject();
}

void TGPlot2Form::Button1Click() {
    // A cancelled printer setup leaves both boxes as they are.
    if (!platform::dialogs().printerSetupDialog())
        return;
    // The rotation typed stays, and the new suggestion fits the drawing turned by it.
    double angle = 0.0;
    if (!TryStrToFloat(AngleEd->text().toStdString(), angle) || !std::isfinite(angle))
        angle = 0.0;
    SuggestScale(orientationCode(platform::printer().orientation()), angle);
}
