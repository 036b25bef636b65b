// The erodible-rock pier scour window.
#include "pier/ui/RockScourMain.h"

#include "document/ProjectDocument.h"
#include "drawing/ui/PrintMemo.h"
#include "engineering/StringU.h"
#include "engineering/ui/InputFormU.h"
#include "pier/RockFile.h"
#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"
#include "pier/ui/GougeFormU.h"
#include "pier/ui/JsFormU.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StandardShortcuts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace pierui;

// Runs the erodible-rock pier scour window. Four tabbed pages collect the project, pier shape,
// units, hydraulic and rock inputs, and Run writes the report to the Output page. formTexts
// gathers every control into one RockFormTexts value, which the fault check, the run and the file
// writer all use; loadDocument does the reverse once a file's text has been parsed. The window
// passes itself to its ProjectDocument, which handles New, Open, Save, Save as and the close
// prompt, while the text, load, clear and caption methods here serve that document. The m_loading
// flag stops the window's own control changes from marking the document modified.
TRockMainForm *RockMainForm = nullptr;

namespace {

// Returns the size in bytes of the longest entry, or 0 for an empty list. For example, "ab" and
// "abcd" give 4. The result is used as the box's minimum contents length in characters.
size_t longestEntry(const std::vector<std::string> &entries) {
    size_t longest = 0;
    for (const std::string &e : entries)
        longest = std::max(longest, e.size());
    return longest;
}

// Builds an editable drop-down of fixed entries with index -1 selected, so the box starts empty
// until the engineer picks an entry or types one.
QComboBox *entryList(QWidget *parent, const char *name, const std::vector<std::string> &entries) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    scourui::makeEditableList(c);
    for (const std::string &e : entries)
        c->addItem(q(e));
    c->setCurrentIndex(-1);
    // Wide enough for the longest entry, in the box and in its drop-down list.
    c->setMinimumWidth(320);
    c->setMinimumContentsLength(static_cast<int>(longestEntry(entries)));
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // sizeHintForColumn(0) measures the items already added, so this line must come after the
    // loop; the extra 24 pixels are added to the widest item's width.
    c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    return c;
}

QRadioButton *radio(QWidget *parent, const char *name, const char *caption) {
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}

} // namespace

// The window's name; the project file's name follows it once there is a document.
const char *const kRockCaption = "Pier Scour In Erodible Rock";

// The pages are built before watchInputs, which connects to controls that the page builders
// create. FormCreate runs last, so a new window opens on the project page with the document
// unchanged.
TRockMainForm::TRockMainForm(QWidget *parent) : QMainWindow(parent), m_document(*this) {
    setObjectName("RockMainForm");
    setWindowTitle(kRockCaption);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);
    buildProjectPage();
    buildHydraulicPage();
    buildRockPage();
    buildOutputPage();
    buildMenu();
    resize(640, 420);
    watchInputs();
    FormCreate();
}

void TRockMainForm::buildProjectPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    Label1 = makeLabel(TabSheet1, "Label1", "Project:");
    ProjectEd = makeEdit(TabSheet1, "ProjectEd");
    ProjectEd->setMinimumWidth(360);
    GroupBox2 = new QGroupBox("Pier Shape", TabSheet1);
    GroupBox2->setObjectName("GroupBox2");
    RadioButton3 = radio(GroupBox2, "RadioButton3", "Circular");
    RadioButton4 = radio(GroupBox2, "RadioButton4", "Square");
    RadioButton5 = radio(GroupBox2, "RadioButton5", "Rectangular");
    // A rectangular pier in English units is the starting state, and clearDocument restores the
    // same defaults.
    RadioButton5->setChecked(true);
    auto *shapeLayout = new QVBoxLayout(GroupBox2);
    for (QRadioButton *r : {RadioButton3, RadioButton4, RadioButton5})
        shapeLayout->addWidget(r);
    GroupBox3 = new QGroupBox("Unit Option", TabSheet1);
    GroupBox3->setObjectName("GroupBox3");
    RadioButton6 = new scourui::UnitRadioButton("English Unit", false, GroupBox3);
    RadioButton6->setObjectName("RadioButton6");
    RadioButton7 = new scourui::UnitRadioButton("Metric SI Unit", true, GroupBox3);
    RadioButton7->setObjectName("RadioButton7");
    RadioButton6->setChecked(true);
    auto *unitLayout = new QVBoxLayout(GroupBox3);
    unitLayout->addWidget(RadioButton6);
    unitLayout->addWidget(RadioButton7);
    auto *page1 = new QGridLayout(TabSheet1);
    page1->addWidget(Label1, 0, 0);
    page1->addWidget(ProjectEd, 0, 1, 1, 2);
    page1->addWidget(GroupBox2, 1, 0, 1, 2);
    page1->addWidget(GroupBox3, 1, 2);
    page1->setRowStretch(2, 1);
    PageControl1->addTab(TabSheet1, "Project Data");
}

