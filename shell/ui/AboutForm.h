// The about box: the program picture, name and version, and the credits.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QPlainTextEdit *Memo1;
    QPushButton *OKButton;

    void FormCreate();
    void OKButtonClick();
};

extern TAboutBox *AboutBox;
