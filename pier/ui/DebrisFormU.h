// The debris note: a short text window, opened from the pier window, that points the engineer
// at the effective-pier-width calculator when a pier may collect large amounts of debris.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QFrame;

class TDebrisForm : public QWidget {
    Q_OBJECT
  public:
    explicit TDebrisForm(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QFrame *Panel1;
    QPushButton *Button1;

    void Button1Click();
};

extern TDebrisForm *DebrisForm;

// Creates the debris note on first use and shows it (modeless, in front).
void ShowDebrisNote();
