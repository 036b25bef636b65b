// The hyperbolic-tangent calculator.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// X is typed in XEd, Button1 writes tanh(X) to the result box YEd, Button2 hides the window and
// BitBtn1 opens its help page.
class THyperTanForm : public QDialog {
    Q_OBJECT
  public:
    explicit THyperTanForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *XEd;
    QLabel *Label2;
    QLineEdit *YEd;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn1;

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
};

extern THyperTanForm *HyperTanForm;
