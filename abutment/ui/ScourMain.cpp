// The abutment window: pages and controls, the option show handlers, moving the controls into
// the control-text value and back, and the File and Help menus over the shared document
// behaviour.
#include "abutment/ui/ScourMain.h"

#include "abutment/ScourData.h"
#include "abutment/ScourFile.h"
#include "drawing/ui/GPanel.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "engineering/ui/InputFormU.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/RecentFilesMenu.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/StandardShortcuts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Field-name rows of the edits, used for their status-bar hints.
const std::map<std::string, int> &fieldRows() {
    // Maps each control name to its row in InputFieldNames and ::InputFieldName. makeEdit and
    // makeCombo take their default status tip from that row, and init rewords it for the culvert.
    // The error helpers below use the same rows to match a message's field name back to its
    // control. Rows not listed here have no edit or combo; ShowFieldOfError maps some of them to
    // grids. The map is built once, on the first call.
    static const std::map<std::string, int> rows = {
        {"QLEd", 1},        {"QCEd", 2},        {"QREd", 3},         {"WLEd", 4},        {"WCEd", 5},
        {"WREd", 6},        {"d1LEd", 7},       {"d1CEd", 8},        {"d1REd", 9},       {"D50LEd", 13},
        {"D50CEd", 14},     {"D50REd", 15},     {"TcLEd", 16},       {"TcCEd", 17},      {"TcREd", 18},
        {"T1LEd", 19},      {"T1CEd", 20},      {"T1REd", 21},       {"ComboBox1", 22},  {"ComboBox2", 23},
        {"ComboBox3", 24},  {"ComboBox4", 25},  {"ComboBox5", 26},   {"SetbackLEd", 27}, {"SetbackREd", 28},
        {"WBLEd", 38},      {"WBCEd", 39},      {"WBREd", 40},       {"HcLEd", 41},      {"HcCEd", 42},
        {"HcREd", 43},      {"D50BLEd", 47},    {"D50BCEd", 48},     {"D50BREd", 49},    {"Q2LEd", 50},
        {"Q2CEd", 51},      {"Q2REd", 52},      {"VCLEd", 53},       {"VCCEd", 54},      {"VCREd", 55},
        {"WSELEd", 56},     {"SFEd", 60},       {"ThetaLEd", 61},    {"ThetaCEd", 62},   {"ThetaREd", 63},
        {"X1LEd", 64},      {"X1REd", 65},      {"SkewLEd", 66},     {"SkewREd", 67},    {"X2LEd", 68},
        {"X2REd", 69},      {"WSELUEd", 70},    {"ALEd", 71},        {"AcEd", 72},       {"ArEd", 73},
        {"DegradeLEd", 74}, {"DegradeCEd", 75}, {"DegradeREd", 76},  {"MigrateEd", 77},  {"HdLEd", 78},
        {"HdCEd", 79},      {"HdREd", 80},      {"LAbutOffEd", 81},  {"ZLEd", 84},       {"ZREd", 85},
        {"SEd", 86},        {"Q2hLEd", 88},     {"Q2hCEd", 89},      {"Q2hREd", 90},     {"Q2oLEd", 91},
        {"Q2oCEd", 92},     {"Q2oREd", 93},     {"VfaceLEd", 96},    {"VFaceREd", 97},   {"VaveLEd", 98},
        {"VaveREd", 99},    {"LeftAPtEd", 100}, {"RightAPtEd", 101}, {"LeftBPtEd", 104}, {"RightBPtEd", 105},
        {"WSELAEd", 111},   {"nLAEd", 112},     {"nCAEd", 113},      {"nRAEd", 114},     {"nLBEd", 115},
        {"nCBEd", 116},     {"nRBEd", 117},     {"KfLEd", 118},      {"KfREd", 119},     {"HhLEd", 120},
        {"HhCEd", 121},     {"HhREd", 122},     {"VuLEd", 123},      {"VuCEd", 124},     {"VuREd", 125},
        {"UbLEd", 126},     {"UbCEd", 127},     {"UbREd", 128}};
    return rows;
}

// Unit label of a quantity ("degrees" for angles), for the English (1) or metric (2) project.
std::string unitText(const std::string &quantity, bool metric) {
    // Each quantity picks a row of UnitLabels. Column 1 of that row holds the English label and
    // column 2 the metric one. "degrees" reads the same in both unit systems.
    static const std::map<std::string, int> quantities = {
        {"length", uqLength},     {"discharge", uqDischarge}, {"shear", uqShear},
        {"velocity", uqVelocity}, {"unitq", uqUnitDischarge}, {"area", uqArea}};
    if (quantity == "degrees")
        return "degrees";
    auto it = quantities.find(quantity);
    // A quantity that is not in the map gives an empty label, so a row added with an unknown
    // quantity shows no unit rather than failing.
    return it == quantities.end() ? std::string() : UnitLabels[it->second][metric ? 2 : 1];
}

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// Option 1 gives the downstream caption; every other value, not only 2, gives the upstream one.
std::string orientationCaption(int option) {
    return option == 1 ? "Section Looking Downstream" : "Section Looking Upstream";
}

// Hands a button's mouse presses, of any mouse button, to a handler instead of the button.
class MouseDownFilter : public QObject {
  public:
    MouseDownFilter(QObject *parent, std::function<void(QMouseEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

  protected:
    // Presses and double clicks are consumed by returning true. The button therefore never goes
    // down under the mouse and emits no clicked signal for it, so a mouse click opens the menu
    // once. Only the keyboard reaches the clicked connection made in popUpOnMouseDown.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            m_handler(static_cast<QMouseEvent *>(event));
            return true;
        }
        // All other events, keys included, go on as usual.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(QMouseEvent *)> m_handler;
};

} // namespace

// Construction and init are two separate steps because init calls virtual operations such as
// FormCreate and IsCulvert. Called from inside a constructor, these would run this class's
// versions even in a subclass. The window is never deleted here, so every later call returns the
// same one.
TScourMainForm *ScourMainForm() {
    static TScourMainForm *window = nullptr;
    if (!window) {
        window = new TScourMainForm();
        window->init();
    }
    return window;
}

// m_document is bound to this window from the start; the File menu handlers below go through it
// for new, open, save and the recent-file list.
TScourMainForm::TScourMainForm(QWidget *parent) : QMainWindow(parent), m_document(*this) {
    setObjectName("ScourMainForm");
    setWindowTitle("Abutment and Contraction Scour");
    // Opens wide enough for every page's tab and the three input columns, within the screen.
    QSize opening(1240, 640);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        opening = opening.boundedTo(screen->availableGeometry().size());
    resize(opening);

    MyStatusBar1 = new QStatusBar(this);
    MyStatusBar1->setObjectName("MyStatusBar1");
    setStatusBar(MyStatusBar1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);

    buildMenus();
    buildProjectPage();
    buildApproachPage();
    buildDownstreamPage();
    buildUpstreamPage();
    buildPierPage();
    buildSectionsPage();
    buildOutputPages();
    // watchInputs needs every control already built, including the grids and the inner tabs of
    // buildSectionsPage, so it comes after all the page builders.
    watchInputs();
    connect(PageControl1, &QTabWidget::currentChanged, this, &TScourMainForm::pageShown);
    // F1 anywhere in the window opens a page: a page's scroll area (a click between its rows) the
    // page's section, the tabs, the plot's buttons and the report the window's page.
    platform::setHelpKeyword(this, "HTML/H2200.html");
    // This runs after the page builders have set their pages' keywords, so each scroll area can
    // take its page's keyword. A scroll area that already has its own keyword keeps it.
    for (QScrollArea *scroll : findChildren<QScrollArea *>())
        if (scroll->widget() && platform::helpKeyword(scroll).empty())
            platform::setHelpKeyword(scroll, platform::helpKeyword(scroll->widget()));
}

