// The pier scour window: its pages, menus and pick menus, the option-dependent controls, the
// reading of its edits through the core input check, the pier scour file through the shared
// project document, and the run with its report on the Output page.
#include "pier/ui/PierFormU.h"

#include "document/ReportWriter.h"
#include "drawing/ui/PrintMemo.h"
#include "engineering/StringU.h"
#include "engineering/ui/InputFormU.h"
#include "pier/PierData.h"
#include "pier/PierFile.h"
#include "pier/PierReportHook.h"
#include "pier/PierScour.h"
#include "pier/ui/DebrisFormU.h"
#include "platform/Clock.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/RecentFilesMenu.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StandardShortcuts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null and is only declared here; the code that opens the pier window sets it.
TPierForm *PierForm = nullptr;

namespace {

// Turns the core's std::string texts into QString for captions and object names.
QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// Input edits of the data pages: name, hint (the long part, after "|"), help keyword.
struct EditRow {
    // name is both the edit's object name and its key in m_edits, hint becomes its status tip, and
    // help is its F1 page, with an empty help meaning none.
    const char *name, *hint, *help;
};

// Shared by K1Ed and K3Ed, the two data-page edits that have a pick button beside them.
const char *const PickHint = "Use the button to pick the correction factor or press [F1] for detail";

} // namespace

// m_document gets the window as its host. The pages are built before watchInputs so that every
// edit already sits in m_edits when it is connected. The tab signal is connected after the tabs
// are added, so adding them does not call pageChanged. FormCreate runs last, and m_created is set
// only after it has returned.
TPierForm::TPierForm(QWidget *parent) : QMainWindow(parent), m_document(*this) {
    setObjectName("PierForm");
    setWindowTitle("Pier Local Scour");
    resize(860, 640);

    MyStatusBar1 = new QStatusBar(this);
    MyStatusBar1->setObjectName("MyStatusBar1");
    setStatusBar(MyStatusBar1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);

    // The tabs are added in this order, so their indices run Project 0, Data 1, Footing 2, Output
    // 3. buildFootingPage installs the event filter on Button2 and Button3, so the data page must
    // be built before it.
    buildMenus();
    buildProjectPage();
    buildDataPage();
    buildFootingPage();
    buildOutputPage();
    watchInputs();
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPierForm::pageChanged);
    FormCreate();
    // Set only once construction has finished, so a constructor that throws part way never reaches
    // m_document.finish in the destructor.
    m_created = true;
}

TPierForm::~TPierForm() {
    // FormDestroy: the current file joins the recent list, which is written.
    if (m_created)
        m_document.finish();
}

// ---------------------------------------------------------------------------------------------
// Building the window.

QLineEdit *TPierForm::makeEdit(QWidget *parent, const char *name, const char *hint, const char *help) {
    // Each edit is registered by name in m_edits; a second edit with the same name would replace
    // the first in the map.
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setStatusTip(hint);
    e->setMinimumWidth(90);
    if (help && *help)
        platform::setHelpKeyword(e, help);
    // This registration is what lets Edit(), FormTexts, SetFormTexts, ClearPierModified and
    // watchInputs reach the edit, so an edit made without makeEdit is neither saved, loaded nor
    // watched.
    m_edits[name] = e;
    return e;
}

