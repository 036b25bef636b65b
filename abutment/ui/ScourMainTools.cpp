// The section tools of the abutment window's Actual Sections and Upstream Bridge Data pages:
// the grid readers, HEC-RAS imports, row insertion and deletion, and the Tools pop-up entries
// that open the flow-geometry, discharge-distribution and ground-elevation dialogs.
#include "abutment/ui/ScourMain.h"

#include "abutment/ScourData.h"
#include "abutment/SectionTools.h"
#include "abutment/ui/FlowDepthFormU.h"
#include "abutment/ui/GroundELFormU.h"
#include "abutment/ui/SectionImportU.h"
#include "abutment/ui/UpstreamFormU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "engineering/ui/InputFormU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StringGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <string>

// A refusal names the box as the window labels it, as the run's do.
bool TScourMainForm::ReadApproachGrid() {
    return Refusing([this] { return scour::readApproachGrid(FormTexts(), IsCulvert()); });
}

bool TScourMainForm::ReadBridgeGrid() {
    return Refusing([this] { return scour::readBridgeGrid(FormTexts(), IsCulvert()); });
}

void TScourMainForm::ReadSectionForTools(int Section) {
    if (Section == 1)
        ReadApproachGrid();
    else
        ReadBridgeGrid();
}

std::string TScourMainForm::SectionForTools(int Section) const {
    return scour::sectionInputTexts(FormTexts(), IsCulvert(), Section);
}

scourui::ComputedResults::Source TScourMainForm::ToolSource(int Section) {
    // The first character is the unit choice, the rest the section.
    QPointer<TScourMainForm> window(this);
    scourui::ComputedResults::Source source;
    source.Inputs = [window, Section] {
        const std::string units = window->RadioButton12->isChecked() ? "m" : "e";
        return Section == 0 ? units : units + window->SectionForTools(Section);
    };
    source.Changed = [](const std::string &Then, const std::string &Now) -> std::string {
        return Then.substr(0, 1) != Now.substr(0, 1) ? UnitsChangedText : SectionChangedText;
    };
    source.Open = [window] { return window && !window->m_closed; };
    return source;
}

std::string TScourMainForm::TakeToolResults(const std::vector<std::pair<const char *, std::string>> &Copies,
                                            std::initializer_list<const char *> Labels) {
    for (const auto &[name, text] : Copies)
        if (QLineEdit *e = Edit(name))
            e->setText(QString::fromStdString(text));
    // The page of the first edit, by the caption of its tab.
    std::string page;
    for (QWidget *w = Copies.empty() ? nullptr : Edit(Copies.front().first); w; w = w->parentWidget())
        if (const int i = PageControl1->indexOf(w); i >= 0) {
            page = PageControl1->tabText(i).toStdString();
            break;
        }
    std::string what;
    for (const char *name : Labels)
        if (const QLabel *l = Label(name))
            what += (what.empty() ? "" : "; ") + QuotedCaption(l->text().toStdString());
    return "Put on the " + page + " page: " + what;
}

// A cancelled or failed import leaves the section as it was, and the document unchanged.
void TScourMainForm::Button3Click() {
    ReadOptions();
    if (scourui::importApproachSection(
            {StringGrid2, Edit("LeftAPtEd"), Edit("RightAPtEd"), Edit("nLAEd"), Edit("nCAEd"), Edit("nRAEd")},
            Scour().UnitsOption))
        MarkModified();
}

void TScourMainForm::Button4Click() {
    ReadOptions();
    if (scourui::importBridgeSection(
            {StringGrid3, Edit("LeftBPtEd"), Edit("RightBPtEd"), Edit("nLBEd"), Edit("nCBEd"), Edit("nRBEd")},
            StringGrid4, false, Scour().UnitsOption, PageControl2, TabSheet9))
        MarkModified();
}

void TScourMainForm::Button5Click() {
    InsertGridRow(StringGrid2, true);
    MarkModified();
}

void TScourMainForm::Button6Click() {
    DeleteGridRow(StringGrid2, true);
    MarkModified();
}

void TScourMainForm::Button7Click() {
    InsertGridRow(PageControl2->currentWidget() == TabSheet9 ? StringGrid3 : StringGrid4, true);
    MarkModified();
}

void TScourMainForm::Button8Click() {
    DeleteGridRow(PageControl2->currentWidget() == TabSheet9 ? StringGrid3 : StringGrid4, true);
    MarkModified();
}

void TScourMainForm::Button10Click() {
    ReadOptions();
    ShowUpstreamForm(Scour().UnitsOption, this);
}

// F1 in a section tool's dialog opens the help of the page it was opened from, this window's.
void TScourMainForm::giveSectionsHelp(QWidget *Dialog) {
    platform::setHelpKeyword(Dialog, platform::helpKeywordFor(TabSheet8));
}

void TScourMainForm::FlowGeometry1Click() {
    if (!ReadApproachGrid())
        return;
    ShowFlowDepthForm(this, 1);
    giveSectionsHelp(FlowDepthForm);
}

void TScourMainForm::Flow1Click() {
    if (!ReadBridgeGrid())
        return;
    ShowFlowDepthForm(this, 2);
    giveSectionsHelp(FlowDepthForm);
}

void TScourMainForm::DischargeDistribution1Click() {
    if (!ReadApproachGrid())
        return;
    TDischargeForm &form = platform::globalWindow(DischargeForm);
    // Compute reads the section as this window shows it then, in its units at that moment; the
    // split stays only while the section and the units are as they were.
    QPointer<TScourMainForm> opener(this);
    form.SectionSource = [opener] {
        if (opener)
            opener->ReadSectionForTools(1);
        const ScourData &s = Scour();
        const int units = s.UnitsOption == 2 ? 2 : 1;
        DischargeSection section;
        section.Points = scour::approachSectionPoints();
        section.LeftBank = s.ApproachLeftBank;
        section.RightBank = s.ApproachRightBank;
        section.nLeft = s.ApproachN[1];
        section.nChannel = s.ApproachN[2];
        section.nRight = s.ApproachN[3];
        section.LengthFactor = UnitFactors[uqLength][units];
        section.DischargeFactor = UnitFactors[uqDischarge][units];
        return section;
    };
    form.UseAsInput = [opener](const std::string &QL, const std::string &QC, const std::string &QR) {
        return opener->TakeToolResults({{"QLEd", QL}, {"QCEd", QC}, {"QREd", QR}}, {"Label5"});
    };
    form.Results->follow(this, &TScourMainForm::toolInputsChanged, ToolSource(1));
    giveSectionsHelp(&form);
    platform::showWindow(form);
}

void TScourMainForm::GroundElevation1Click() {
    if (!ReadBridgeGrid())
        return;
    ShowGroundELForm(this);
    giveSectionsHelp(GroundELForm);
}
