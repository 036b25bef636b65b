// The launcher window and the table of the windows it opens.
#include "shell/ui/ScourMU.h"

#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/UpstreamFormU.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/HyperTanFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/PierDebrisFormU.h"
#include "pier/ui/PierRipFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ui/DocumentWindow.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StandardShortcuts.h"
#include "shell/ScourStart.h"
#include "shell/ui/AboutForm.h"
#include "shell/ui/Disclainmer.h"
#include "shell/ui/ScourPictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

// Starts null; openLauncher passes it to platform::globalWindow once the disclaimer is accepted.
TScourForm *ScourForm = nullptr;

// Passed unchanged to ShowAbutRipForm by the two riprap entries of the launch table.
const char *const kAbutmentImportFilter = "Scour input file *.asc, *.scf | *.asc;*.scf";
const char *const kCulvertImportFilter = "Culvert input file *.csf | *.csf";

// The windows the launcher opens, by the name of the control that opens them. Each analysis
// window adds its opener here when it becomes part of the program, for example
//     {"PierButton", [] { platform::showWindow(platform::globalWindow(PierForm)); }},
// applying the settings its entry lists before showing the window.
const std::vector<TScourForm::LaunchEntry> &TScourForm::launchTable() {
    // Built once on first call as a function-local static. Each control field must equal a
    // control's object name exactly, spelling included, for both the enabling in the constructor
    // and launch() to find it.
    static const std::vector<LaunchEntry> table = {
        {"AbutButton", [] { platform::showWindow(*ScourMainForm()); }},
        // TCulvertMainForm; before showing: RunMenu1 "VLQRH Bottomless Culvert Scour Method",
        // RunMenu2 "HEC-18 Clear-Water Scour for Bottomless Culvert", RunMenu3 and RunMenu4 hidden
        {"CulvertBtn", [] { platform::showWindow(LaunchCulvertMainForm()); }},
        // TPierForm
        {"PierButton", [] { platform::showWindow(platform::globalWindow(PierForm)); }},
        // TAbutRipForm: caption "Abutment Riprap Design", ImportAbutment 1, kAbutmentImportFilter
        {"AbutmentRiprapDesign1", [] { ShowAbutRipForm(true, kAbutmentImportFilter); }},
        // TAbutRipForm (the same window): "Culvert Riprap Design", ImportAbutment 0, kCulvertImportFilter
        {"RiprapatCulvert1", [] { ShowAbutRipForm(false, kCulvertImportFilter); }},
        {"RiprapatPier1", [] { platform::showWindow(platform::globalWindow(PierRipForm)); }},
        {"CriticalVelocity1", [] { platform::showWindow(platform::globalWindow(VcForm)); }},
        {"RockScour1", [] { platform::showWindow(platform::globalWindow(RockMainForm)); }},
        // Imports from the launcher keep the HEC-RAS model's own units.
        {"BridgeUpstreamSecion1", [] { ShowUpstreamForm(0); }},
        {"AbutmentScourFutureChannelMovement1", [] { ShowAbutMovementForm(); }},
        {"PierScourInCoarseBedMaterials1",
         [] { platform::showWindow(platform::globalWindow(CoarsePierForm)); }},
        {"EffectivePierWidthwithDebris1",
         [] { platform::showWindow(platform::globalWindow(PierDebrisForm)); }},
        {"HyperbolicTagentCalculator1", [] { platform::showWindow(platform::globalWindow(HyperTanForm)); }},
        {"AbutmentScourAmplificationFactorCalculator1", [] { ShowAmpForm(); }},
    };
    return table;
}

namespace {

// The colour of the title, the note lines and the version line.
const QColor kNavy(0, 0, 128);

// Copies the widget's palette, changes one role and sets it back, so only this widget and the
// children that take its palette change.
void setColor(QWidget *w, QPalette::ColorRole role, const QColor &color) {
    QPalette pal = w->palette();
    pal.setColor(role, color);
    w->setPalette(pal);
}

} // namespace

// The four launcher buttons; the event filter on the launcher recolours their text on hover, and
// FormCreate gives them their pictures.
QToolButton *TScourForm::bigButton(const char *name, const char *caption) {
    auto *b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(100, 100));
    b->setAutoRaise(false);
    b->setCursor(Qt::PointingHandCursor);
    QFont f("Times New Roman");
    f.setBold(true);
    f.setPixelSize(16);
    b->setFont(f);
    setColor(b, QPalette::ButtonText, Qt::black);
    b->installEventFilter(this);
    return b;
}

// Needs PopupMenu1 to exist; the object name is what launchTable and the constructor's findChild
// use to find the action, and the handler is called on this launcher.
QAction *TScourForm::menuItem(const char *name, const char *caption, void (TScourForm::*handler)()) {
    auto *a = PopupMenu1->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
}