TScourMainForm::~TScourMainForm() {
    // The recent-file list is written when the window goes at the end of the program.
    if (m_created)
        m_document.finish();
}

void TScourMainForm::init() {
    // FormCreate runs first, so the captions, history file name and recent list it sets up are in
    // place before the texts of a new project are taken below.
    FormCreate();
    // The status-bar names of the fields in the words of this window (the culvert's walls and
    // crown where the abutment window has abutments and low chords).
    for (const auto &[control, row] : fieldRows()) {
        QWidget *field = Edit(control);
        if (!field)
            field = Combo(control);
        if (field && field->statusTip() == q(InputFieldNames[row]))
            field->setStatusTip(q(::InputFieldName(row, IsCulvert())));
    }
    // The note under the flow width has a caption only in the culvert window; without one its
    // row takes no room.
    if (QLabel *note = Label("Label38"); note && note->text().isEmpty())
        note->setVisible(false);
    // Taken after FormCreate, so whatever a subclass's FormCreate puts in the controls is part of
    // what clearDocument restores for a new project.
    m_newProjectTexts = FormTexts();
    m_created = true;
}

// ---------------------------------------------------------------------------------------------
// Building the pages.

QLineEdit *TScourMainForm::makeEdit(QWidget *parent, const std::string &name, const std::string &hint) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(q(name));
    // An explicit hint wins. Without one the tip comes from the field's row, and a name with no
    // row gets an empty tip.
    std::string tip = hint;
    if (tip.empty()) {
        auto it = fieldRows().find(name);
        if (it != fieldRows().end())
            tip = InputFieldNames[it->second];
    }
    e->setStatusTip(q(tip));
    e->setMinimumWidth(90);
    // Registered by name for Edit(), FormTexts and SetFormTexts. A second edit with the same name
    // would replace the first in the map, and only the second would then be read and written.
    m_edits[name] = e;
    return e;
}

QComboBox *TScourMainForm::makeCombo(QWidget *parent, const std::string &name, const QStringList &items,
                                     const std::string &hint) {
    auto *c = new QComboBox(parent);
    c->setObjectName(q(name));
    // The pick-list setup is applied before the items are added.
    scourui::makePickList(c);
    c->addItems(items);
    std::string tip = hint;
    if (tip.empty()) {
        auto it = fieldRows().find(name);
        if (it != fieldRows().end())
            tip = InputFieldNames[it->second];
    }
    c->setStatusTip(q(tip));
    // Plays the same registry role as m_edits, for Combo() and for the combo texts of FormTexts.
    m_combos[name] = c;
    return c;
}

QLabel *TScourMainForm::makeLabel(QWidget *parent, const std::string &name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(q(name));
    // Registered so that Label() and the page show handlers can reach captions and unit labels by
    // name.
    m_labels[name] = l;
    return l;
}

void TScourMainForm::addRow(QGridLayout *grid, int row, const std::string &labelName, const QString &caption,
                            std::initializer_list<QWidget *> inputs, const std::string &quantity) {
    QWidget *page = grid->parentWidget();
    grid->addWidget(makeLabel(page, labelName, caption), row, 0);
    int col = 1;
    // Inputs fill columns 1 to 3 in order, and a null entry leaves its column empty. For example,
    // {left, nullptr, right} puts the two abutment edits under the overbank headings and nothing
    // under Channel.
    for (QWidget *w : inputs) {
        if (w)
            grid->addWidget(w, row, col);
        ++col;
    }
    // The unit label goes to column 4 and is named "Unit" plus the caption's name, so Label12
    // gives UnitLabel12; the page show handlers hide it by that name. updateUnitLabels sets its
    // text from the quantity.
    if (!quantity.empty()) {
        auto *unit = makeLabel(page, "Unit" + labelName, QString());
        m_unitLabels.emplace_back(unit, quantity);
        grid->addWidget(unit, row, 4);
    }
}

namespace {

// A page whose rows stay at the top and scroll when the window is small.
QWidget *scrolledPage(QTabWidget *tabs, const char *name, const char *caption, QWidget **inner) {
    // The page is both returned and stored through inner. The tab holds the scroll area, so
    // PageControl1->widget() gives the scroll area rather than the page, which pageShown allows
    // for.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QString(name) + "Scroll");
    // Resizable, so the page takes the area's width and its rows stretch with the window.
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(name);
    scroll->setWidget(page);
    tabs->addTab(scroll, caption);
    *inner = page;
    return page;
}

QGridLayout *threePartGrid(QWidget *page, QLabel *title, const char *left = "Left Overbank",
                           const char *channel = "Channel", const char *right = "Right Overbank") {
    auto *grid = new QGridLayout;
    // Column 0, which holds the captions, takes three parts of the spare width to one part for
    // each of the three input columns.
    grid->setColumnStretch(0, 3);
    for (int c = 1; c <= 3; ++c)
        grid->setColumnStretch(c, 1);
    if (title)
        grid->addWidget(title, 0, 0);
    int col = 1;
    for (const char *h : {left, channel, right}) {
        // An empty heading leaves its column's header cell unset.
        if (*h) {
            auto *l = new QLabel(h, page);
            l->setAlignment(Qt::AlignCenter);
            grid->addWidget(l, 0, col);
        }
        ++col;
    }
    return grid;
}

} // namespace