// Word wrap lets the long captions fit in the label column; like makeEdit, it registers the label
// under its name for Label() and ApplyPierOption.
QLabel *TPierForm::makeLabel(QWidget *parent, const char *name, const std::string &caption) {
    auto *l = new QLabel(q(caption), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    m_labels[name] = l;
    return l;
}

// Returns nullptr for a name that was never built; many callers dereference the result directly,
// so the names they use must match the ones built.
QLineEdit *TPierForm::Edit(const std::string &Name) const {
    auto it = m_edits.find(Name);
    return it == m_edits.end() ? nullptr : it->second;
}

QLabel *TPierForm::Label(const std::string &Name) const {
    auto it = m_labels.find(Name);
    return it == m_labels.end() ? nullptr : it->second;
}

void TPierForm::buildMenus() {
    QMenuBar *bar = menuBar();
    // handler is a template parameter, so one lambda can connect any TPierForm slot; each action
    // is named so that findChild can reach it.
    auto action = [this](QMenu *menu, const char *name, const char *caption, auto handler) {
        auto *a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    File1 = bar->addMenu("&File");
    File1->setObjectName("File1");
    New1 = action(File1, "New1", "&New", &TPierForm::New1Click);
    Open1 = action(File1, "Open1", "&Open", &TPierForm::Open1Click);
    Save1 = action(File1, "Save1", "&Save", &TPierForm::Save1Click);
    Saveas1 = action(File1, "Saveas1", "Save &as", &TPierForm::Saveas1Click);
    File1->addSeparator()->setObjectName("N1");
    print1 = action(File1, "print1", "&print", &TPierForm::print1Click);
    N2 = File1->addSeparator();
    N2->setObjectName("N2");
    Exit1 = action(File1, "Exit1", "E&xit", &TPierForm::Exit1Click);

    Run1 = bar->addMenu("&Run");
    Run1->setObjectName("Run1");
    HEC18PierScour1 = action(Run1, "HEC18PierScour1", "HEC-18 Pier Scour", &TPierForm::HEC18PierScour1Click);
    UseFloridaMethodForPierStemScour1 =
        action(Run1, "UseFloridaMethodForPierStemScour1", "Use Florida Method For Pier Stem Scour ",
               &TPierForm::UseFloridaMethodForPierStemScour1Click);

    Help1 = bar->addMenu("&Help");
    Help1->setObjectName("Help1");
    Content1 = action(Help1, "Content1", "Content", &TPierForm::Content1Click);
    Help1->addSeparator();
    Howtousehelp1 = action(Help1, "Howtousehelp1", "How to use help", &TPierForm::Howtousehelp1Click);
    // Added after the three menus exist; which shortcuts it installs is up to
    // platform::addStandardShortcuts.
    platform::addStandardShortcuts(this);

    // Pick menus of the correction factors.
    auto popup = [this](const char *name) {
        auto *m = new QMenu(this);
        m->setObjectName(name);
        return m;
    };
    PopupMenu1 = popup("PopupMenu1");
    action(PopupMenu1, "Squarenose1", "Square nose", &TPierForm::Squarenose1Click);
    action(PopupMenu1, "Roundnode1", "Round nose", &TPierForm::Roundnode1Click);
    action(PopupMenu1, "Circularcylinder1", "Circular cylinder", &TPierForm::Circularcylinder1Click);
    action(PopupMenu1, "Sharpnose1", "Sharp nose", &TPierForm::Sharpnose1Click);
    action(PopupMenu1, "Groupofcylinders1", "Group of cylinders", &TPierForm::Groupofcylinders1Click);
    PopupMenu2 = popup("PopupMenu2");
    action(PopupMenu2, "ClearWaterScour1", "Clear-Water Scour", &TPierForm::ClearWaterScour1Click);
    action(PopupMenu2, "PlaneBedandAntiduneFlow1", "Plane Bed and Antidune Flow",
           &TPierForm::PlaneBedandAntiduneFlow1Click);
    action(PopupMenu2, "SmallDune10H23mH06m1", "Small Dune 10>H>2 (3m>H>0.6m)",
           &TPierForm::SmallDune10H23mH06m1Click);
    action(PopupMenu2, "MediumDunes30H109mH3m1", "Medium Dunes 30>H>10 (9m>H>3m)",
           &TPierForm::MediumDunes30H109mH3m1Click);
    action(PopupMenu2, "LargeDunesH30H9m1", "Large Dunes H>30 (H>9m)", &TPierForm::LargeDunesH30H9m1Click);
    PopupMenu3 = popup("PopupMenu3");
    action(PopupMenu3, "Rectangular1", "Rectangular", &TPierForm::Rectangular1Click);
    action(PopupMenu3, "Round1", "Round", &TPierForm::Round1Click);
    PopupMenu4 = popup("PopupMenu4");
    action(PopupMenu4, "Cylindrical1", "Cylindrical", &TPierForm::Cylindrical1Click);
    action(PopupMenu4, "Rectangular2", "Rectangular", &TPierForm::Rectangular2Click);
}

void TPierForm::buildProjectPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    PageControl1->addTab(TabSheet1, "Project Information");
    auto *layout = new QVBoxLayout(TabSheet1);

    auto *info = new QGridLayout;
    // Four rows but only three labels: the nullptr in labels leaves the second description line
    // without a caption of its own, directly under the first.
    const EditRow rows[] = {
        {"PRNameEd", "Name of the project", "HTML/H2000.html"},
        {"PRNOEd", "Project number", "HTML/H2010.html"},
        {"Desc1Ed", "Short description of the project, allows two lines", "HTML/H2020.html"},
        {"Desc2Ed", "Short description of the project, allows two lines", "HTML/H2030.html"}};
    const char *labels[] = {"Label1", "Label2", "Label3", nullptr};
    for (int r = 0; r < 4; ++r) {
        if (labels[r])
            info->addWidget(makeLabel(TabSheet1, labels[r], pier::labelCaption(labels[r], 0)), r, 0);
        info->addWidget(makeEdit(TabSheet1, rows[r].name, rows[r].hint, rows[r].help), r, 1);
    }
    layout->addLayout(info);

    GroupBox1 = new QGroupBox("HEC-18 Pier Scour Type Option", TabSheet1);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setStatusTip("Select the condition of the pier scour");
    platform::setHelpKeyword(GroupBox1, "HTML/H3040.html");
    auto *options = new QVBoxLayout(GroupBox1);
    auto *optionGroup = new QButtonGroup(GroupBox1);
    // Indexed by option code, with slot 0 unused: code 1 is RadioButton1, 2 is RadioButton2, 3 is
    // RadioButton4, 4 is RadioButton6, 5 is RadioButton7 and 6 is RadioButton3. CheckedOption must
    // follow the same mapping.
    QRadioButton **buttons[] = {nullptr,       &RadioButton1, &RadioButton2, &RadioButton4,
                                &RadioButton6, &RadioButton7, &RadioButton3};
    for (int code = 1; code <= 6; ++code) {
        auto *b = new QRadioButton(q(PierOptionCaptions[code]), GroupBox1);
        b->setObjectName(q(PierOptionRadioButtons[code]));
        // The button id equals the option code, and the button group keeps the six buttons
        // exclusive.
        optionGroup->addButton(b, code);
        options->addWidget(b);
        *buttons[code] = b;
    }
    // Option 6 is the starting choice, and it is shown in bold.
    RadioButton3->setChecked(true);
    QFont bold = RadioButton3->font();
    bold.setBold(true);
    RadioButton3->setFont(bold);
    layout->addWidget(GroupBox1);

    Button1 = new QPushButton("Apply option", TabSheet1);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &TPierForm::Button1Click);
    auto *applyRow = new QHBoxLayout;
    applyRow->addWidget(Button1);
    applyRow->addStretch(1);
    layout->addLayout(applyRow);

    GroupBox3 = new QGroupBox("Units Option", TabSheet1);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setStatusTip("Choose the input and output units for the project");
    platform::setHelpKeyword(GroupBox3, "HTML/H3041.html");
    auto *units = new QHBoxLayout(GroupBox3);
    RadioButton8 = new scourui::UnitRadioButton("English units", false, GroupBox3);
    RadioButton8->setObjectName("RadioButton8");
    RadioButton9 = new scourui::UnitRadioButton("Metric SI units", true, GroupBox3);
    RadioButton9->setObjectName("RadioButton9");
    // English is the starting unit, so CheckedUnits gives 1 until RadioButton9 is checked.
    RadioButton8->setChecked(true);
    units->addWidget(RadioButton8);
    units->addWidget(RadioButton9);
    units->addStretch(1);
    layout->addWidget(GroupBox3);
    layout->addStretch(1);
}