// Every control and menu item is made and named before the launch table is applied, so each entry
// can be matched to its control.
TScourForm::TScourForm(QWidget *parent) : QWidget(parent) {
    setObjectName("ScourForm");
    setWindowTitle("Velmoria QRH Scour Program");
    setFont(QFont("Times New Roman"));

    Label1 = new QLabel("Welcome to the QRH Bridge Scour Program (KORVANE Program)", this);
    Label1->setObjectName("Label1");
    QFont titleFont("Times New Roman");
    titleFont.setBold(true);
    titleFont.setPixelSize(20);
    Label1->setFont(titleFont);
    setColor(Label1, QPalette::WindowText, kNavy);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(shell::programPicture(100));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip("About");
    // A label has no click signal; eventFilter turns a mouse release on it into Image1Click.
    Image1->installEventFilter(this);

    AbutButton = bigButton("AbutButton", "Abutment");
    CulvertBtn = bigButton("CulvertBtn", "Culvert");
    PierButton = bigButton("PierButton", "Pier");
    UtilityBtn = bigButton("UtilityBtn", "Utilities");
    connect(AbutButton, &QToolButton::clicked, this, [this] { AbutButtonClick(); });
    connect(CulvertBtn, &QToolButton::clicked, this, [this] { CulvertBtnClick(); });
    connect(PierButton, &QToolButton::clicked, this, [this] { PierButtonClick(); });
    connect(UtilityBtn, &QToolButton::clicked, this, [this] { UtilityBtnClick(); });

    buildUtilitiesMenu();
    buildNotePanel();
    buildBottomButtons();
    arrangeLayout();

    // Entries whose window is not part of the program yet are disabled.
    for (const LaunchEntry &e : launchTable()) {
        // findChild searches the whole tree, so the menu's actions are found too; an entry that
        // holds no opener disables its control, and one with no matching control is skipped.
        if (auto *w = findChild<QWidget *>(e.control))
            w->setEnabled(static_cast<bool>(e.open));
        else if (auto *a = findChild<QAction *>(e.control))
            a->setEnabled(static_cast<bool>(e.open));
    }

    FormCreate();
}

void TScourForm::buildUtilitiesMenu() {
    // Parented to the launcher and popped up at the mouse by UtilityBtnClick.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    AbutmentRiprapDesign1 =
        menuItem("AbutmentRiprapDesign1", "Riprap at Abutment", &TScourForm::AbutmentRiprapDesign1Click);
    RiprapatCulvert1 =
        menuItem("RiprapatCulvert1", "Riprap at Bottomless Culvert", &TScourForm::RiprapatCulvert1Click);
    RiprapatPier1 = menuItem("RiprapatPier1", "Riprap at Pier", &TScourForm::RiprapatPier1Click);
    CriticalVelocity1 =
        menuItem("CriticalVelocity1", "Critical Velocity", &TScourForm::CriticalVelocity1Click);
    RockScour1 = menuItem("RockScour1", "Pier Scour In Erodible Rock", &TScourForm::RockScour1Click);
    BridgeUpstreamSecion1 =
        menuItem("BridgeUpstreamSecion1", "Bridge Upstream Section", &TScourForm::BridgeUpstreamSecion1Click);
    AbutmentScourFutureChannelMovement1 =
        menuItem("AbutmentScourFutureChannelMovement1", "Abutment Scour With Future Channel Movement",
                 &TScourForm::AbutmentScourFutureChannelMovement1Click);
    PierScourInCoarseBedMaterials1 =
        menuItem("PierScourInCoarseBedMaterials1", "Pier Scour In Coarse Bed Materials",
                 &TScourForm::PierScourInCoarseBedMaterials1Click);
    EffectivePierWidthwithDebris1 =
        menuItem("EffectivePierWidthwithDebris1", "Effective Pier Width with Debris",
                 &TScourForm::EffectivePierWidthwithDebris1Click);
    // The separator sets the two calculators apart from the analysis items.
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName("N1");
    HyperbolicTagentCalculator1 = menuItem("HyperbolicTagentCalculator1", "Hyperbolic Tangent Calculator",
                                           &TScourForm::HyperbolicTagentCalculator1Click);
    AbutmentScourAmplificationFactorCalculator1 = menuItem(
        "AbutmentScourAmplificationFactorCalculator1", "Abutment Scour Amplification Factor Calculator",
        &TScourForm::AbutmentScourAmplificationFactorCalculator1Click);
}