void TScourMainForm::buildMenus() {
    QMenuBar *bar = menuBar();
    // Each item gets an object name and is connected to a member handler of this window. The
    // action is returned so it can be stored in its field.
    auto action = [this](QMenu *menu, const char *name, const char *caption, auto handler) {
        auto *a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    File1 = bar->addMenu("&File");
    File1->setObjectName("File1");
    New1 = action(File1, "New1", "&New", &TScourMainForm::New1Click);
    Open1 = action(File1, "Open1", "&Open", &TScourMainForm::Open1Click);
    Save1 = action(File1, "Save1", "&Save", &TScourMainForm::Save1Click);
    Saveas1 = action(File1, "Saveas1", "Save &as", &TScourMainForm::Saveas1Click);
    File1->addSeparator();
    Print1 = action(File1, "Print1", "&Print", &TScourMainForm::Print1Click);
    Saveoutputtofile1 =
        action(File1, "Saveoutputtofile1", "Save &output to file", &TScourMainForm::Saveoutputtofile1Click);
    N2 = File1->addSeparator();
    N2->setObjectName("N2");
    Exit1 = action(File1, "Exit1", "E&xit", &TScourMainForm::Exit1Click);

    Run1 = bar->addMenu("&Run");
    Run1->setObjectName("Run1");
    RunMenu1 = action(Run1, "RunMenu1", "VLQRH KORVANE Method", &TScourMainForm::RunMenu1Click);
    RunMenu2 = action(Run1, "RunMenu2", "HEC-18 NCHRP 24-20 Method", &TScourMainForm::RunMenu2Click);
    Run1->addSeparator();
    RunMenu4 = action(Run1, "RunMenu4", "HEC-18 Contraction Scour Modified Laursen's Method",
                      &TScourMainForm::RunMenu4Click);
    RunMenu3 = action(Run1, "RunMenu3", "HEC-18 Ultimate Contraction Scour In Cohesive Soil",
                      &TScourMainForm::RunMenu3Click);

    Draw1 = bar->addMenu("Draw");
    Draw1->setObjectName("Draw1");
    Draw1->menuAction()->setObjectName("Draw1Item");
    Approachsection1 =
        action(Draw1, "Approachsection1", "Approach section", &TScourMainForm::Approachsection1Click);
    Bridgesection1 = action(Draw1, "Bridgesection1", "Bridge section", &TScourMainForm::Bridgesection1Click);
    ScourResults1 = action(Draw1, "ScourResults1", "Scour Results", &TScourMainForm::ScourResults1Click);

    Help1 = bar->addMenu("&Help");
    Help1->setObjectName("Help1");
    Contents1 = action(Help1, "Contents1", "&Contents", &TScourMainForm::Contents1Click);
    AboutKORVANE1 = action(Help1, "AboutKORVANE1", "About KORVANE", &TScourMainForm::AboutKORVANE1Click);
    Howtousehelp1 = action(Help1, "Howtousehelp1", "How to use help", &TScourMainForm::Howtousehelp1Click);
    platform::addStandardShortcuts(this);
}

void TScourMainForm::buildProjectPage() {
    QWidget *page;
    scrolledPage(PageControl1, "TabSheet1", "Project Information", &page);
    TabSheet1 = page;
    auto *layout = new QVBoxLayout(page);

    auto *info = new QGridLayout;
    const struct {
        const char *name, *label, *caption, *hint;
    } rows[] = {{"PRNameEd", "Label1", "Project name:", "Name of the project"},
                {"PRNOEd", "Label2", "Project number:", "Project number"},
                {"Desc1Ed", "Label3", "Description:", "Description of the project, first line"},
                {"Desc2Ed", "Label4", "", "Description of the project, second line"}};
    int r = 0;
    for (const auto &row : rows) {
        info->addWidget(makeLabel(page, row.label, row.caption), r, 0);
        info->addWidget(makeEdit(page, row.name, row.hint), r, 1);
        ++r;
    }
    layout->addLayout(info);

    auto *options = new QGroupBox("Values given by the user (unticked: the program computes them)", page);
    options->setObjectName("GroupBox1");
    auto *optionsLayout = new QVBoxLayout(options);
    // Index 0 is unused, so boxes 1 to 7 match CheckBox1 to CheckBox7 and Checked[1] to Checked[7]
    // in the form texts.
    const char *captions[8] = {nullptr,
                               "Critical && boundary shear stress ",
                               "Live bed or clear water scour",
                               "Bridge section unit discharge",
                               "Bridge section critical velocity",
                               "Sediment transport parameter (k2)",
                               "2-D flow computations",
                               "Spiral Flow Coefficient Kf"};
    QCheckBox **boxes[8] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                            &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
    for (int i = 1; i <= 7; ++i) {
        auto *box = new QCheckBox(QString(captions[i]).replace("&&", "&&"), options);
        box->setObjectName(QString("CheckBox%1").arg(i));
        // Each box's tip is entry 1 of its own option's text array: box 1 takes the shear option's
        // entry and box 7 the Kf option's.
        box->setStatusTip(q(i == 1   ? ShearOptionTexts[1]
                            : i == 2 ? ScourTypeOptionTexts[1]
                            : i == 3 ? UnitQOptionTexts[1]
                            : i == 4 ? CriticalVelocityOptionTexts[1]
                            : i == 5 ? SedimentOptionTexts[1]
                            : i == 6 ? Flow2DOptionTexts[1]
                                     : KfOptionTexts[1]));
        optionsLayout->addWidget(box);
        *boxes[i] = box;
    }
    layout->addWidget(options);

    // Buttons get ids from 0 in the order of the items, and the first one is checked. These ids
    // are what FormTexts stores as ClearWaterItem and OrientationItem, and what SetFormTexts looks
    // up.
    auto radioGroup = [page](const char *name, const char *title, QStringList items, QButtonGroup **group) {
        auto *box = new QGroupBox(title, page);
        box->setObjectName(name);
        auto *l = new QVBoxLayout(box);
        *group = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto *b = new QRadioButton(items[i], box);
            b->setObjectName(QString("%1Item%2").arg(name).arg(i));
            l->addWidget(b);
            (*group)->addButton(b, i);
        }
        (*group)->button(0)->setChecked(true);
        return box;
    };
    auto *choices = new QHBoxLayout;
    RadioGroup2 =
        radioGroup("RadioGroup2", "Clear water scour method",
                   {"QRH modified Neills method for Piedmont Zone", "Coastal Zone", "Laursen's method"},
                   &RadioGroup2Items);
    RadioGroup2->setStatusTip("Method of the clear-water contraction scour");
    choices->addWidget(RadioGroup2);

    auto *units = new QGroupBox("Units", page);
    units->setObjectName("GroupBox2");
    auto *unitsLayout = new QVBoxLayout(units);
    RadioButton11 = new scourui::UnitRadioButton("English units", false, units);
    RadioButton11->setObjectName("RadioButton11");
    RadioButton11->setStatusTip("Inputs and results in feet, cfs, psf and fps");
    RadioButton12 = new scourui::UnitRadioButton("Metric SI units", true, units);
    RadioButton12->setObjectName("RadioButton12");
    RadioButton12->setStatusTip("Inputs and results in metres, cms, N/m^2 and mps");
    // A new window starts in English units; this state becomes part of the new-project texts taken
    // in init.
    RadioButton11->setChecked(true);
    unitsLayout->addWidget(RadioButton11);
    unitsLayout->addWidget(RadioButton12);
    choices->addWidget(units);
    platform::setHelpKeyword(units, "HTML/H2200.html#units");

    RadioGroup1 = radioGroup("RadioGroup1", "Section Orientation", {"Looking downstream", "Looking upstream"},
                             &RadioGroup1Items);
    RadioGroup1->setStatusTip("Direction in which the sections are seen and their stations counted");
    choices->addWidget(RadioGroup1);
    layout->addLayout(choices);

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton("Show scour parameters", page);
    Button1->setObjectName("Button1");
    Button1->setStatusTip("Approach velocities, Froude numbers, shear stresses, scour types and k2");
    connect(Button1, &QPushButton::clicked, this, &TScourMainForm::Button1Click);
    Button2 = new QPushButton("Show Scour Definition Sketches", page);
    Button2->setObjectName("Button2");
    Button2->setStatusTip("Sketches of the scour quantities");
    connect(Button2, &QPushButton::clicked, this, &TScourMainForm::Button2Click);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    platform::setHelpKeyword(page, "HTML/H2200.html#info");
}

