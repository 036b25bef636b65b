// The disclaimer window opened from the launcher.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TDisclaimerForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDisclaimerForm(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;

    void BitBtn1Click();
};

extern TDisclaimerForm *DisclaimerForm;