void TRockMainForm::buildHydraulicPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    Label2 = makeLabel(TabSheet2, "Label2", "Flow Depth Upstream of Pier (ft/m):");
    REd = makeEdit(TabSheet2, "REd");
    Label7 = makeLabel(TabSheet2, "Label7", "Average Energy Slope:");
    SEd = makeEdit(TabSheet2, "SEd");
    Label6 = makeLabel(TabSheet2, "Label6", "Average Flow Velocity (fps/mps):");
    VEd = makeEdit(TabSheet2, "VEd");
    Label8 = makeLabel(TabSheet2, "Label8", "Pier Width (ft/m):");
    WEd = makeEdit(TabSheet2, "WEd");
    auto *page2 = new QGridLayout(TabSheet2);
    const std::pair<QLabel *, QLineEdit *> hydraulic[] = {
        {Label2, REd}, {Label7, SEd}, {Label6, VEd}, {Label8, WEd}};
    int row = 0;
    // Each label goes in column 0 and its edit in column 1, one row per pair; the stretch below
    // the last row keeps the rows at the top of the page.
    for (auto [l, e] : hydraulic) {
        page2->addWidget(l, row, 0);
        page2->addWidget(e, row++, 1);
    }
    page2->setRowStretch(row, 1);
    PageControl1->addTab(TabSheet2, "Hydraulic Data");
}

void TRockMainForm::buildRockPage() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    Label9 = makeLabel(TabSheet3, "Label9", "Rock Mass Strength Number (Ms):");
    MsCB = entryList(TabSheet3, "MsCB", RockMsEntries());
    Label3 = makeLabel(TabSheet3, "Label3", "Rock RQD (%):");
    RQDEd = makeEdit(TabSheet3, "RQDEd");
    Label4 = makeLabel(TabSheet3, "Label4", "Rock Joint Set Number (Jn):");
    JnCB = entryList(TabSheet3, "JnCB", RockJnEntries());
    Label5 = makeLabel(TabSheet3, "Label5", "Rock Joint Roughness Number (Jr):");
    JrCB = entryList(TabSheet3, "JrCB", RockJrEntries());
    Label10 = makeLabel(TabSheet3, "Label10", "Rock Joint Alternation Number (Ja):");
    JaEd = makeEdit(TabSheet3, "JaEd");
    Button1 = makeButton(TabSheet3, "Button1", "Pick...");
    Label11 = makeLabel(TabSheet3, "Label11", "Relative Ground Structure Number (Js):");
    JsEd = makeEdit(TabSheet3, "JsEd");
    Button2 = makeButton(TabSheet3, "Button2", "Pick...");
    auto *page3 = new QGridLayout(TabSheet3);
    const std::pair<QLabel *, QWidget *> rock[] = {{Label9, MsCB}, {Label3, RQDEd}, {Label4, JnCB},
                                                   {Label5, JrCB}, {Label10, JaEd}, {Label11, JsEd}};
    int row = 0;
    for (auto [l, w] : rock) {
        page3->addWidget(l, row, 0);
        page3->addWidget(w, row++, 1);
    }
    // The Pick buttons are placed by hand on rows 4 and 5, the rows the loop gives JaEd and JsEd.
    // Reordering the rock array would leave the buttons next to the wrong inputs.
    page3->addWidget(Button1, 4, 2);
    page3->addWidget(Button2, 5, 2);
    page3->setRowStretch(row, 1);
    PageControl1->addTab(TabSheet3, "Rock Data");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TRockMainForm::buildOutputPage() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    Memo1 = new platform::ReportEditor(TabSheet4);
    Memo1->setObjectName("Memo1");
    QFont font = Memo1->font();
    font.setPixelSize(11);
    Memo1->setFont(font);
    auto *page4 = new QVBoxLayout(TabSheet4);
    page4->addWidget(Memo1);
    PageControl1->addTab(TabSheet4, "Output");
}

void TRockMainForm::buildMenu() {
    auto *bar = menuBar();
    bar->setObjectName("MainMenu1");
    File1 = bar->addMenu("&File");
    File1->setObjectName("File1");
    // Creates a named action and binds it to a member handler through a pointer to member, so each
    // File item below needs only one line.
    auto item = [this](QMenu *menu, const char *name, const char *caption, void (TRockMainForm::*handler)()) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    New1 = item(File1, "New1", "&New", &TRockMainForm::New1Click);
    Open1 = item(File1, "Open1", "&Open", &TRockMainForm::Open1Click);
    Save1 = item(File1, "Save1", "&Save", &TRockMainForm::Save1Click);
    Saveas1 = item(File1, "Saveas1", "Save &as", &TRockMainForm::Saveas1Click);
    File1->addSeparator();
    Print1 = item(File1, "Print1", "&Print", &TRockMainForm::Print1Click);
    File1->addSeparator();
    Exit1 = item(File1, "Exit1", "E&xit", &TRockMainForm::Exit1Click);
    // Run and Help are actions placed directly on the menu bar rather than menus, so one click
    // runs them.
    Run1 = bar->addAction("Run");
    Run1->setObjectName("Run1");
    connect(Run1, &QAction::triggered, this, [this] { Run1Click(); });
    Help1 = bar->addAction("&Help");
    Help1->setObjectName("Help1");
    connect(Help1, &QAction::triggered, this, [this] { Help1Click(); });
    platform::addStandardShortcuts(this);
}