void TPierForm::buildDataPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet2, "Pier Scour Data");
    auto *layout = new QVBoxLayout(TabSheet2);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    // The row order sets the grid rows: K1Ed ends up on row 4 and K3Ed on row 5, which is where
    // the two pick buttons are placed below.
    const EditRow rows[] = {
        {"Y1Ed", "This is the distance from stream bed to water surface in ft (m)", "HTML/H3010.html"},
        {"V1Ed", "Average flow velocoty at the nose of the pier in fps (mps)", "HTML/H3020.html"},
        {"aEd", "The size of the pier perpendicular to center line of the pier", "HTML/H3030.html"},
        {"LEd", "size of the pier along center line of the pier", "HTML/H3050.html"},
        {"K1Ed", PickHint, "HTML/H3070.html"},
        {"K3Ed", PickHint, "HTML/H3080.html"},
        {"K4Ed",
         "Override the armoring correction factor, leave blank and input D50 and D95 to let program "
         "calculate",
         "HTML/H3090.html"},
        {"ThetaEd", "The angle between flow direction and the centerline of the pier in degrees",
         "HTML/H3060.html"},
        {"K2Ed",
         "Override the angle of attack correction factor. Normally input the angle of attack and leave K2 "
         "blank",
         "HTML/H3061.html"},
        {"CSEd", "Final contraction scour depth (ys)f from KORVANE analysis", "HTML/H3213.html"},
        {"WSELpEd", "Water surface elevation at the upstream face of the pier. From HEC-RAS analysis",
         "HTML/H4620.html"},
        {"pDegradeEd",
         "Long term elevation changes of the stream bed, input positive for aggradation and negative for "
         "degradation in ft (m)",
         "HTML/H2210.html"},
    };
    int r = 0;
    for (const EditRow &row : rows) {
        // labelOf gives the name of the label that belongs to the edit, and labelCaption with 0
        // gives that label's text before any option is applied.
        const std::string label = pier::labelOf(row.name);
        grid->addWidget(makeLabel(TabSheet2, label.c_str(), pier::labelCaption(label, 0)), r, 0);
        grid->addWidget(makeEdit(TabSheet2, row.name, row.hint, row.help), r, 1);
        ++r;
    }
    Button2 = new QPushButton("Pick K1", TabSheet2);
    Button2->setObjectName("Button2");
    grid->addWidget(Button2, 4, 2);
    Button3 = new QPushButton("Pick K3", TabSheet2);
    Button3->setObjectName("Button3");
    grid->addWidget(Button3, 5, 2);
    // Each pick button comes right after the edit it fills.
    setTabOrder(Edit("K1Ed"), Button2);
    setTabOrder(Edit("K3Ed"), Button3);
    // Label11 and K4Ed are built and then hidden. Since K4Ed is still in m_edits, its text is
    // still saved, loaded and passed to the core like any other edit's.
    Label("Label11")->hide();
    Edit("K4Ed")->hide();
    layout->addLayout(grid);

    GroupBox5 = new QGroupBox("Grain size data for streambed at pier", TabSheet2);
    GroupBox5->setObjectName("GroupBox5");
    auto *grain = new QGridLayout(GroupBox5);
    grain->setColumnStretch(0, 3);
    grain->setColumnStretch(1, 1);
    grain->addWidget(makeLabel(GroupBox5, "Label19", pier::labelCaption("Label19", 0)), 0, 0);
    grain->addWidget(
        makeEdit(GroupBox5, "D50Ed", "Soil median grain size at the pier in ft or meter", "HTML/H3091.html"),
        0, 1);
    grain->addWidget(makeLabel(GroupBox5, "Label13", pier::labelCaption("Label13", 0)), 1, 0);
    grain->addWidget(makeEdit(GroupBox5, "KsEd",
                              "This is the stream bed material roughness normally use D84 in ft (m)",
                              "HTML/H3110.html"),
                     1, 1);
    grain->addWidget(makeLabel(GroupBox5, "Label29", "(Refer to F1 for help on layered soil)"), 2, 0);
    layout->addWidget(GroupBox5);

    Button6 = new QPushButton("Debris Note", TabSheet2);
    Button6->setObjectName("Button6");
    connect(Button6, &QPushButton::clicked, this, &TPierForm::Button6Click);
    auto *row = new QHBoxLayout;
    row->addWidget(Button6);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void TPierForm::buildFootingPage() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    PageControl1->addTab(TabSheet4, "Footing/Pile group data");
    auto *layout = new QVBoxLayout(TabSheet4);

    // The same row loop as on the data page, used for both group boxes; rows are numbered from 0
    // within each box.
    auto fill = [this](QGroupBox *box, QGridLayout *grid, const std::vector<EditRow> &rows) {
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 1);
        int r = 0;
        for (const EditRow &row : rows) {
            const std::string label = pier::labelOf(row.name);
            grid->addWidget(makeLabel(box, label.c_str(), pier::labelCaption(label, 0)), r, 0);
            grid->addWidget(makeEdit(box, row.name, row.hint, row.help), r, 1);
            ++r;
        }
    };

    GroupBox6 = new QGroupBox("Footing/Pile cap data", TabSheet4);
    GroupBox6->setObjectName("GroupBox6");
    auto *footing = new QGridLayout(GroupBox6);
    fill(GroupBox6, footing,
         {{"CapWEd", "Footing or pile cap width in ft (m)", "HTML/H3154.html"},
          {"CapTEd", "Footing or pile cap thickness in ft (m)", "HTML/H3155.html"},
          {"CapLEd", "Footing or pile cap length (along center line of pier) in ft (m)", "HTML/H3158.html"},
          {"FEd",
           "Distance between the front edge of the footing and front end of the pier stem in feet (meter)",
           "HTML/H3157.html"},
          {"yfEd",
           "When footing or pile cap  is exposed, this is the distance from the stream bed to top of footing",
           "HTML/H3100.html"},
          {"K1fEd", "Footing or pile cap shape correction factor K1 (see K1 or pier by press F1)",
           "HTML/H3070.html"}});
    Button4 = new QPushButton("Pick", GroupBox6);
    Button4->setObjectName("Button4");
    footing->addWidget(Button4, 5, 2);
    footing->addWidget(makeLabel(GroupBox6, "Label31", "(Refer F1)"), 6, 0);
    // The footing nose factor starts at 1.1; it is set before watchInputs is connected, so the
    // default does not mark the document modified.
    Edit("K1fEd")->setText("1.1");
    scourui::markUnitless(Edit("K1fEd"));
    layout->addWidget(GroupBox6);

    GroupBox2 = new QGroupBox("Pile group data", TabSheet4);
    GroupBox2->setObjectName("GroupBox2");
    auto *piles = new QGridLayout(GroupBox2);
    fill(GroupBox2, piles,
         {{"NaEd", "Number of pile columns side by side across the center line of the pier",
           "HTML/H3120.html"},
          {"NLEd", "Number of pile rows one behind the other along the center line of pier",
           "HTML/H3130.html"},
          {"SaEd", "Center to center spacing of the piles in ft (m) perpendicular to center line of pier",
           "HTML/H3140.html"},
          {"SLEd", "Center to center spacing of the piles in ft (m) along center line of pier",
           "HTML/H3150.html"},
          {"PaEd", "Pile size in pier width direction in ft (m)", "HTML/H3152.html"},
          {"PLEd", "Pile size in pier length direction in ft (m)", "HTML/H3153.html"},
          {"KaEd",
           "Pile nose shape coorection factor K1 (see pier stem nose shape coorection factor by press F1)",
           "HTML/H3070.html"}});
    // KaEd is the seventh row (row 6), so its pick button goes on row 6.
    Button5 = new QPushButton("Pick", GroupBox2);
    Button5->setObjectName("Button5");
    piles->addWidget(Button5, 6, 2);
    // The pile nose factor starts at 1, set before the inputs are watched, for the same reason as
    // K1fEd.
    Edit("KaEd")->setText("1");
    scourui::markUnitless(Edit("KaEd"));
    layout->addWidget(GroupBox2);
    layout->addStretch(1);

    // All four pick buttons exist only after this page, so the filter is installed here. None of
    // them is connected to clicked: their menus open from the press itself, in eventFilter.
    for (QPushButton *b : {Button2, Button3, Button4, Button5})
        b->installEventFilter(this);
}

