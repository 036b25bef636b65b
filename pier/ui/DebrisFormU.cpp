// The debris note window and its opener.
#include "pier/ui/DebrisFormU.h"

#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Starts null; ShowDebrisNote hands it to platform::globalWindow, which supplies the window that
// is then shown.
TDebrisForm *DebrisForm = nullptr;

namespace {
// One entry per line of the note; the empty entry gives the blank line under the heading, and the
// constructor joins the entries with newlines.
const char *const kNoteLines[] = {
    "Piers subject to significant accumulation of debris.",
    "",
    "Special design procedures are warranted for piers subject to ",
    "the accumulation of large amounts of debris. Refer to the Utilities ",
    "Module in this program under the subject \"Effective Pier Width",
    "with Debris\" ",
};
} // namespace

// Qt::Window makes the note a separate top-level window even when it has a parent, so it is not
// drawn inside the pier window.
TDebrisForm::TDebrisForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName("DebrisForm");
    setWindowTitle("Debris Note");

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    QStringList lines;
    for (const char *l : kNoteLines)
        lines << QString::fromUtf8(l);
    Memo1->setPlainText(lines.join('\n'));
    Memo1->setMinimumSize(480, 140);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Button1 = new QPushButton("OK", Panel1);
    Button1->setObjectName("Button1");
    scourui::makeDefaultButton(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addStretch();
    panelLayout->addWidget(Button1);
    panelLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel1);

    // adjustSize runs first so that rect() already has the laid-out size; the move then centres
    // the window on the primary screen's free area, and it is skipped when there is no primary
    // screen.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Only hides, so the same window and its text are kept for the next ShowDebrisNote.
void TDebrisForm::Button1Click() {
    hide();
}

void ShowDebrisNote() {
    platform::showWindow(platform::globalWindow(DebrisForm));
}