void TRockMainForm::FormCreate() {
    m_defaultExt = "rsf";
    m_filter = "Rock scour file *.rsf | *.rsf";
    showPage(TabSheet1);
    // Clearing the modified state here means the defaults set while building the pages never count
    // as unsaved changes.
    m_document.clearModified();
}

void TRockMainForm::watchInputs() {
    // Any change the engineer makes to an input counts; the window's own loading does not.
    auto changed = [this] {
        if (!m_loading)
            m_document.markModified();
    };
    // Edits report textChanged and lists report currentTextChanged, so typing into a list also
    // counts as a change, and so does every toggle of any radio button.
    for (QLineEdit *e : {ProjectEd, REd, SEd, VEd, WEd, RQDEd, JaEd, JsEd})
        connect(e, &QLineEdit::textChanged, this, changed);
    for (QComboBox *c : {MsCB, JnCB, JrCB})
        connect(c, &QComboBox::currentTextChanged, this, changed);
    for (QRadioButton *r : {RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7})
        connect(r, &QRadioButton::toggled, this, changed);
}

void TRockMainForm::showPage(QWidget *page) {
    PageControl1->setCurrentWidget(page);
}

RockFormTexts TRockMainForm::formTexts() const {
    RockFormTexts f;
    // Shape code 1 means circular, 2 square and 3 rectangular, and 3 is also used when no shape
    // button is checked. The units code is 1 for English and 2 otherwise.
    f.PierShape = RadioButton3->isChecked() ? 1 : RadioButton4->isChecked() ? 2 : 3;
    f.UnitsOption = RadioButton6->isChecked() ? 1 : 2;
    // Method is fixed at 2 here. The file writer and documentText replace it with Rock.Method,
    // while the fault check and the run receive 2.
    f.Method = 2;
    const std::pair<const char *, QLineEdit *> edits[] = {
        {"ProjectEd", ProjectEd}, {"SEd", SEd},   {"REd", REd},  {"VEd", VEd}, {"WEd", WEd},
        {"RQDEd", RQDEd},         {"JaEd", JaEd}, {"JsEd", JsEd}};
    // Each edit is stored under its control name, which is the same key loadDocument reads back.
    for (auto [name, e] : edits)
        f.setText(name, s(e->text()));
    f.setText("MsCB", s(MsCB->currentText()));
    f.setText("JnCB", s(JnCB->currentText()));
    f.setText("JrCB", s(JrCB->currentText()));
    return f;
}

// Unlike documentText, this writes the file without calling ReadRockInput first, so it saves
// whatever the controls currently hold.
void TRockMainForm::WriteRockFile(const std::string &Name) {
    RockFormTexts f = formTexts();
    f.Method = Rock.Method;
    platform::writeFileSafely(Name, WriteRockText(f));
}

void TRockMainForm::ReadRockFile(const std::string &Name) {
    // The checked file text goes through the same loadDocument path as a document opened from the
    // menu.
    loadDocument(Name, platform::readFileChecked(Name));
}

std::string TRockMainForm::documentText() {
    // Nothing is saved while an input is bad.
    ReadRockInput(formTexts());
    // The texts are gathered again after the read, and Method is taken from Rock, so the file
    // keeps the current Rock.Method rather than the 2 that formTexts sets.
    RockFormTexts f = formTexts();
    f.Method = Rock.Method;
    return WriteRockText(f);
}

void TRockMainForm::loadDocument(const std::string &fileName, const std::string &text) {
    // The whole file is read before any control changes; then the window starts from a new
    // project and takes the file's texts.
    const RockFormTexts f = ReadRockText(text, fileName);
    clearDocument();
    // The previous m_loading value is restored rather than set to false, so calling this from
    // inside another loading step does not end that step early; clearDocument follows the same
    // rule.
    const bool wasLoading = m_loading;
    m_loading = true;
    Rock.Method = f.Method;
    ProjectEd->setText(q(f.text("ProjectEd")));
    (f.PierShape == 1 ? RadioButton3 : f.PierShape == 2 ? RadioButton4 : RadioButton5)->setChecked(true);
    (f.UnitsOption == 1 ? RadioButton6 : RadioButton7)->setChecked(true);
    const std::pair<const char *, QLineEdit *> edits[] = {{"SEd", SEd},  {"REd", REd},     {"VEd", VEd},
                                                          {"WEd", WEd},  {"RQDEd", RQDEd}, {"JaEd", JaEd},
                                                          {"JsEd", JsEd}};
    for (auto [control, e] : edits)
        e->setText(q(f.text(control)));
    // setEditText shows the saved text even when it matches none of the list entries.
    MsCB->setEditText(q(f.text("MsCB")));
    JnCB->setEditText(q(f.text("JnCB")));
    JrCB->setEditText(q(f.text("JrCB")));
    m_loading = wasLoading;
    // The project page is brought to the front after every load.
    showPage(TabSheet1);
}

