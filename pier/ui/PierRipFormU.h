// Riprap size at a pier: the velocity at the pier, the nose shape and the rock's specific
// gravity give the required D50.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPierRipForm : public QDialog {
    Q_OBJECT
  public:
    explicit TPierRipForm(QWidget *parent = nullptr);

    QGroupBox *GroupBox6;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLabel *Label1;
    QLineEdit *VEd;
    QLabel *Label2;
    QComboBox *ComboBox1;
    QLabel *Label3;
    QLineEdit *SsEd;
    QLabel *Label4;
    QLineEdit *RipDEd;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn1;

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
};

extern TPierRipForm *PierRipForm;