void TPierForm::buildOutputPage() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    PageControl1->addTab(TabSheet3, "Output");
    auto *layout = new QVBoxLayout(TabSheet3);
    // No margins, so the report editor fills the whole Output page.
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new platform::ReportEditor(TabSheet3);
    Memo1->setObjectName("Memo1");
    layout->addWidget(Memo1);
}

// Any edit of an input marks the document modified, except while m_loading is set, which
// SetFormTexts does while it fills the window from a file or new project.
void TPierForm::watchInputs() {
    auto changed = [this] {
        if (!m_loading)
            m_document.markModified();
    };
    for (auto &[name, e] : m_edits)
        connect(e, &QLineEdit::textChanged, this, changed);
    // clicked fires only on user action, not on setChecked, so choosing an option in code never
    // marks the document modified.
    for (QRadioButton *b :
         {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton6, RadioButton7})
        connect(b, &QRadioButton::clicked, this, changed);
    // The units change only when the user did not cancel the question about the typed values.
    connect(RadioButton8, &QRadioButton::toggled, this, changed);
}

// A press on a pick button opens its menu at the press point, and returning true keeps the press
// from reaching the button. Any other event, or a press on another widget, goes to the base class.
bool TPierForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The position is relative to the button; the MouseDown handlers map it to screen
        // coordinates.
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == Button2)
            Button2MouseDown(pos);
        else if (watched == Button3)
            Button3MouseDown(pos);
        else if (watched == Button4)
            Button4MouseDown(pos);
        else if (watched == Button5)
            Button5MouseDown(pos);
        else
            return QMainWindow::eventFilter(watched, event);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Creation, caption, options.

