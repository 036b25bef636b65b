// The about box.
#include "shell/ui/AboutForm.h"

#include "shell/ScourStart.h"
#include "shell/ui/ScourPictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Starts null; the launcher passes it to platform::globalWindow when its picture is clicked.
TAboutBox *AboutBox = nullptr;

namespace {
const char *const kCredits =
    "The abutment and bottomless culvert scour equations of this program rest on research studies "
    "sponsored by Norvask.\n\n"
    "The program incorporates the equations and concepts of the FHWA manual HEC-18, Evaluating Scour "
    "at Bridges, fifth edition, April 2012.\n\n"
    "Users should read and understand Chapter 11 and its appendices of the Quillet Manual for "
    "Hydrologic and Hydraulic Design, and HEC-18, before using the program.\n\n"
    "The HEC-18 example problems are included as project files, so that users can run them and compare "
    "the contraction, abutment and pier scour methods.";
}

// The box is laid out in code; the version text is set and the size settled before it is centred.
TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About");

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(shell::programPicture(64));
    ProductName = new QLabel("Bridge Scour Program", Panel1);
    ProductName->setObjectName("ProductName");
    QFont f = ProductName->font();
    f.setBold(true);
    f.setPixelSize(18);
    ProductName->setFont(f);
    Version = new QLabel(Panel1);
    Version->setObjectName("Version");
    auto *names = new QVBoxLayout;
    names->addWidget(ProductName);
    names->addWidget(Version);
    names->addStretch();
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(ProgramIcon, 0, Qt::AlignTop);
    panelLayout->addLayout(names, 1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kCredits);
    // The minimum size with no horizontal scroll bar makes the credits wrap within the box.
    Memo1->setMinimumSize(460, 250);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Memo1, 1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // With SetFixedSize the layout holds the dialog at its size hint, so the box cannot be dragged
    // larger or smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a dialog border: not resizable

    // Called before adjustSize so that the version label's text counts toward the size.
    FormCreate();
    adjustSize();
    // Centres by the box's own rect: an available-area centre of (960, 520) and a 480 by 400 box
    // give a top-left of (721, 321). Without a primary screen the box stays where Qt puts it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TAboutBox::FormCreate() {
    Version->setText(shell::kVersionText);
}

void TAboutBox::OKButtonClick() {
    // Hides rather than deletes, so the same object is shown again from AboutBox.
    hide();
}
