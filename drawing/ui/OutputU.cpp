// The output window and its two menu commands.
#include "drawing/ui/OutputU.h"

#include "drawing/ui/PrintMemo.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StandardShortcuts.h"

#include <QAction>
#include <QMenuBar>

// Filled through platform::globalWindow; the code here only reads the window through outputForm().
TOutputForm *OutputForm = nullptr;

TOutputForm &outputForm() {
    return platform::globalWindow(OutputForm);
}

TOutputForm::TOutputForm(QWidget *parent) : QMainWindow(parent) {
    setObjectName("OutputForm");
    setWindowTitle("Output");
    resize(556, 385);
    QFont f(QStringLiteral("MS Sans Serif"));
    // A pixel size rather than a point size keeps the report text at 11 pixels high whatever the
    // screen resolution.
    f.setPixelSize(11);
    setFont(f);

    Memo1 = new platform::ReportEditor(this);
    Memo1->setObjectName("Memo1");
    Memo1->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // Both scroll bars always show, so long report lines scroll sideways instead of wrapping.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCentralWidget(Memo1);

    QMenuBar *menu = menuBar();
    menu->setObjectName("MainMenu1");
    Close1 = menu->addAction("&Close");
    Close1->setObjectName("Close1");
    Print1 = menu->addAction("&Print");
    Print1->setObjectName("Print1");
    connect(Close1, &QAction::triggered, this, &TOutputForm::Close1Click);
    connect(Print1, &QAction::triggered, this, &TOutputForm::Print1Click);
    // Added after the menu is built, so the standard shortcuts act on this window with its Close
    // and Print in place.
    platform::addStandardShortcuts(this);
}

void TOutputForm::Close1Click() {
    close();
}

void TOutputForm::Print1Click() {
    // Prints the whole report text as the editor holds it.
    PrintMemoDefault(*Memo1, "");
}