void TPierForm::FormCreate() {
    // Shows the file name m_document starts with.
    updateCaption();
    PageControl1->setCurrentWidget(TabSheet1);
    // Recorded by hand because the tab is already at index 0, so setCurrentWidget emits no change;
    // pageChanged needs this value to detect leaving the Project page.
    m_currentPage = PageControl1->currentIndex();
    // Any exception from reading the recent list is dropped, so a bad list cannot stop the window
    // from opening.
    try {
        m_document.loadRecentFiles();
    } catch (...) {
        // A list that cannot be read leaves the menu without recent files.
    }
    UpdatePierRecentFilesMenu();
    // Run last, so the defaults set while the window was built do not count as unsaved changes.
    ClearPierModified();
}

void TPierForm::updateCaption() {
    setWindowTitle(q("Pier: " + m_document.fileName()));
}

// The reverse of the code-to-button mapping in buildProjectPage; when none of the five tested
// buttons is checked, the result is 5, which is RadioButton7.
int TPierForm::CheckedOption() const {
    if (RadioButton1->isChecked())
        return 1;
    if (RadioButton2->isChecked())
        return 2;
    if (RadioButton6->isChecked())
        return 4;
    if (RadioButton3->isChecked())
        return 6;
    if (RadioButton4->isChecked())
        return 3;
    return 5;
}

// 2 for metric SI and 1 for English.
int TPierForm::CheckedUnits() const {
    return RadioButton9->isChecked() ? 2 : 1;
}

// Takes every registered edit, hidden ones included, by object name, together with the checked
// option and units.
PierFormTexts TPierForm::FormTexts() const {
    PierFormTexts t;
    for (const auto &[name, e] : m_edits)
        t.setText(name, e->text().toStdString());
    t.Option = CheckedOption();
    t.Units = CheckedUnits();
    return t;
}

void TPierForm::SetFormTexts(const PierFormTexts &Texts) {
    // The earlier value is restored rather than cleared, because loadDocument calls this twice in
    // a row (once through clearDocument) and the flag must keep its value for any outer caller.
    const bool wasLoading = m_loading;
    m_loading = true;
    for (auto &[name, e] : m_edits) {
        e->setText(q(Texts.text(name)));
        // Loaded text does not count as typed: the edit's modified flag is reset after each
        // setText.
        e->setModified(false);
    }
    // A code outside 1..6 leaves the option buttons as they were, and any units value other than 2
    // selects English.
    if (Texts.Option >= 1 && Texts.Option <= 6)
        findChild<QRadioButton *>(q(PierOptionRadioButtons[Texts.Option]))->setChecked(true);
    (Texts.Units == 2 ? RadioButton9 : RadioButton8)->setChecked(true);
    m_loading = wasLoading;
}

