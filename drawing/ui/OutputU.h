// The output window ("Output"): a read-only report text with a Close and a Print command. The
// channel-movement calculator writes its report here.
#pragma once

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;

namespace platform {
class ReportEditor;
}

class TOutputForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TOutputForm(QWidget *parent = nullptr);

    platform::ReportEditor *Memo1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Print1 = nullptr;

    void Close1Click();
    void Print1Click();
};

// The program's output window, created on first use.
extern TOutputForm *OutputForm;
TOutputForm &outputForm();
