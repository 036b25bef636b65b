// The bottomless culvert window: its captions and hidden controls over the abutment window's
// layout, its project files and recent-file list, and its computation steps, each of which calls
// the culvert engine.
#include "abutment/ui/CulvertFormU.h"

#include "abutment/CulvertPlots.h"
#include "abutment/CulvertScour.h"
#include "abutment/ScourData.h"
#include "drawing/ui/GPanel.h"
#include "platform/Exception.h"
#include "platform/Help.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace {

// Converts a standard string to a QString.
QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// The tab of PageControl1 that holds a page (the input pages sit inside scroll areas).
int tabOf(QTabWidget *tabs, QWidget *page) {
    // Matches the page itself or any widget that contains it, because an input page may sit inside
    // a scroll area that is the actual tab. Returns -1 when no tab holds the page.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
            return i;
    return -1;
}

// Accepts null, so that names the inherited layout does not have are simply skipped.
void hideAndDisable(QWidget *w) {
    if (!w)
        return;
    w->setVisible(false);
    w->setEnabled(false);
}

// F1 in the culvert window opens the culvert's page, never the abutment window's: each section
// of the abutment input page that the inherited layout names becomes the culvert page's section
// for the same page or input.
const std::pair<const char *, const char *> kCulvertSections[] = {
    {"HTML/H2200.html", "HTML/H4500.html"},
    {"HTML/H2200.html#info", "HTML/H4500.html#info"},
    {"HTML/H2200.html#units", "HTML/H4500.html#info"},
    {"HTML/H2200.html#approach", "HTML/H4500.html#approach"},
    {"HTML/H2200.html#downstream", "HTML/H4500.html#culvert"},
    {"HTML/H2200.html#layers", "HTML/H4500.html#d50"},
    {"HTML/H2200.html#abutment", "HTML/H4500.html#culvert"},
    {"HTML/H2200.html#upstream", "HTML/H4500.html#upstream"},
    {"HTML/H2200.html#piers", "HTML/H4500.html#pages"},
    {"HTML/H2200.html#sections", "HTML/H4500.html#sections"},
};

// The culvert's own inputs open their row of the culvert page.
const std::pair<const char *, const char *> kCulvertInputs[] = {
    {"WSELEd", "HTML/H4500.html#wsel"},        {"WBLEd", "HTML/H4500.html#width"},
    {"WBCEd", "HTML/H4500.html#width"},        {"WBREd", "HTML/H4500.html#width"},
    {"HdLEd", "HTML/H4500.html#crown"},        {"HdCEd", "HTML/H4500.html#crown"},
    {"HdREd", "HTML/H4500.html#crown"},        {"HcLEd", "HTML/H4500.html#crownup"},
    {"HcCEd", "HTML/H4500.html#crownup"},      {"HcREd", "HTML/H4500.html#crownup"},
    {"UbLEd", "HTML/H4500.html#crownup"},      {"UbCEd", "HTML/H4500.html#crownup"},
    {"UbREd", "HTML/H4500.html#crownup"},      {"SetbackLEd", "HTML/H4500.html#setback"},
    {"SetbackREd", "HTML/H4500.html#setback"}, {"SFEd", "HTML/H4500.html#safety"},
};

} // namespace

// One window for the whole program, kept in a function-local static. It is built and init() is
// called on the first call only, before any caller gets the pointer.
TCulvertMainForm *CulvertMainForm() {
    static TCulvertMainForm *window = nullptr;
    if (!window) {
        window = new TCulvertMainForm();
        window->init();
    }
    return window;
}

// Reapplies the culvert run-menu texts on every launch, not only on the first.
TCulvertMainForm &LaunchCulvertMainForm() {
    TCulvertMainForm *window = CulvertMainForm();
    window->SetCulvertRunMenu();
    return *window;
}