// Hands the window's current texts to the core's option reader; ApplyPierOption reads the result
// back from Pier().
void TPierForm::ReadPierOptions() {
    ::ReadPierOptions(FormTexts());
}

void TPierForm::ApplyPierOption() {
    // Uses the option the core last read, so ReadPierOptions must run first; every caller in this
    // file does so.
    const int option = Pier().Option;
    // Looks a name up as an edit first and then as a label; an unknown name is skipped without
    // error.
    auto show = [this](std::initializer_list<const char *> names, bool visible) {
        for (const char *n : names) {
            if (QLineEdit *e = Edit(n))
                e->setVisible(visible);
            else if (QLabel *l = Label(n))
                l->setVisible(visible);
        }
    };
    switch (option) {
    // Options 1 and 5 show the pier stem sizes and hide the footing depth and roughness; the
    // footing page itself is hidden below.
    case 1:
    case 5:
        show({"Label6", "Label7", "aEd", "LEd"}, true);
        show({"Label12", "Label13", "yfEd", "KsEd"}, false);
        break;
    case 2:
        GroupBox6->show();
        show({"Label6", "Label7", "aEd", "LEd", "Label12"}, true);
        // Only option 2 sets this caption for Label13.
        Label("Label13")->setText("Grain roughness D84(sand), 3.5*D84(gravel) (ft/m):");
        show({"Label13", "yfEd", "KsEd"}, true);
        GroupBox2->hide();
        break;
    // Option 3 hides the stem sizes, the column count, spacing and nose factor with their labels,
    // the roughness, the footing box and the pile nose pick button.
    case 3:
        show({"Label6", "aEd", "Label7", "LEd", "Label14", "NaEd", "Label16", "SaEd", "Label24", "KaEd",
              "Label13", "KsEd"},
             false);
        GroupBox6->hide();
        Button5->hide();
        // The columns' number, spacing and sizes are in the pile group box: it must be there even
        // after an option that hid it.
        GroupBox2->show();
        break;
    case 4:
    case 6:
        GroupBox6->show();
        GroupBox2->show();
        show({"Label6",  "Label7", "aEd",     "LEd",     "Label12", "yfEd",    "Label22",
              "Label23", "CapWEd", "CapTEd",  "Label14", "NaEd",    "Label16", "SaEd",
              "Label24", "KaEd",   "Label25", "Label26", "PaEd",    "PLEd"},
             true);
        Button5->show();
        // The roughness row is shown for option 6 and hidden for option 4.
        show({"Label13", "KsEd"}, option == 6);
        break;
    default:
        break;
    }
    // Whatever the option, the K2 override stays visible and enabled.
    show({"Label28", "K2Ed"}, true);
    Edit("K2Ed")->setEnabled(true);
    Label("Label28")->setEnabled(true);

    const int footingPage = PageControl1->indexOf(TabSheet4);
    // The footing tab is hidden for options 1 and 5. For example, option 3 shows it and gives
    // Label15 the text labelCaption("Label15", 3).
    const bool footing = option != 1 && option != 5;
    PageControl1->setTabVisible(footingPage, footing);
    if (footing)
        Label("Label15")->setText(q(pier::labelCaption("Label15", option)));
    update();
}

bool TPierForm::ReadPierInput() {
    return ::ReadPierInput(FormTexts());
}

void TPierForm::ReadPierOptionalInputs() {
    ::ReadPierOptionalInputs(FormTexts());
}

// True when the option or units the core reads now differ from those saved by the last
// SnapshotPierOptions.
bool TPierForm::PierOptionsChanged() {
    ReadPierOptions();
    return Pier().Option != m_snapshotOption || Pier().Units != m_snapshotUnits;
}

// Taken after a file is read, so later comparisons measure against the file as it was loaded.
void TPierForm::SnapshotPierOptions() {
    ReadPierOptions();
    m_snapshotOption = Pier().Option;
    m_snapshotUnits = Pier().Units;
}

// Resets each edit's modified flag as well as the document's, so neither one still reports a
// change.
void TPierForm::ClearPierModified() {
    for (auto &[name, e] : m_edits)
        e->setModified(false);
    m_document.clearModified();
}

bool TPierForm::CheckPierSave() {
    return m_document.checkSave();
}

void TPierForm::Button1Click() {
    ReadPierOptions();
    ApplyPierOption();
}

// Leaving the Project page applies the option as Apply option would, so the data pages match the
// choice even if Apply was never pressed.
void TPierForm::TabSheet1Hide() {
    ReadPierOptions();
    ApplyPierOption();
}

