// The plot dialog "Plot info" (TGPlot2Form): the plotting scale (world units per inch of paper,
// suggested so that the panel's current view fills the page) and a rotation angle, with the
// printer setup at hand. Created for one plot and freed after it. F1 opens its help.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drawing {
class PanelView;
}

class TGPlot2Form : public QDialog {
    Q_OBJECT
  public:
    explicit TGPlot2Form(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *ScaleEd;
    QLabel *Label2;
    QLineEdit *AngleEd;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *Button1;

    // The panel whose view the suggested scale fits to the page (none: one inch a dot).
    drawing::PanelView *PlotPanel = nullptr;
    // World units are metres: a ratio ("1:200") is read in metres, and so is the scale's text.
    bool Metric = false;
    // The plot's scale was given as a ratio ("1:200"): the scale offered is a ratio too.
    bool RatioForm = false;
    // Offer the smallest scale at which the drawing fits (a plot that no longer fits the paper now
    // set up; the message named that scale), not the scale at which the view fills the page.
    bool OfferSmallest = false;
    // OK was given for a drawing that does not fit the page at the chosen scale, after the
    // warning.
    bool AcceptedUnfit = false;

    // PlotPanel := Panel, then the suggestion for the printer's orientation.
    void SetPanel(drawing::PanelView *Panel);
    // Turns the printer to Orientation (0 portrait, 1 landscape); ScaleEd gets the scale at
    // which the panel's view fills the page or, when the drawing turned by Angle would not fit
    // the page at that scale (or OfferSmallest is set), the smallest scale at which it does, in
    // the plot's form (FittingScaleText); AngleEd gets Angle; Label1 names the scale's unit (feet
    // or, with Metric, metres to the inch; drawing::PlotScaleCaption).
    void SuggestScale(int Orientation, double Angle = 0.0);

    // OK; "Input error: Plotting scale" (or "Rotation angle") for a text that is not a number, the
    // dialog staying open; when the drawing at the chosen scale does not fit the printable page, a
    // warning first, and the dialog stays open unless the engineer plots it anyway.
    void BitBtn1Click();
    void BitBtn2Click();
    // The printer setup; when confirmed, a new suggestion for the printer's orientation now, for
    // the rotation typed (none when AngleEd holds no number), which stays.
    void Button1Click();
};
