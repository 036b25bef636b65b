// The joint alteration number pick list of the rock window: a gouge type and a joint separation
// give Ja.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TGougeForm : public QDialog {
    Q_OBJECT
  public:
    explicit TGougeForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *GougeCB;
    QLabel *Label2;
    QComboBox *SepaCB;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();
};

extern TGougeForm *GougeForm;
