// The plotting-scale dialog "Plotting Scale" (TScaleForm): the plots fill its horizontal and
// vertical scale edits with suggestions, show it modal and read the edits after OK. OK keeps the
// dialog open with "Input error" until both edits hold numbers.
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

    // OK: both edits as reals, then closes with the OK result; "Input error" otherwise.
    void BitBtn1Click();
    // Cancel: closes with the cancel result.
    void BitBtn2Click();
};

// The dialog, created on first use and kept.
extern TScaleForm *ScaleForm;
TScaleForm &scaleForm();