// m_currentPage is updated before the check, so it always holds the page now shown. Only a move
// away from TabSheet1 calls TabSheet1Hide.
void TPierForm::pageChanged(int index) {
    const int previous = m_currentPage;
    m_currentPage = index;
    if (previous == PageControl1->indexOf(TabSheet1) && index != previous)
        TabSheet1Hide();
}

// ---------------------------------------------------------------------------------------------
// Pick menus.

void TPierForm::setEditText(const char *Name, const char *Text) {
    // Dereferences Edit(Name), so only built edit names may be passed. setText goes through
    // textChanged, so a pick marks the document modified just as typing does.
    Edit(Name)->setText(Text);
}

void TPierForm::Button2MouseDown(const QPoint &Pos) {
    // popup does not block, so the menu's choice arrives later through the action's slot.
    PopupMenu1->popup(Button2->mapToGlobal(Pos));
}
void TPierForm::Button3MouseDown(const QPoint &Pos) {
    PopupMenu2->popup(Button3->mapToGlobal(Pos));
}
void TPierForm::Button4MouseDown(const QPoint &Pos) {
    PopupMenu3->popup(Button4->mapToGlobal(Pos));
}
void TPierForm::Button5MouseDown(const QPoint &Pos) {
    PopupMenu4->popup(Button5->mapToGlobal(Pos));
}

// The K1 picks give 1.1 for a square nose, 0.9 for a sharp nose and 1 for round, circular and
// cylinder-group noses.
void TPierForm::Squarenose1Click() {
    setEditText("K1Ed", "1.1");
}
void TPierForm::Roundnode1Click() {
    setEditText("K1Ed", "1");
}
void TPierForm::Circularcylinder1Click() {
    setEditText("K1Ed", "1");
}
void TPierForm::Sharpnose1Click() {
    setEditText("K1Ed", "0.9");
}
void TPierForm::Groupofcylinders1Click() {
    setEditText("K1Ed", "1");
}
void TPierForm::ClearWaterScour1Click() {
    setEditText("K3Ed", "1.1");
}
void TPierForm::PlaneBedandAntiduneFlow1Click() {
    setEditText("K3Ed", "1.1");
}
void TPierForm::SmallDune10H23mH06m1Click() {
    setEditText("K3Ed", "1.1");
}
void TPierForm::MediumDunes30H109mH3m1Click() {
    setEditText("K3Ed", "1.2");
}
void TPierForm::LargeDunesH30H9m1Click() {
    setEditText("K3Ed", "1.3");
}
// The footing picks give 1.1 for rectangular and 1 for round; the pile picks give 1 for
// cylindrical and 1.1 for rectangular.
void TPierForm::Rectangular1Click() {
    setEditText("K1fEd", "1.1");
}
void TPierForm::Round1Click() {
    setEditText("K1fEd", "1");
}
void TPierForm::Cylindrical1Click() {
    setEditText("KaEd", "1");
}
void TPierForm::Rectangular2Click() {
    setEditText("KaEd", "1.1");
}

void TPierForm::Button6Click() {
    ShowDebrisNote();
}

// ---------------------------------------------------------------------------------------------
// Run and report.

void TPierForm::HEC18PierScour1Click() {
    // Runs with the Florida method off; the other Run item passes true.
    RunPierMenu(false);
}

void TPierForm::UseFloridaMethodForPierStemScour1Click() {
    RunPierMenu(true);
}

void TPierForm::showReport(const PierFormTexts &Texts, bool WithMarks) {
    // The report is built from Texts, not from the edits, stamped with the current time, and the
    // marked lines are shown only when WithMarks is set.
    ReportSink sink(0);
    WritePierRunReport(sink, Texts, ReportTimeStamp(platform::now()));
    Memo1->setLines(sink.Lines, WithMarks ? sink.MarkedLines : std::vector<int>{});
}

void TPierForm::RunPierMenu(bool UseFloridaMethod) {
    // The texts are taken once, so the input the run reads and the report written afterwards use
    // the same values even if an edit changes in between.
    const PierFormTexts texts = FormTexts();
    UseFlorida = UseFloridaMethod;
    try {
        // RunPier calls this lambda to read the input from the captured texts.
        RunPier(UseFloridaMethod, [&texts] { ::ReadPierInput(texts); });
    } catch (...) {
        // UseFlorida is taken back from the run's state whether the run failed or finished.
        UseFlorida = PierRun().UseFlorida;
        // A run that stops shows no report: neither a part of this one nor the previous one. An
        // input refused for its range is shown on its page.
        Memo1->clearReport();
        // Walks up from the faulty edit through its parents until a widget turns out to be a tab
        // page, then shows that page. For example, CapWEd leads to GroupBox6 and then TabSheet4,
        // so the footing page is shown. A name with no edit skips the walk.
        if (!pier::lastInputRangeFault().empty())
            for (QWidget *w = Edit(pier::lastInputRangeFault()); w; w = w->parentWidget())
                if (PageControl1->indexOf(w) >= 0) {
                    PageControl1->setCurrentWidget(w);
                    break;
                }
        // The exception goes on to the caller once the window has been cleaned up.
        throw;
    }
    UseFlorida = PierRun().UseFlorida;
    showReport(texts, true);
    // Shown only after a run that returned, with the fresh report on it.
    PageControl1->setCurrentWidget(TabSheet3);
}

