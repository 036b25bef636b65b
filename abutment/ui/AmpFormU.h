// The amplification factor calculator: the four abutment-scour amplification curves (live bed
// and clear water, wingwall and spill-through abutments) at one unit-discharge ratio.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TAmpForm : public QWidget {
    Q_OBJECT
  public:
    explicit TAmpForm(QWidget *parent = nullptr);

    void Button1Click(); // compute
    void Button2Click(); // close
    void BitBtn1Click(); // help

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *QratioEd = nullptr;
    QLineEdit *WingLiveEd = nullptr;
    QLineEdit *SpillLiveEd = nullptr;
    QLineEdit *WingClearEd = nullptr;
    QLineEdit *SpillClearEd = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

extern TAmpForm *AmpForm;

// Creates the window on first use and shows it.
void ShowAmpForm();