void TRockMainForm::clearDocument() {
    // What a fresh window shows: empty edits and lists, a rectangular pier in English units, the
    // default method and an empty Output page.
    const bool wasLoading = m_loading;
    m_loading = true;
    ClearInputs(this, false, false);
    // Each list loses both its selected index and its text, because an editable box can hold typed
    // text while no item is selected.
    for (QComboBox *c : {MsCB, JnCB, JrCB}) {
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    RadioButton5->setChecked(true);
    RadioButton6->setChecked(true);
    // A default-constructed RockData supplies the method that a new project starts with.
    Rock.Method = RockData{}.Method;
    Memo1->clearReport();
    m_loading = wasLoading;
}

void TRockMainForm::documentStateChanged() {
    // The caption is rebuilt from the fixed name and the document's file name each time the
    // document reports a change of state.
    setWindowTitle(q(std::string(kRockCaption) + ": " + m_document.fileName()));
}

void TRockMainForm::New1Click() {
    // The page changes only when newDocument returns true; otherwise the window stays on its
    // current page.
    if (m_document.newDocument())
        showPage(TabSheet1);
}

void TRockMainForm::Open1Click() {
    m_document.open();
}

void TRockMainForm::Save1Click() {
    m_document.save();
}

void TRockMainForm::Saveas1Click() {
    m_document.saveAs();
}

bool TRockMainForm::closeQuery() {
    return m_document.closeQuery();
}

void TRockMainForm::closeEvent(QCloseEvent *event) {
    // Closing only hides the window, and only once the save prompt lets it go.
    if (closeQuery())
        event->accept();
    else
        event->ignore();
}

void TRockMainForm::Print1Click() {
    // The printout is given the document's file name along with the report text.
    PrintMemoDefault(*Memo1, m_document.fileName());
}

void TRockMainForm::Exit1Click() {
    close();
}

void TRockMainForm::Run1Click() {
    Memo1->clearReport();
    // An input outside its range is shown on its own page before the message.
    if (const pier::InputFault fault = FindRockInputFault(formTexts())) {
        // Walks up from the named control to the first ancestor that is a page of the tab control.
        // If no control has that name, the loop starts at null and no page changes.
        for (QWidget *w = findChild<QWidget *>(q(fault.Control)); w; w = w->parentWidget())
            if (w->parentWidget() && PageControl1->indexOf(w) >= 0) {
                showPage(w);
                break;
            }
        RaiseError(fault.Message);
    }
    // RunRock fills this list, and the Output page is replaced only after the run completes.
    std::vector<std::string> lines;
    try {
        RunRock(formTexts(), lines);
    } catch (...) {
        // A run that stops shows no report, neither a part of this one nor the previous one.
        Memo1->clearReport();
        // The exception is rethrown after the report is cleared, so the caller still sees the
        // failure.
        throw;
    }
    Memo1->setLines(lines);
    showPage(TabSheet4);
}

void TRockMainForm::Help1Click() {
    platform::showHelpKeyword("HTML/H4606.html");
}

void TRockMainForm::Button1Click() {
    // Opens the shared gouge dialog modally. If the dialog is cancelled, JaEd is left unchanged;
    // otherwise GougeJa works out Ja from the two chosen texts, and FloatToText(10, 2, …) formats
    // it into the edit.
    TGougeForm &list = platform::globalWindow(GougeForm);
    if (list.exec() != QDialog::Accepted)
        return;
    const double Ja = GougeJa(s(list.GougeCB->currentText()), s(list.SepaCB->currentText()));
    JaEd->setText(q(FloatToText(10, 2, Ja)));
}

void TRockMainForm::Button2Click() {
    // Works like the Ja pick: the two joint texts chosen in the Js dialog give a Js value, which
    // is written to JsEd only when the dialog is accepted.
    TJsForm &list = platform::globalWindow(JsForm);
    if (list.exec() != QDialog::Accepted)
        return;
    const double Js = JointJs(s(list.AngCB->currentText()), s(list.RatCB->currentText()));
    JsEd->setText(q(FloatToText(10, 2, Js)));
}
