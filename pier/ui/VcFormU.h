// The critical-velocity calculator: flow depth and median grain size give the critical velocity
// of the bed.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TVcForm : public QDialog {
    Q_OBJECT
  public:
    explicit TVcForm(QWidget *parent = nullptr);

    QGroupBox *GroupBox6;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLabel *Label1;
    QLineEdit *yEd;
    QLabel *Label2;
    QLineEdit *D50Ed;
    QLabel *Label3;
    QLineEdit *VCEd;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn1;

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
};

extern TVcForm *VcForm;