void TScourMainForm::buildApproachPage() {
    QWidget *page;
    scrolledPage(PageControl1, "TabSheet2", "Approach Section", &page);
    TabSheet2 = page;
    auto *layout = new QVBoxLayout(page);
    // TabSheet2Show replaces Label33's caption from the orientation option each time the page is
    // shown.
    auto *grid = threePartGrid(page, makeLabel(page, "Label33", "Section Looking Downstream"));
    auto e = [&](const char *n) { return makeEdit(page, n, {}); };
    int r = 1;
    addRow(grid, r++, "Label5", "Discharge (Q):", {e("QLEd"), e("QCEd"), e("QREd")}, "discharge");
    addRow(grid, r++, "Label6", "Top flow width (W):", {e("WLEd"), e("WCEd"), e("WREd")}, "length");
    addRow(grid, r++, "Label7", "Average flow depth (y1):", {e("d1LEd"), e("d1CEd"), e("d1REd")}, "length");
    addRow(grid, r++, "Label8", "Median soil particle size (D50):", {e("D50LEd"), e("D50CEd"), e("D50REd")},
           "length");
    addRow(grid, r++, "Label12", "Critical shear stress:", {e("TcLEd"), e("TcCEd"), e("TcREd")}, "shear");
    addRow(grid, r++, "Label13", "Boundary shear stress:", {e("T1LEd"), e("T1CEd"), e("T1REd")}, "shear");
    const QStringList scourTypes = {"Live bed", "Clear water"};
    ComboBox1 = makeCombo(page, "ComboBox1", scourTypes, {});
    ComboBox2 = makeCombo(page, "ComboBox2", scourTypes, {});
    ComboBox3 = makeCombo(page, "ComboBox3", scourTypes, {});
    addRow(grid, r++, "Label14", "Scour type:", {ComboBox1, ComboBox2, ComboBox3}, {});
    addRow(grid, r++, "Label24",
           "Sediment transport parameter (k2):", {e("ThetaLEd"), e("ThetaCEd"), e("ThetaREd")}, {});
    // A single input puts its edit in column 1, under the left heading.
    addRow(grid, r++, "Label9", "Approach section water surface elevation:", {e("WSELAEd")}, "length");
    addRow(grid, r++, "Label10", "Energy slope (S) at the approach section:", {e("SEd")}, {});
    layout->addLayout(grid);
    layout->addStretch();
    platform::setHelpKeyword(page, "HTML/H2200.html#approach");
}

void TScourMainForm::buildDownstreamPage() {
    QWidget *page;
    scrolledPage(PageControl1, "TabSheet5", "Downstream Bridge Data", &page);
    TabSheet5 = page;
    auto *layout = new QVBoxLayout(page);
    auto e = [&](const char *n) { return makeEdit(page, n, {}); };

    auto *grid = threePartGrid(page, makeLabel(page, "Label34", "Section Looking Downstream"));
    int r = 1;
    addRow(grid, r++, "Label30", "Water surface elevation at downstream side of the bridge:", {e("WSELEd")},
           "length");
    addRow(grid, r++, "Label53", "HECRAS discharge under bridge:", {e("Q2hLEd"), e("Q2hCEd"), e("Q2hREd")},
           "discharge");
    addRow(grid, r++, "Label54",
           "Override discharge under bridge (blank: HECRAS value):", {e("Q2oLEd"), e("Q2oCEd"), e("Q2oREd")},
           "discharge");
    addRow(grid, r++, "Label23",
           "Top flow width under bridge (W), normal to flow:", {e("WBLEd"), e("WBCEd"), e("WBREd")},
           "length");
    // Empty caption: init hides this label while its caption stays empty.
    grid->addWidget(makeLabel(page, "Label38", ""), r++, 0);
    addRow(grid, r++, "Label44", "Waterway area normal to flow:", {e("ALEd"), e("AcEd"), e("ArEd")}, "area");
    addRow(grid, r++, "Label45",
           "Low chord elevation at downstream side (blank: no deck):", {e("HdLEd"), e("HdCEd"), e("HdREd")},
           "length");
    addRow(grid, r++, "Label46", "Long term aggradation (+) or degradation (-):",
           {e("DegradeLEd"), e("DegradeCEd"), e("DegradeREd")}, "length");
    addRow(grid, r++, "Label25", "Bridge median bed particle size (D50), layers as T1*D1+T2*D2+D3:",
           {e("D50BLEd"), e("D50BCEd"), e("D50BREd")}, "length");
    addRow(grid, r++, "Label26", "Unit width discharge under bridge:", {e("Q2LEd"), e("Q2CEd"), e("Q2REd")},
           "unitq");
    addRow(grid, r++, "Label27", "Critical flow velocity under bridge:", {e("VCLEd"), e("VCCEd"), e("VCREd")},
           "velocity");
    // With these keywords, F1 in these edits opens their own sections instead of the page's
    // section, which is set at the end of the builder.
    for (const char *name : {"DegradeLEd", "DegradeCEd", "DegradeREd"})
        platform::setHelpKeyword(m_edits[name], "HTML/H2210.html");
    for (const char *name : {"D50BLEd", "D50BCEd", "D50BREd"})
        platform::setHelpKeyword(m_edits[name], "HTML/H2200.html#layers");

    // The abutment rows continue the same grid, so their edits stand under the overbank columns.
    for (auto [caption, col] : {std::pair{"Left abutment", 1}, std::pair{"Right abutment", 3}}) {
        auto *heading = new QLabel(caption, page);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, r, col);
    }
    ++r;
    const QStringList types = {"Vertical wall", "Wingwall", "Spill-through"};
    ComboBox4 = makeCombo(page, "ComboBox4", types, {});
    ComboBox5 = makeCombo(page, "ComboBox5", types, {});
    // There is no abutment in the channel column, so nullptr leaves it empty.
    addRow(grid, r++, "Label28", "Abutment type:", {ComboBox4, nullptr, ComboBox5}, {});
    addRow(grid, r++, "Label15",
           "Setback from edge of channel to abutment:", {e("SetbackLEd"), nullptr, e("SetbackREd")},
           "length");
    addRow(grid, r++, "Label16", "Embankment angle:", {e("SkewLEd"), nullptr, e("SkewREd")}, "degrees");
    addRow(grid, r++, "Label19", "Abutment shape factor X1:", {e("X1LEd"), nullptr, e("X1REd")}, {});
    addRow(grid, r++, "Label20", "Abutment shape factor X2:", {e("X2LEd"), nullptr, e("X2REd")}, {});
    // The abutment's own inputs open their section of the page.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ComboBox4, ComboBox5, m_edits["SetbackLEd"], m_edits["SetbackREd"], m_edits["SkewLEd"],
             m_edits["SkewREd"], m_edits["X1LEd"], m_edits["X1REd"], m_edits["X2LEd"], m_edits["X2REd"]})
        platform::setHelpKeyword(w, "HTML/H2200.html#abutment");
    grid->addWidget(makeLabel(page, "Label42", "X1 and X2: see the scour definition sketches"), r++, 0);
    grid->addWidget(makeLabel(page, "Label43", "X1/X2 may not exceed 1"), r++, 0);
    addRow(grid, r++, "Label17",
           "Average bank slope (z) in the vicinity of the bridge:", {e("ZLEd"), nullptr, e("ZREd")}, {});
    addRow(grid, r++, "Label29",
           "2-D computed velocity at abutment face:", {e("VfaceLEd"), nullptr, e("VFaceREd")}, "velocity");
    addRow(grid, r++, "Label56",
           "Average velocity in the portion of the bridge section:", {e("VaveLEd"), nullptr, e("VaveREd")},
           "velocity");
    addRow(grid, r++, "Label39", "Abutment scour depth safety factor:", {e("SFEd")}, {});
    layout->addLayout(grid);
    layout->addStretch();
    platform::setHelpKeyword(page, "HTML/H2200.html#downstream");
}