// The base constructor has already built the full abutment layout. This one only renames, replaces
// and hides parts of it.
TCulvertMainForm::TCulvertMainForm(QWidget *parent) : TScourMainForm(parent) {
    setObjectName("CulvertMainForm");
    setWindowTitle("Bottomless Culvert  Scour");

    // tabOf is needed here because these sheets may be wrapped in scroll areas rather than being
    // tabs themselves.
    PageControl1->setTabText(tabOf(PageControl1, TabSheet5), "Culvert Data");
    PageControl1->setTabText(tabOf(PageControl1, TabSheet3), "Upstream Culvert Data");

    CheckBox3->setText("Culvert section unit discharge");
    CheckBox4->setText("Culvert section critical velocity");

    // Only the two zones of Neill's method: item 0 gives method 1, item 1 method 0.
    RadioGroup2Items->button(0)->setText("Neill's method for Piedmont zone");
    RadioGroup2Items->button(1)->setText("Neill's method for Coastal zone");
    // Deleting the third button removes it from the window and from the group, so only the two
    // zones remain.
    delete RadioGroup2Items->button(2);

    hideAndDisable(Button1);

    ComboBox4->clear();
    ComboBox4->addItems({"Rectangular with wingwall", "Arched with wingwall", "Rectangular no wingwall",
                         "Arched no wingwall"});
    scourui::setChoiceText(ComboBox4, "Rectangular");
    ComboBox4->setStatusTip("Culvert type: rectangular or arched, with or without wingwalls");
    ComboBox5->clear();
    ComboBox5->addItems({"Rectangular", "Arched"});
    scourui::setChoiceText(ComboBox5, "Rectangular");
    // Holds a filled type list but stays hidden and disabled; the visible culvert type is
    // ComboBox4.
    hideAndDisable(ComboBox5);

    const std::pair<const char *, const char *> captions[] = {
        {"Label30", "Water surface elevation at datum point inside the culvert (ft/m):"},
        {"Label28", "Culvert type:"},
        {"Label15", "Setback from edge of channel to side wall (ft/m):"},
        {"Label23", "Culvert flow width (W),  normal to flow (ft/m):"},
        {"Label38", "(normally the flow width at spring line of the arch)"},
        {"Label25", "Culvert median bed particle size (D50) (ft/m):"},
        {"Label26", "Unit width discharge under culvert (cfs/cms):"},
        {"Label27", "Critical flow velocity under culvert (fps/mps):"},
        {"Label45", "Elevation of culvert crown (blank: no roof) (ft/m):"},
        {"Label53", "HECRAS discharge under culvert (cfs/cms):"},
        {"Label54", "Override discharge under culvert (cfs/cms):"},
        {"Label21", "Elevation of culvert crown at upstream side (blank: no roof) (ft/m):"},
        {"Label37", "Water surface elevation upstream side of culvert (ft/m):"},
        {"Label40", "Is future lateral movement of the channel expected to occur at the culvert ? (Yes/No):"},
        {"Label71", "High chord elevation at upstream side of culvert (blank: no roof) (ft/m):"},
        {"Label72", "Flow velocity at upstream face of culvert (fps/mps):"},
        {"Label50", "Bed elevation at upstream side of culvert (ft/m):"},
        {"Label39", "Calibration/Safety factor (see F1 Help):"}};
    // Captions are found by label name. A name the layout lacks returns null and is skipped.
    for (auto [name, caption] : captions)
        if (QLabel *label = Label(name))
            label->setText(caption);
    if (QLineEdit *sf = Edit("SFEd"))
        sf->setStatusTip("Safety factor applied to the side wall scour depth");

    // The X1 and X2 edits and their four labels are hidden and disabled, so they can be neither
    // seen nor edited.
    for (const char *name : {"X1LEd", "X1REd", "X2LEd", "X2REd"})
        hideAndDisable(Edit(name));
    for (const char *name : {"Label19", "Label20", "Label42", "Label43"})
        hideAndDisable(Label(name));

    // Every child widget and the window itself are checked. A keyword must match an abutment entry
    // exactly to be remapped; for example "HTML/H2200.html#units" becomes "HTML/H4500.html#info",
    // while a keyword with any other anchor is kept.
    QList<QWidget *> helped = findChildren<QWidget *>();
    helped.append(this);
    for (QWidget *w : helped) {
        const std::string keyword = platform::helpKeyword(w);
        for (auto [abutment, culvert] : kCulvertSections)
            if (keyword == abutment)
                platform::setHelpKeyword(w, culvert);
    }
    // Runs after the section remap, so an input's own row of the culvert page replaces the section
    // its page got above.
    for (auto [name, keyword] : kCulvertInputs)
        if (QLineEdit *e = Edit(name))
            platform::setHelpKeyword(e, keyword);
    platform::setHelpKeyword(ComboBox4, "HTML/H4500.html#type");

    // The import button is renamed, and two panels and a grid are hidden.
    Button10->setText("Import HEC-RAS Upstream Culvert Section");
    Panel3->setVisible(false);
    StringGrid1->setVisible(false);
    Panel4->setVisible(false);
    Bridgesection1->setText("Culvert section");
}