// The note on what the engineer should read, and the version line below it.
void TScourForm::buildNotePanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    QFont noteFont("Arial");
    noteFont.setBold(true);
    // The note is split over two centred labels, each coloured navy below.
    Label24 = new QLabel("Note: Engineer should read and understand Chapter 11 of the Quillet ", Panel1);
    Label24->setObjectName("Label24");
    Label37 = new QLabel("Manual for Hydrologic and Hydraulic Design and HEC-18 by FHWA", Panel1);
    Label37->setObjectName("Label37");
    for (QLabel *l : {Label24, Label37}) {
        l->setFont(noteFont);
        setColor(l, QPalette::WindowText, kNavy);
    }
    auto *noteLayout = new QVBoxLayout(Panel1);
    noteLayout->addWidget(Label24, 0, Qt::AlignHCenter);
    noteLayout->addWidget(Label37, 0, Qt::AlignHCenter);

    // Left empty here; FormCreate sets the version text.
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    QFont versionFont("Times New Roman");
    versionFont.setBold(true);
    versionFont.setItalic(true);
    Label2->setFont(versionFont);
    setColor(Label2, QPalette::WindowText, kNavy);
}

// Disclaimer, revision history, help and exit.
void TScourForm::buildBottomButtons() {
    // The ampersand makes Alt+E press Exit.
    BitBtn1 = new QPushButton("&Exit", this);
    BitBtn1->setObjectName("BitBtn1");
    Button1 = new QPushButton("Disclaimer", this);
    Button1->setObjectName("Button1");
    QFont redFont = Button1->font();
    redFont.setBold(true);
    Button1->setFont(redFont);
    setColor(Button1, QPalette::ButtonText, Qt::red);
    btnRevisionHistory = new QPushButton("Revision History", this);
    btnRevisionHistory->setObjectName("btnRevisionHistory");
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Ctrl+Q from any window ends the program as the Exit button does.
    platform::addQuitAction(this, [this] { BitBtn1Click(); });
    // Exit and Ctrl+Q both end up in BitBtn1Click, and so in closeEvent.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnRevisionHistory, &QPushButton::clicked, this, [this] { btnRevisionHistoryClick(); });
    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // The same page HelpBtnClick opens.
    platform::setHelpKeyword(this, "HTML/Doruz10.html");
}