void TScourMainForm::buildUpstreamPage() {
    QWidget *page;
    scrolledPage(PageControl1, "TabSheet3", "Upstream Bridge Data", &page);
    TabSheet3 = page;
    auto *layout = new QVBoxLayout(page);
    auto e = [&](const char *n) { return makeEdit(page, n, {}); };
    auto *grid = threePartGrid(page, makeLabel(page, "Label35", "Section Looking Downstream"));
    int r = 1;
    addRow(grid, r++, "Label37", "Water surface elevation upstream side of bridge:", {e("WSELUEd")},
           "length");
    addRow(grid, r++, "Label21",
           "Low chord elevation at upstream side (blank: no deck):", {e("HcLEd"), e("HcCEd"), e("HcREd")},
           "length");
    addRow(grid, r++, "Label71",
           "High chord elevation at upstream side (blank: no deck):", {e("HhLEd"), e("HhCEd"), e("HhREd")},
           "length");
    addRow(grid, r++, "Label50",
           "Bed elevation at upstream side of bridge:", {e("UbLEd"), e("UbCEd"), e("UbREd")}, "length");
    addRow(grid, r++, "Label72",
           "Flow velocity at upstream face of bridge:", {e("VuLEd"), e("VuCEd"), e("VuREd")}, "velocity");
    addRow(grid, r++, "KfLabel", "Override spiral flow coefficient Kf (left and right abutment):",
           {e("KfLEd"), nullptr, e("KfREd")}, {});
    MigrateEd = makeCombo(page, "MigrateEd", {"Yes", "No"}, {});
    // Index 1, "No", is the default answer.
    MigrateEd->setCurrentIndex(1);
    addRow(grid, r++, "Label40",
           "Is future lateral movement of the channel expected to occur at the bridge ? (Yes/No):",
           {MigrateEd}, {});
    layout->addLayout(grid);
    Button10 = new QPushButton("Import HEC-RAS Upstream Bridge Section", page);
    Button10->setObjectName("Button10");
    Button10->setStatusTip("Ground, high chord and low chord elevations of the upstream bridge section");
    connect(Button10, &QPushButton::clicked, this, &TScourMainForm::Button10Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button10);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    platform::setHelpKeyword(page, "HTML/H2200.html#upstream");
}

void TScourMainForm::buildPierPage() {
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName("TabSheet7");
    PageControl1->addTab(TabSheet7, "Pier Data");
    auto *layout = new QVBoxLayout(TabSheet7);
    Panel3 = new QFrame(TabSheet7);
    Panel3->setObjectName("Panel3");
    auto *top = new QHBoxLayout(Panel3);
    top->addWidget(makeLabel(Panel3, "Label55", "Spill-through abutment to left water edge:"));
    top->addWidget(makeEdit(Panel3, "LAbutOffEd", {}));
    auto *unit = makeLabel(Panel3, "UnitLabel55", "");
    m_unitLabels.emplace_back(unit, "length");
    top->addWidget(unit);
    top->addStretch();
    layout->addWidget(Panel3);
    Panel4 = new QLabel(TabSheet7);
    Panel4->setObjectName("Panel4");
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setAlignment(Qt::AlignCenter);
    layout->addWidget(Panel4);
    // Four columns by scour::PierGridRows rows. SetGridHeadings writes row 0 and the row numbers
    // in column 0.
    StringGrid1 = new platform::StringGrid(4, scour::PierGridRows, TabSheet7);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setStatusTip("Pier ID, total pier scour elevation and distance from the left abutment face, "
                              "computed in the pier module");
    layout->addWidget(StringGrid1);
    platform::setHelpKeyword(TabSheet7, "HTML/H2200.html#piers");
}

void TScourMainForm::buildOutputPages() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    PageControl1->addTab(TabSheet4, "Output");
    Memo1 = new platform::ReportEditor(TabSheet4);
    Memo1->setObjectName("Memo1");
    (new QVBoxLayout(TabSheet4))->addWidget(Memo1);

    TabSheet6 = new QWidget;
    TabSheet6->setObjectName("TabSheet6");
    PageControl1->addTab(TabSheet6, "Graphic");
    auto *graphic = new QVBoxLayout(TabSheet6);
    graphic->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(TabSheet6);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(22);
    // Making the layout with Panel1 as its parent installs it; it is reached later through
    // Panel1->layout().
    new QHBoxLayout(Panel1);
    Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    graphic->addWidget(Panel1);
    Panel2 = new QFrame(TabSheet6);
    Panel2->setObjectName("Panel2");
    Panel2->setStyleSheet("QFrame#Panel2 { background: black; }");
    new QVBoxLayout(Panel2);
    Panel2->layout()->setContentsMargins(0, 0, 0, 0);
    graphic->addWidget(Panel2, 1);
    buildGraphicPage();
}

void TScourMainForm::watchInputs() {
    // m_loading is true while a project is loaded or cleared, so those control changes do not mark
    // the document modified. The signal to the section tools is still sent.
    auto changed = [this] {
        if (!m_loading)
            m_document.markModified();
        // Loading a project too: what the section tools computed from is being replaced.
        emit toolInputsChanged();
    };
    for (auto &[name, e] : m_edits)
        connect(e, &QLineEdit::textChanged, this, changed);
    for (auto &[name, c] : m_combos) {
        // Both signals count as a change: one for typed text, one for a choice from the list.
        connect(c, &QComboBox::editTextChanged, this, changed);
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    }
    for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        connect(b, &QCheckBox::toggled, this, changed);
    for (QButtonGroup *g : {RadioGroup1Items, RadioGroup2Items})
        connect(g, &QButtonGroup::idToggled, this, changed);
    // The two unit buttons are auto-exclusive children of one group box. Every switch therefore
    // toggles RadioButton11 one way or the other, and one connection covers both directions.
    connect(RadioButton11, &QRadioButton::toggled, this, changed);
    connect(RadioButton11, &QRadioButton::toggled, this, &TScourMainForm::updateUnitLabels);
    // Grid edits count as changes too. The grid writes of SetGridHeadings and SetFormTexts run
    // with m_loading set.
    for (platform::StringGrid *g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4})
        connect(g, &platform::StringGrid::cellEdited, this, changed);
}

// ---------------------------------------------------------------------------------------------
// Creation, caption and the virtual operations of this window.

void TScourMainForm::FormCreate() {
    ProgramFolder = platform::programFolder();
    UpdateCaption();
    PageControl1->setCurrentIndex(0);
    // Both tab widgets start on their first page; the inner one starts on TabSheet9.
    PageControl2->setCurrentWidget(TabSheet9);
    // Draw and its Scour Results item start disabled. Loading or saving a project enables Draw,
    // while afterFileChange and New keep Scour Results disabled.
    Draw1->setEnabled(false);
    ScourResults1->setEnabled(false);
    FileFilter = "Scour input file *.asc, *.scf | *.asc;*.scf";
    DefaultExtension = "asc";
    // The history file name is set before the recent list is loaded below.
    SetHistoryFileName();
    SetGridHeadings();
    Memo1->setLineWrapMode(platform::ReportEditor::NoWrap);
    updateUnitLabels();
    try {
        m_document.loadRecentFiles();
        UpdateRecentFilesMenu();
    } catch (...) {
        // A list that cannot be read leaves the menu without recent files.
    }
    // Whatever the steps above did to the controls, a new window starts unmodified.
    m_document.clearModified();
}

void TScourMainForm::SetHistoryFileName() {
    HistoryFileName = "HISTORY.HST";
}

void TScourMainForm::UpdateCaption() {
    setWindowTitle(q("Abutment: " + m_document.fileName()));
}

bool TScourMainForm::ReadInput() {
    scour::ReadInputContext context;
    // The culvert flag and the window's own abutment-type parser go into the context, so
    // scour::readInput reads the texts with a subclass's overrides.
    context.IsCulvert = IsCulvert();
    context.ParseAbutmentType = [this](const std::string &text) { return ParseAbutmentType(text); };
    // The texts are read inside Refusing, and true is returned whenever Refusing returns.
    Refusing([&] { scour::readInput(FormTexts(), context); });
    return true;
}