// The base creation runs first; then the file filter and extension are set to the culvert's own.
void TCulvertMainForm::FormCreate() {
    TScourMainForm::FormCreate();
    FileFilter = "Bottomless culvert scour file *.csf | *.csf";
    DefaultExtension = "csf";
    // The pier tab is removed only if it is found, but its sheet is hidden either way.
    const int pierTab = tabOf(PageControl1, TabSheet7);
    if (pierTab >= 0)
        PageControl1->removeTab(pierTab);
    TabSheet7->setVisible(false);
    // Drops every connection from Contents1 to this window before adding the culvert one, so help
    // contents opens only the culvert page.
    Contents1->disconnect(this);
    connect(Contents1, &QAction::triggered, this, &TCulvertMainForm::Contents1Click);
    SetCulvertRunMenu();
}

// Two run entries are renamed for the culvert methods. The third and fourth are hidden.
void TCulvertMainForm::SetCulvertRunMenu() {
    RunMenu1->setText("VLQRH Bottomless Culvert Scour Method");
    RunMenu2->setText("HEC-18 Clear-Water Scour for Bottomless Culvert");
    RunMenu3->setVisible(false);
    RunMenu4->setVisible(false);
}

// The culvert window's recent-file list is read from and written to this file.
void TCulvertMainForm::SetHistoryFileName() {
    HistoryFileName = "HISTORY3.HST";
}

// The caption is rebuilt from the current project file name each time it is called.
void TCulvertMainForm::UpdateCaption() {
    setWindowTitle(q("Bottomless Culvert: " + ProjectFileName()));
}

// The form's texts go to the culvert reader inside Refusing. The result is always true; how a
// failed read is handled is left to Refusing.
bool TCulvertMainForm::ReadInput() {
    Refusing([this] { scour::readCulvertInput(FormTexts()); });
    return true;
}

void TCulvertMainForm::ReadScourTypes() {
    scour::readCulvertScourTypes(FormTexts());
}

// Ownership of the shared data is asked of the culvert engine, not of this window.
bool TCulvertMainForm::DataOwnedHere() {
    return CulvertEngine().DataOwnedHere();
}

void TCulvertMainForm::ClaimData() {
    CulvertEngine().ClaimData();
}

// ReadOptions refreshes the scour data from the controls first. The nine flags are then compared
// in the same order as m_snapshot.Values. For example, if only UnitsOption differs, index 5
// mismatches and the result is true.
bool TCulvertMainForm::OptionsChanged() {
    // Only the nine option flags count; the culvert and scour types do not.
    ReadOptions();
    const ScourData &s = Scour();
    const int values[9] = {s.ShearOption,      s.ScourTypeOption, s.UnitQOption,    s.CriticalVelocityOption,
                           s.ClearWaterMethod, s.UnitsOption,     s.SedimentOption, s.InterpolationOption,
                           s.Flow2DOption};
    for (int i = 0; i < 9; ++i)
        if (values[i] != m_snapshot.Values[i])
            return true;
    return false;
}

// The culvert-type text is parsed in the abutment type's place.
int TCulvertMainForm::ParseAbutmentType(const std::string &Text) {
    return ParseCulvertType(Text);
}

void TCulvertMainForm::ComputeShapeFactors() {
    CulvertEngine().ComputeShapeFactors();
}

void TCulvertMainForm::ClearWaterContractionScour() {
    CulvertEngine().ClearWaterContractionScour();
}

void TCulvertMainForm::ClearWaterScourForAbutment() {
    CulvertEngine().ClearWaterScourForAbutment();
}

void TCulvertMainForm::AbutmentScourDepth() {
    CulvertEngine().AbutmentScourDepth();
}

double TCulvertMainForm::GetCornerScourFlowDepth(int Side) {
    return CulvertEngine().GetCornerScourFlowDepth(Side);
}

// The last three arguments are outputs. The culvert builder sets them while it draws into the plot
// panel's drawing.
void TCulvertMainForm::BuildScourSectionGeometry(int Units, double VE, double H, double XO, double YW,
                                                 double &A, double &B, double &R2) {
    // A rectangular culvert draws what a bridge draws; an arched one its roof, walls and footings.
    scour::BuildCulvertSectionGeometry(PlotPanel->Drawing(), Units, VE, H, XO, YW, A, B, R2);
}

// The defaults come from the culvert engine.
void TCulvertMainForm::SetNchrpDefaults() {
    CulvertEngine().SetNchrpDefaults();
}

// Help contents opens the culvert page.
void TCulvertMainForm::Contents1Click() {
    platform::showHelpKeyword("HTML/H4500.html");
}
