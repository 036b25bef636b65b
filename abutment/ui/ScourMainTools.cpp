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
#include "engineering/ui/InputFormU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StringGrid.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>
#include <string>

bool TScourMainForm::ReadApproachGrid() {
    return scour::readApproachGrid(FormTexts(), IsCulvert());
}

bool TScourMainForm::ReadBridgeGrid() {
    return scour::readBridgeGrid(FormTexts(), IsCulvert());
}

std::string TScourMainForm::ReadSectionForTools(int Section) {
    const ScourFormTexts form = FormTexts();
    if (Section == 1)
        scour::readApproachGrid(form, IsCulvert());
    else
        scour::readBridgeGrid(form, IsCulvert());
    return scour::sectionInputTexts(form, IsCulvert(), Section);
}

std::string TScourMainForm::SectionForTools(int Section) const {
    return scour::sectionInputTexts(FormTexts(), IsCulvert(), Section);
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
    ShowUpstreamForm(Scour().UnitsOption);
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
    // Compute reads the section as this window shows it then, in its units at that moment; "Use
    // as Input" hands the split over only while the section and the units are as they were.
    QPointer<TScourMainForm> opener(this);
    struct ComputedFor {
        int units = 1;
        std::string section;
    };
    auto computedFor = std::make_shared<ComputedFor>();
    form.SectionSource = [opener, computedFor] {
        if (opener)
            computedFor->section = opener->ReadSectionForTools(1);
        const ScourData &s = Scour();
        const int units = s.UnitsOption == 2 ? 2 : 1;
        computedFor->units = units;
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
    form.UseAsInput = [opener, computedFor](const std::string &QL, const std::string &QC, const std::string &QR) {
        if (!opener)
            return;
        if ((computedFor->units == 2) != opener->RadioButton12->isChecked()) {
            DischargeForm->ClearResults();
            RaiseError(UnitsChangedText);
        }
        if (opener->SectionForTools(1) != computedFor->section) {
            DischargeForm->ClearResults();
            RaiseError(SectionChangedText);
        }
        const std::pair<const char *, const std::string *> copies[] = {
            {"QLEd", &QL}, {"QCEd", &QC}, {"QREd", &QR}};
        for (auto [name, text] : copies)
            if (QLineEdit *e = opener->Edit(name))
                e->setText(QString::fromStdString(*text));
    };
    form.ClearResults();
    giveSectionsHelp(&form);
    platform::showWindow(form);
}

void TScourMainForm::GroundElevation1Click() {
    if (!ReadBridgeGrid())
        return;
    ShowGroundELForm(this);
    giveSectionsHelp(GroundELForm);
}