namespace {

// Whether Rest, an input error's text after "Error in input: ", names the field Name: the name
// alone or followed by a bracket.
bool namesField(const std::string &Rest, const std::string &Name) {
    // For example, with Name "Discharge", both "Discharge" and "Discharge (left)" name the field,
    // but "Discharge under bridge" does not.
    return Rest == Name || Rest.rfind(Name + " (", 0) == 0;
}

} // namespace

std::string TScourMainForm::LabelledInputError(const std::string &Message) const {
    const std::string prefix = "Error in input: ";
    // A message without the prefix is not an input error, so it goes back unchanged.
    if (Message.rfind(prefix, 0) != 0)
        return Message;
    const std::string rest = Message.substr(prefix.size());
    // The longest field name the message starts with names the field.
    std::string name;
    const QWidget *field = nullptr;
    for (const auto &[control, row] : fieldRows()) {
        const std::string &candidate = ::InputFieldName(row, IsCulvert());
        // A candidate no longer than the name found so far is skipped, so when several names match
        // the longest one wins. A match whose control this window lacks is skipped as well.
        if (candidate.size() <= name.size() || !namesField(rest, candidate))
            continue;
        const QWidget *box = Edit(control);
        if (!box)
            box = Combo(control);
        if (!box)
            continue;
        name = candidate;
        field = box;
    }
    // The count 10 is the length of " (the box ". A message that is already labelled goes back
    // unchanged, so labelling it twice adds nothing.
    if (!field || rest.compare(name.size(), 10, " (the box ") == 0) // none, or named so already
        return Message;
    // The field name is replaced by what FieldAsLabelled makes of it and the row's caption. The
    // text that followed the name is kept as it was.
    return prefix + FieldAsLabelled(name, scourui::rowCaption(field)) + rest.substr(name.size());
}

void TScourMainForm::RefuseInput(const std::string &Message) {
    // The message is labelled first, so the page shown and the error raised carry the same text.
    // The labelled text still begins with the field name followed by " (the box ", which
    // namesField accepts.
    const std::string labelled = LabelledInputError(Message);
    ShowFieldOfError(labelled);
    // The field is brought into view before the error is raised.
    RaiseError(labelled);
}

void TScourMainForm::ShowFieldOfError(const std::string &Message) {
    const std::string prefix = "Error in input: ";
    if (Message.rfind(prefix, 0) != 0)
        return;
    const std::string rest = Message.substr(prefix.size());
    auto named = [&](int row) { return namesField(rest, ::InputFieldName(row, IsCulvert())); };
    QWidget *field = nullptr;
    // The search stops at the first enabled match. A disabled match is kept only when no enabled
    // control of that name comes after it in the map.
    for (const auto &[control, row] : fieldRows()) {
        if (!named(row))
            continue;
        if (QWidget *found = Edit(control))
            field = found;
        else if (QWidget *found = Combo(control))
            field = found;
        if (field && field->isEnabled())
            break;
    }
    // Rows of the grids.
    const struct {
        int first, last;
        QWidget *grid;
    } grids[] = {
        {82, 83, StringGrid1}, {102, 103, StringGrid2}, {106, 107, StringGrid3}, {108, 110, StringGrid4}};
    for (const auto &g : grids)
        for (int row = g.first; row <= g.last && !field; ++row)
            if (named(row))
                field = g.grid;
    if (!field)
        return;
    // The inner tabs are searched first, so the sections page's own tab is selected before the
    // outer page is brought forward. A field that is on no tab leaves both tab widgets as they
    // are.
    for (QTabWidget *tabs : {PageControl2, PageControl1})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(field))
                tabs->setCurrentIndex(i);
    field->setFocus();
}

void TScourMainForm::ReadScourTypes() {
    scour::readScourTypes(FormTexts(), [this](const std::string &text) { return ParseAbutmentType(text); });
}

bool TScourMainForm::OptionsChanged() {
    // A type text that cannot be read raises, which the document counts as a change.
    return !(TakeOptionSnapshot() == m_snapshot);
}

int TScourMainForm::ParseAbutmentType(const std::string &Text) {
    return ParseAbutmentTypeText(Text);
}

bool TScourMainForm::OptionSnapshot::operator==(const OptionSnapshot &o) const {
    // The nine option values are compared in the order TakeOptionSnapshot stores them.
    for (int i = 0; i < 9; ++i)
        if (Values[i] != o.Values[i])
            return false;
    if (AbutmentLeft != o.AbutmentLeft || AbutmentRight != o.AbutmentRight ||
        HasScourTypes != o.HasScourTypes)
        return false;
    // HasScourTypes is already known to be equal here. The zone scour types count only while both
    // snapshots have them, so zone choices made while the combos are hidden are not a change.
    if (HasScourTypes)
        for (int i = 1; i <= 3; ++i)
            if (Live[i] != o.Live[i])
                return false;
    return true;
}

TScourMainForm::OptionSnapshot TScourMainForm::TakeOptionSnapshot() {
    // The snapshot first reads the controls into the module data, so taking it also updates
    // Scour().
    ReadOptions();
    ReadScourTypes();
    const ScourData &s = Scour();
    OptionSnapshot snap;
    const int values[9] = {s.ShearOption,      s.ScourTypeOption, s.UnitQOption,    s.CriticalVelocityOption,
                           s.ClearWaterMethod, s.UnitsOption,     s.SedimentOption, s.InterpolationOption,
                           s.Flow2DOption};
    std::copy(values, values + 9, snap.Values);
    snap.AbutmentLeft = s.AbutmentType[1];
    snap.AbutmentRight = s.AbutmentType[3];
    // HasScourTypes uses the same test that TabSheet2Show uses to show the scour-type combos:
    // ScourTypeOption equal to 1.
    snap.HasScourTypes = s.ScourTypeOption == 1;
    for (int i = 1; i <= 3; ++i)
        snap.Live[i] = s.ScourTypeLive[i];
    return snap;
}

void TScourMainForm::SnapshotOptions() {
    // This is the base that OptionsChanged compares against.
    m_snapshot = TakeOptionSnapshot();
}

// ---------------------------------------------------------------------------------------------
// Controls and their texts.

QLineEdit *TScourMainForm::Edit(const std::string &Name) const {
    auto it = m_edits.find(Name);
    return it == m_edits.end() ? nullptr : it->second;
}

QComboBox *TScourMainForm::Combo(const std::string &Name) const {
    auto it = m_combos.find(Name);
    return it == m_combos.end() ? nullptr : it->second;
}

QLabel *TScourMainForm::Label(const std::string &Name) const {
    auto it = m_labels.find(Name);
    return it == m_labels.end() ? nullptr : it->second;
}