// ---------------------------------------------------------------------------------------------
// File and document.

std::string TPierForm::documentFileFilter() const {
    return pier::PierFileFilter;
}

std::string TPierForm::documentDefaultExtension() const {
    // Together with the filter and the history name below, this is what the shared document uses
    // for pier scour files and their recent list.
    return "psf";
}

std::string TPierForm::documentHistoryFileName() const {
    return "HISTORY2.HST";
}

std::string TPierForm::documentText() {
    // Passes the texts through the core input reader before turning them into file text; its
    // result is not used here.
    const PierFormTexts texts = FormTexts();
    ::ReadPierInput(texts);
    return pier::writePierFileText(texts);
}

void TPierForm::WritePierFile(const std::string &Name) {
    // Refreshes the core's option and units before writing. The modified flags are cleared only
    // when writeFileSafely returns.
    ReadPierOptions();
    platform::writeFileSafely(Name, pier::writePierFileText(FormTexts()));
    ClearPierModified();
}

void TPierForm::ReadPierFile(const std::string &Name) {
    // The file is checked for the document's signature as it is read; the options are then saved
    // so that PierOptionsChanged measures against the file as loaded.
    loadDocument(Name, platform::readFileChecked(Name, documentSignature(), documentSignatureError()));
    SnapshotPierOptions();
}

void TPierForm::loadDocument(const std::string &fileName, const std::string &text) {
    // The whole file is read before any control changes, so a bad file leaves the window as it
    // was; then the window starts from a new project and takes the file's texts, so nothing of the
    // previous project stays in an edit the file does not hold.
    const pier::PierFileContents file = pier::readPierFileText(text, fileName);
    clearDocument();
    SetFormTexts(file.Form);
    // The option, units and both flags come from the file into the core data; ReadPierOptions then
    // reads option and units again from the window, which now holds the file's values.
    PierData &p = Pier();
    p.Option = file.Option;
    p.Units = file.Units;
    p.K2Flag = file.K2Flag;
    p.K4Flag = file.K4Flag;
    ReadPierOptions();
    ApplyPierOption();
    // Steps to the data page and back, so that when the Project page was already showing, leaving
    // it runs TabSheet1Hide once; the window ends on the Project page.
    PageControl1->setCurrentWidget(TabSheet2);
    PageControl1->setCurrentWidget(TabSheet1);
}

void TPierForm::clearDocument() {
    // What a fresh window shows: the new-project texts and choices, and an empty Output page.
    SetFormTexts(pier::newPierFormTexts());
    Memo1->clearReport();
    ReadPierOptions();
    ApplyPierOption();
}

void TPierForm::documentStateChanged() {
    updateCaption();
    UpdatePierRecentFilesMenu();
}

void TPierForm::UpdatePierRecentFilesMenu() {
    // Rebuilds the recent-file items in the File menu, placed by Exit1, from m_document's list;
    // choosing item k opens recent file k.
    platform::rebuildRecentFilesMenu(File1, Exit1, m_recentItems, RecentSeparator, m_document.recentFiles(),
                                     [this](int k) { OpenPierRecentFile(k); });
}

void TPierForm::New1Click() {
    // When newDocument returns false, the window stays on the page it shows.
    if (!m_document.newDocument())
        return;
    PageControl1->setCurrentWidget(TabSheet1);
}

void TPierForm::Open1Click() {
    m_document.open();
}

void TPierForm::OpenPierRecentFile(int Index) {
    m_document.openRecent(Index);
}

void TPierForm::Save1Click() {
    m_document.save();
}

void TPierForm::Saveas1Click() {
    m_document.saveAs();
}

void TPierForm::print1Click() {
    // Prints the Output page's text, with the current file name passed along.
    PrintSynMemoDefault(*Memo1, m_document.fileName());
}

void TPierForm::Exit1Click() {
    close();
}

bool TPierForm::closeQuery() {
    return m_document.closeQuery();
}

// Ignoring the event keeps the window open when the save prompt in closeQuery does not let it go.
void TPierForm::closeEvent(QCloseEvent *event) {
    // FormClose: closing only hides the window, once the save prompt lets it go.
    if (closeQuery())
        event->accept();
    else
        event->ignore();
}

void TPierForm::Content1Click() {
    // Both Help items open fixed pages through the keyword help.
    platform::showHelpKeyword("HTML/H3200.html");
}

void TPierForm::Howtousehelp1Click() {
    platform::showHelpKeyword("HTML/H4008.html");
}
