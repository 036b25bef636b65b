// The relative ground structure number pick list of the rock window: the dip angle of the
// closer spaced joint set and the ratio of joint spacing give Js.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TJsForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJsForm(QWidget *parent = nullptr);

    QLabel *Label2;
    QComboBox *AngCB;
    QLabel *Label1;
    QComboBox *RatCB;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();
};

extern TJsForm *JsForm;