// The widgets already have the launcher as parent; the layouts only place them.
void TScourForm::arrangeLayout() {
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Image1, 0, Qt::AlignVCenter);
    buttons->addSpacing(12);
    for (QToolButton *b : {AbutButton, CulvertBtn, PierButton, UtilityBtn})
        buttons->addWidget(b);
    // The bottom row is tabbed through from left to right.
    setTabOrder(UtilityBtn, Button1);
    // The chain continues from the last big button through Disclaimer, Revision History and Help
    // to Exit.
    setTabOrder(Button1, btnRevisionHistory);
    setTabOrder(btnRevisionHistory, HelpBtn);
    setTabOrder(HelpBtn, BitBtn1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addWidget(btnRevisionHistory);
    bottom->addWidget(HelpBtn);
    // The stretch pushes Exit to the right edge.
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addSpacing(8);
    layout->addWidget(Panel1);
    layout->addWidget(Label2, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
}

void TScourForm::FormCreate() {
    // Keyword help works in every window from here on.
    platform::installKeywordHelp();
    // The first four pictures go to Abutment, Culvert, Pier and Utilities in that order, so the
    // list must hold at least four.
    ImageList1 = shell::launcherButtonPictures();
    QToolButton *pictured[] = {AbutButton, CulvertBtn, PierButton, UtilityBtn};
    for (int i = 0; i < 4; ++i)
        pictured[i]->setIcon(QIcon(ImageList1[i]));
    // Kept for btnRevisionHistoryClick, which joins a relative path to it.
    m_programFolder = platform::programFolder();
    Label2->setText(shell::kVersionText);
}

// A linear search by name; an unknown name or an entry with no opener does nothing.
void TScourForm::launch(const char *control) {
    for (const LaunchEntry &e : launchTable())
        if (std::string(e.control) == control && e.open)
            e.open();
}

// Each click handler only forwards its control's name, which must match the name in launchTable.
void TScourForm::AbutButtonClick() {
    launch("AbutButton");
}
void TScourForm::CulvertBtnClick() {
    launch("CulvertBtn");
}
void TScourForm::PierButtonClick() {
    launch("PierButton");
}
void TScourForm::AbutmentRiprapDesign1Click() {
    launch("AbutmentRiprapDesign1");
}
void TScourForm::RiprapatCulvert1Click() {
    launch("RiprapatCulvert1");
}
void TScourForm::RiprapatPier1Click() {
    launch("RiprapatPier1");
}
void TScourForm::CriticalVelocity1Click() {
    launch("CriticalVelocity1");
}
void TScourForm::RockScour1Click() {
    launch("RockScour1");
}
void TScourForm::BridgeUpstreamSecion1Click() {
    launch("BridgeUpstreamSecion1");
}
void TScourForm::AbutmentScourFutureChannelMovement1Click() {
    launch("AbutmentScourFutureChannelMovement1");
}
void TScourForm::PierScourInCoarseBedMaterials1Click() {
    launch("PierScourInCoarseBedMaterials1");
}
void TScourForm::EffectivePierWidthwithDebris1Click() {
    launch("EffectivePierWidthwithDebris1");
}
void TScourForm::HyperbolicTagentCalculator1Click() {
    launch("HyperbolicTagentCalculator1");
}
void TScourForm::AbutmentScourAmplificationFactorCalculator1Click() {
    launch("AbutmentScourAmplificationFactorCalculator1");
}

void TScourForm::UtilityBtnClick() {
    // Opens at the mouse position rather than under the button, also when the button is pressed
    // from the keyboard.
    PopupMenu1->popup(QCursor::pos());
}

// Reached from a mouse release on Image1 in eventFilter.
void TScourForm::Image1Click() {
    platform::showWindow(platform::globalWindow(AboutBox));
}

void TScourForm::Button1Click() {
    platform::showWindow(platform::globalWindow(DisclaimerForm));
}

void TScourForm::BitBtn1Click() {
    // Goes through closeEvent, which may keep the program running.
    close();
}

void TScourForm::btnRevisionHistoryClick() {
    const std::string path = m_programFolder + "help/Revisions.HTML";
    std::error_code ec;
    // Passing ec makes a file system error count as a missing file, which gets the same message.
    if (!std::filesystem::is_regular_file(path, ec)) {
        platform::showMessage("File not found: " + path);
        return;
    }
    platform::openDocument(path);
}

void TScourForm::HelpBtnClick() {
    platform::showHelpKeyword("HTML/Doruz10.html");
}

// Hover turns a big button's text red; leaving sets back the black that bigButton gives it.
void TScourForm::AbutButtonMouseEnter() {
    setColor(AbutButton, QPalette::ButtonText, Qt::red);
}
void TScourForm::CulvertBtnMouseEnter() {
    setColor(CulvertBtn, QPalette::ButtonText, Qt::red);
}
void TScourForm::PierButtonMouseEnter() {
    setColor(PierButton, QPalette::ButtonText, Qt::red);
}
void TScourForm::UtilityBtnMouseEnter() {
    setColor(UtilityBtn, QPalette::ButtonText, Qt::red);
}
void TScourForm::AbutButtonMouseLeave() {
    setColor(AbutButton, QPalette::ButtonText, Qt::black);
}
void TScourForm::CulvertBtnMouseLeave() {
    setColor(CulvertBtn, QPalette::ButtonText, Qt::black);
}
void TScourForm::PierButtonMouseLeave() {
    setColor(PierButton, QPalette::ButtonText, Qt::black);
}
void TScourForm::UtilityBtnMouseLeave() {
    setColor(UtilityBtn, QPalette::ButtonText, Qt::black);
}

bool TScourForm::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type t = event->type();
    // The release on the picture is consumed; enter and leave are only observed and passed on.
    if (watched == Image1 && t == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    if (t == QEvent::Enter || t == QEvent::Leave) {
        const bool enter = t == QEvent::Enter;
        if (watched == AbutButton)
            enter ? AbutButtonMouseEnter() : AbutButtonMouseLeave();
        else if (watched == CulvertBtn)
            enter ? CulvertBtnMouseEnter() : CulvertBtnMouseLeave();
        else if (watched == PierButton)
            enter ? PierButtonMouseEnter() : PierButtonMouseLeave();
        else if (watched == UtilityBtn)
            enter ? UtilityBtnMouseEnter() : UtilityBtnMouseLeave();
    }
    // The base filter lets the event go on to its target.
    return QWidget::eventFilter(watched, event);
}

// The disclaimer is asked before the launcher exists; false makes main skip the event loop.
bool shell::openLauncher() {
    if (!acceptStartDisclaimer(settingsFileName()))
        return false;
    platform::showWindow(platform::globalWindow(ScourForm));
    return true;
}

void TScourForm::closeEvent(QCloseEvent *event) {
    // Each open document may still need saving; a cancel keeps the program running.
    if (!platform::DocumentWindow::closeQueryAll()) {
        event->ignore();
        return;
    }
    // Exiting the event loop returns main to deleting every window while the application object
    // still exists.
    event->accept();
    // Closing the launcher ends the program even when other windows are still shown.
    QCoreApplication::exit(0);
}