namespace {

void gridToTexts(const platform::StringGrid *grid, GridTexts &texts) {
    // Every cell is copied, including the headings in row 0 and the numbers in column 0.
    const int rows = grid->RowCount(), cols = grid->ColCount();
    texts.Rows.assign(rows, std::vector<std::string>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.Rows[r][c] = grid->CellsUtf8(c, r);
}

void textsToGrid(const GridTexts &texts, platform::StringGrid *grid) {
    // The grid grows to hold every row of the texts but never shrinks. Rows beyond the texts are
    // set to whatever texts.cell gives for them.
    if (texts.rowCount() > grid->RowCount())
        grid->SetRowCount(texts.rowCount());
    const int rows = grid->RowCount(), cols = grid->ColCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid->SetCells(c, r, texts.cell(c, r));
}

} // namespace

// Captures the whole window as texts: each edit's text and each combo's shown text by control
// name, the seven boxes, the radio choices by id, and all four grids.
ScourFormTexts TScourMainForm::FormTexts() const {
    ScourFormTexts t;
    for (const auto &[name, e] : m_edits)
        t.setText(name, e->text().toStdString());
    for (const auto &[name, c] : m_combos)
        t.setText(name, c->currentText().toStdString());
    QCheckBox *boxes[8] = {nullptr,   CheckBox1, CheckBox2, CheckBox3,
                           CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    for (int i = 1; i <= 7; ++i)
        t.Checked[i] = boxes[i]->isChecked();
    t.ClearWaterItem = RadioGroup2Items->checkedId();
    t.MetricUnits = RadioButton12->isChecked();
    t.OrientationItem = RadioGroup1Items->checkedId();
    gridToTexts(StringGrid1, t.StringGrid1);
    gridToTexts(StringGrid2, t.StringGrid2);
    gridToTexts(StringGrid3, t.StringGrid3);
    gridToTexts(StringGrid4, t.StringGrid4);
    return t;
}

void TScourMainForm::SetFormTexts(const ScourFormTexts &Texts) {
    const bool wasLoading = m_loading;
    // The previous value is restored at the end rather than cleared, so a call made inside
    // clearDocument leaves m_loading set for the rest of that call.
    m_loading = true;
    // Controls the texts do not name keep their own (a file holds the scour-type combo texts
    // only while the user decides the scour types).
    for (const auto &[name, value] : Texts.Texts) {
        if (QLineEdit *e = Edit(name))
            e->setText(q(value));
        else if (QComboBox *c = Combo(name))
            scourui::setChoiceText(c, q(value));
    }
    QCheckBox *boxes[8] = {nullptr,   CheckBox1, CheckBox2, CheckBox3,
                           CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    for (int i = 1; i <= 7; ++i)
        boxes[i]->setChecked(Texts.Checked[i]);
    // An id with no button leaves the current choice as it is; the same holds for the orientation
    // below.
    if (QAbstractButton *b = RadioGroup2Items->button(Texts.ClearWaterItem))
        b->setChecked(true);
    (Texts.MetricUnits ? RadioButton12 : RadioButton11)->setChecked(true);
    if (QAbstractButton *b = RadioGroup1Items->button(Texts.OrientationItem))
        b->setChecked(true);
    textsToGrid(Texts.StringGrid1, StringGrid1);
    textsToGrid(Texts.StringGrid2, StringGrid2);
    textsToGrid(Texts.StringGrid3, StringGrid3);
    textsToGrid(Texts.StringGrid4, StringGrid4);
    m_loading = wasLoading;
}

// Only the option controls are copied into a fresh text set, so the module's options are read
// without reading or checking any field text.
void TScourMainForm::ReadOptions() {
    ScourFormTexts t;
    QCheckBox *boxes[8] = {nullptr,   CheckBox1, CheckBox2, CheckBox3,
                           CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    for (int i = 1; i <= 7; ++i)
        t.Checked[i] = boxes[i]->isChecked();
    t.ClearWaterItem = RadioGroup2Items->checkedId();
    t.MetricUnits = RadioButton12->isChecked();
    t.OrientationItem = RadioGroup1Items->checkedId();
    ::ReadOptions(t);
}

void TScourMainForm::SetGridHeadings() {
    // Set while the headings are written, so any cellEdited signal they cause does not mark the
    // document modified.
    const bool wasLoading = m_loading;
    m_loading = true;
    auto head = [](platform::StringGrid *g, std::initializer_list<const char *> titles) {
        int c = 0;
        for (const char *t : titles)
            g->SetCells(c++, 0, t);
        // Column 0 of each data row gets its row number: rows 1, 2 and 3 show "1", "2" and "3".
        for (int r = 1; r < g->RowCount(); ++r)
            g->SetCells(0, r, std::to_string(r));
    };
    head(StringGrid1, {"Pier # from Left", "Pier ID", "Total Pier Scour Elev. (ft/m)",
                       "Distance from Left Abut. Face to Centerline of Pier (ft/m)"});
    // Each column is made at least the header's default width and wide enough for its heading,
    // which the long pier headings need.
    for (int c = 0; c < StringGrid1->ColCount(); ++c)
        StringGrid1->SetColWidths(c, std::max(StringGrid1->horizontalHeader()->defaultSectionSize(),
                                              StringGrid1->horizontalHeader()->sectionSizeHint(c)));
    head(StringGrid2, {"Point#", "Station", "Elevation"});
    head(StringGrid3, {"Point#", "Station", "Elevation"});
    head(StringGrid4, {"Point#", "Station", "Hi EL", "Low EL"});
    m_loading = wasLoading;
}

void TScourMainForm::popUpOnMouseDown(QPushButton *Button, void (TScourMainForm::*Handler)(const QPoint &)) {
    // The filter is parented to the button, so it is deleted with the button. The press position
    // is in the button's coordinates; the handlers map it to global ones.
    Button->installEventFilter(new MouseDownFilter(
        Button, [this, Handler](QMouseEvent *e) { (this->*Handler)(e->position().toPoint()); }));
    // The keyboard (Space on the focused button) opens the menu under the button.
    connect(Button, &QPushButton::clicked, this,
            [this, Button, Handler] { (this->*Handler)(QPoint(0, Button->height())); });
}

void TScourMainForm::Button12MouseDown(const QPoint &Pos) {
    PopupMenu2->popup(Button12->mapToGlobal(Pos));
}

void TScourMainForm::Button9MouseDown(const QPoint &Pos) {
    PopupMenu3->popup(Button9->mapToGlobal(Pos));
}

void TScourMainForm::updateUnitLabels() {
    // Without RadioButton12 the labels show English units.
    const bool metric = RadioButton12 && RadioButton12->isChecked();
    for (auto &[label, quantity] : m_unitLabels)
        label->setText(q(unitText(quantity, metric)));
}

// ---------------------------------------------------------------------------------------------
// Page show handlers.

void TScourMainForm::pageShown(int index) {
    // For a scrolled page the tab's widget is the scroll area that contains the page. The test
    // accepts either one, so both kinds of tab match their TabSheet.
    QWidget *shown = PageControl1->widget(index);
    auto is = [shown](QWidget *page) { return page && (shown == page || shown->isAncestorOf(page)); };
    // Only pages with a show handler react; showing any other page does nothing.
    if (is(TabSheet2))
        TabSheet2Show();
    else if (is(TabSheet5))
        TabSheet5Show();
    else if (is(TabSheet3))
        TabSheet3Show();
    else if (is(TabSheet7))
        TabSheet7Show();
    else if (is(TabSheet8))
        TabSheet8Show();
}

void TScourMainForm::TabSheet2Show() {
    // The options are read from the controls first, so the rows shown follow the boxes as they are
    // now, whether or not they have been saved.
    ReadOptions();
    const ScourData &s = Scour();
    // Each name is tried as an edit, then a combo, then a label, so one list can mix all three
    // kinds.
    auto show = [this](bool visible, std::initializer_list<const char *> names) {
        for (const char *n : names) {
            if (QWidget *w = Edit(n))
                w->setVisible(visible);
            else if (QWidget *c = Combo(n))
                c->setVisible(visible);
            else if (QWidget *l = Label(n))
                l->setVisible(visible);
        }
    };
    // UnitLabel12 and UnitLabel13 are the unit labels that addRow made for these two rows.
    show(s.ShearOption == 1, {"Label12", "Label13", "TcLEd", "TcCEd", "TcREd", "T1LEd", "T1CEd", "T1REd",
                              "UnitLabel12", "UnitLabel13"});
    show(s.ScourTypeOption == 1, {"Label14", "ComboBox1", "ComboBox2", "ComboBox3"});
    show(s.SedimentOption == 1, {"Label24", "ThetaLEd", "ThetaCEd", "ThetaREd"});
    Label("Label33")->setText(q(orientationCaption(s.OrientationOption)));
}

void TScourMainForm::TabSheet5Show() {
    ReadOptions();
    const ScourData &s = Scour();
    auto show = [this](bool visible, std::initializer_list<const char *> names) {
        for (const char *n : names) {
            if (QWidget *w = Edit(n))
                w->setVisible(visible);
            else if (QWidget *l = Label(n))
                l->setVisible(visible);
        }
    };
    show(s.UnitQOption == 1, {"Label26", "Q2LEd", "Q2CEd", "Q2REd", "UnitLabel26"});
    show(s.CriticalVelocityOption == 1, {"Label27", "VCLEd", "VCCEd", "VCREd", "UnitLabel27"});
    show(s.Flow2DOption == 1,
         {"Label29", "Label56", "VfaceLEd", "VFaceREd", "VaveLEd", "VaveREd", "UnitLabel29", "UnitLabel56"});
    Label("Label34")->setText(q(orientationCaption(s.OrientationOption)));
}

void TScourMainForm::TabSheet3Show() {
    ReadOptions();
    const ScourData &s = Scour();
    // The Kf edits and their caption are shown only when KfOption is 1.
    Label("Label35")->setText(q(orientationCaption(s.OrientationOption)));
    for (QWidget *w : {static_cast<QWidget *>(Edit("KfLEd")), static_cast<QWidget *>(Edit("KfREd")),
                       static_cast<QWidget *>(Label("KfLabel"))})
        w->setVisible(s.KfOption == 1);
}

void TScourMainForm::TabSheet7Show() {
    ReadOptions();
    // The caption's "&&" is the window system's escaped ampersand: a label shows it as one "&".
    Panel4->setText(Scour().OrientationOption == 1
                        ? "Location & Scour Data Looking Downstream  (Computed From Pier Module)"
                        : "Location & Scour Data Looking Upstream  (Computed From Pier Module)");
}

void TScourMainForm::TabSheet8Show() {
    ReadOptions();
    const bool down = Scour().OrientationOption == 1;
    Label("Label57")->setText(down ? "Approach Section Looking Downstream"
                                   : "Approach Section Looking Upstream");
    Label("Label58")->setText(down ? "Bridge Section Looking Downstream" : "Bridge Section Looking Upstream");
}

// ---------------------------------------------------------------------------------------------
// Project file and document handling.

std::string TScourMainForm::documentText() {
    // ReadInput reads every field into the module data before the text is written, whereas
    // WriteProjectFile below reads only the options.
    ReadInput();
    return Refusing([this] { return scour::writeProjectText(FormTexts(), Scour(), IsCulvert()); });
}

void TScourMainForm::WriteProjectFile(const std::string &Name) {
    ReadOptions();
    const std::string text =
        Refusing([this] { return scour::writeProjectText(FormTexts(), Scour(), IsCulvert()); });
    // If making the text raises, this line is not reached and the file is left as it was.
    platform::writeFileSafely(Name, text);
}

void TScourMainForm::ReadProjectFile(const std::string &Name) {
    // The file's signature is checked before loadDocument parses any of its text.
    loadDocument(Name, platform::readFileChecked(Name, documentSignature(), documentSignatureError()));
}

void TScourMainForm::loadDocument(const std::string &fileName, const std::string &text) {
    // The whole file is read before any control changes, so a bad file leaves the window as it
    // was; then the window starts from a new project and takes the file's texts.
    ScourFormTexts texts = scour::readProjectText(text, IsCulvert(), fileName);
    // The window takes the shared module data before it clears and refills its controls.
    ClaimData();
    clearDocument();
    SetFormTexts(texts);
    updateUnitLabels();
    afterFileChange();
    // A loaded project enables Draw, while afterFileChange has just left Scour Results disabled.
    Draw1->setEnabled(true);
    // Sent again after the texts are set, so the tools drop results computed from the project
    // before.
    emit toolInputsChanged();
}

void TScourMainForm::clearDocument() {
    // Every input goes back to what the window showed when it was created (combo boxes and radio
    // buttons included, so no choice of the project before stays behind in a control the next
    // file does not set), and the Output page and the plot, which belonged to the project before,
    // are emptied.
    const bool wasLoading = m_loading;
    m_loading = true;
    // ClearInputs empties the controls first; the new-project texts then set back every control
    // they name.
    ClearInputs(this, false, true);
    SetFormTexts(m_newProjectTexts);
    m_loading = wasLoading;
    // The headings are rewritten after the grids were cleared, with m_loading back at its earlier
    // value; SetGridHeadings sets it again itself.
    SetGridHeadings();
    Memo1->clearReport();
    PlotPanel->Clear();
    emit toolInputsChanged();
}

void TScourMainForm::afterFileChange() {
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentWidget(TabSheet9);
    // After any load the pages go back to their first tabs and Scour Results is switched off.
    ScourResults1->setEnabled(false);
}

void TScourMainForm::documentStateChanged() {
    UpdateCaption();
    UpdateRecentFilesMenu();
}

void TScourMainForm::UpdateRecentFilesMenu() {
    platform::rebuildRecentFilesMenu(File1, Exit1, m_recentItems, RecentSeparator, m_document.recentFiles(),
                                     [this](int k) { OpenRecentFile(k); });
}

void TScourMainForm::New1Click() {
    // A refused new project leaves the pages and menus as they were.
    if (!m_document.newDocument())
        return;
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentWidget(TabSheet9);
    Draw1->setEnabled(false);
    ScourResults1->setEnabled(false);
}

void TScourMainForm::Open1Click() {
    m_document.open();
}

void TScourMainForm::OpenRecentFile(int Index) {
    m_document.openRecent(Index);
}

void TScourMainForm::Save1Click() {
    // Only a save that succeeded enables Draw; the same holds for Save as below.
    if (m_document.save())
        Draw1->setEnabled(true);
}

void TScourMainForm::Saveas1Click() {
    if (m_document.saveAs())
        Draw1->setEnabled(true);
}

void TScourMainForm::Exit1Click() {
    close();
}

bool TScourMainForm::closeQuery() {
    return m_document.closeQuery();
}

void TScourMainForm::closeEvent(QCloseEvent *event) {
    // Closing only hides the window, and only once the save prompt lets it go.
    if (closeQuery()) {
        m_closed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void TScourMainForm::showEvent(QShowEvent *event) {
    // Showing the window again clears the closed mark before the window appears.
    m_closed = false;
    QMainWindow::showEvent(event);
}

void TScourMainForm::Contents1Click() {
    platform::showHelpKeyword("HTML/Doruz10.html");
}

void TScourMainForm::AboutKORVANE1Click() {
    platform::showHelpKeyword("HTML/H4005.html");
}

void TScourMainForm::Howtousehelp1Click() {
    platform::showHelpKeyword("HTML/H4008.html");
}

void TScourMainForm::Button2Click() {
    platform::showHelpKeyword("HTML/H2287.html");
}
