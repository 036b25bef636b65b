// The plotting-scale dialog "Plotting Scale" (TScaleForm): the plots fill its horizontal and
// vertical scale edits with suggestions (feet or metres of the drawing to the inch of paper, as
// its captions say), show it modal and read the edits after OK. OK keeps the dialog open with
// "Input error: Horizontal Scale" (or Vertical) until both edits hold numbers. F1 opens its help.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TScaleForm : public QDialog {
    Q_OBJECT
  public:
    explicit TScaleForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *HScaleEd;
    QLabel *Label2;
    QLineEdit *VScaleEd;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // World units are metres: the captions say so and a ratio ("1:200") is read in metres.
    bool Metric = false;

    // Metric := the project's units; the captions name the unit of the scales
    // (drawing::PlotScaleCaption).
    void SetUnits(bool IsMetric);

    // OK: both edits as reals, then closes with the OK result; "Input error: " + the name of the
    // first edit that is not a number or a ratio otherwise.
    void BitBtn1Click();
    // Cancel: closes with the cancel result.
    void BitBtn2Click();
};

// The dialog, created on first use and kept.
extern TScaleForm *ScaleForm;
TScaleForm &scaleForm();
