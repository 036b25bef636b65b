// The flow-geometry dialog.
#include "abutment/ui/FlowDepthFormU.h"

#include "abutment/ScourData.h"
#include "abutment/SectionTools.h"
#include "abutment/ui/ScourMain.h"
#include "engineering/StringU.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace scourui;

TFlowDepthForm *FlowDepthForm = nullptr;

const char *const UnitsChangedText =
    "The project's units were changed after these results were computed: compute them again";
const char *const SectionChangedText =
    "The section was changed after these results were computed: compute them again";

TFlowDepthForm::TFlowDepthForm(QWidget *parent) : QDialog(parent) {
    setObjectName("FlowDepthForm");
    setWindowTitle("Flow Geometry");
    setModal(false);

    Label1 = makeLabel(this, "Label1", "Water surface elevation (ft/m):");
    WSEd = makeEdit(this, "WSEd");
    Label3 = makeLabel(this, "Label3", "Left Overbank");
    Label4 = makeLabel(this, "Label4", "Channel");
    Label5 = makeLabel(this, "Label5", "Right Overbank");
    Label2 = makeLabel(this, "Label2", "Top flow width (ft/m)");
    FWLEd = makeResultBox(this, "FWLEd");
    FWCEd = makeResultBox(this, "FWCEd");
    FWREd = makeResultBox(this, "FWREd");
    Label6 = makeLabel(this, "Label6", "Average flow depth (ft/m):");
    FDLEd = makeResultBox(this, "FDLEd");
    FDCEd = makeResultBox(this, "FDCEd");
    FDREd = makeResultBox(this, "FDREd");
    Label7 = makeLabel(this, "Label7", "Low chord elevation (ft/m);");
    ChordLEd = makeResultBox(this, "ChordLEd");
    ChordCed = makeResultBox(this, "ChordCed");
    ChordREd = makeResultBox(this, "ChordREd");
    Button1 = makeButton(this, "Button1", "Compute");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    Button3 = makeButton(this, "Button3", "Use as Input");
    connect(Button1, &QPushButton::clicked, this, &TFlowDepthForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFlowDepthForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFlowDepthForm::Button3Click);
    connect(WSEd, &QLineEdit::textChanged, this, &TFlowDepthForm::ClearResults);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(WSEd, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->addWidget(Label5, 1, 3);
    const std::array<std::array<QWidget *, 4>, 3> rows = {{{Label2, FWLEd, FWCEd, FWREd},
                                                           {Label6, FDLEd, FDCEd, FDREd},
                                                           {Label7, ChordLEd, ChordCed, ChordREd}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(rows[static_cast<size_t>(r)][static_cast<size_t>(c)], r + 2, c);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(makeButtonRow({Button1, Button2, Button3}, true));
    Setup();
}

void TFlowDepthForm::Setup() {
    const bool bridge = Mode == 2;
    Label6->setText(bridge ? "Waterway area (sf/sm):" : "Average flow depth (ft/m):");
    for (QWidget *w : {static_cast<QWidget *>(Label7), static_cast<QWidget *>(ChordLEd),
                       static_cast<QWidget *>(ChordCed), static_cast<QWidget *>(ChordREd)})
        w->setVisible(bridge);
}

void TFlowDepthForm::ClearResults() {
    for (QLineEdit *e : {FWLEd, FWCEd, FWREd, FDLEd, FDCEd, FDREd, ChordLEd, ChordCed, ChordREd})
        e->clear();
    m_hasResults = false;
}

void TFlowDepthForm::Button1Click() {
    ClearResults();
    // The section as the opener shows it now: it may have been edited, or another window's
    // section read, since the dialog opened.
    TScourMainForm *opener = Opener.data();
    if (opener) {
        m_section = opener->ReadSectionForTools(Mode);
        UnitsOption = Scour().UnitsOption;
    }
    const scour::FlowGeometryTexts t =
        scour::flowGeometryTexts(Mode, s(WSEd->text()), UnitsOption, opener && opener->IsCulvert());
    QLineEdit *widths[4] = {nullptr, FWLEd, FWCEd, FWREd};
    QLineEdit *values[4] = {nullptr, FDLEd, FDCEd, FDREd};
    QLineEdit *chords[4] = {nullptr, ChordLEd, ChordCed, ChordREd};
    for (int i = 1; i <= 3; ++i) {
        widths[i]->setText(q(t.Width[static_cast<size_t>(i)]));
        values[i]->setText(q(t.Value[static_cast<size_t>(i)]));
        if (Mode == 2)
            chords[i]->setText(q(t.Chord[static_cast<size_t>(i)]));
    }
    m_hasResults = true;
}

void TFlowDepthForm::Button2Click() {
    hide();
}

void TFlowDepthForm::Button3Click() {
    TScourMainForm *target = Opener.data();
    if (!target || !m_hasResults)
        return;
    if ((UnitsOption == 2) != target->RadioButton12->isChecked()) {
        ClearResults();
        RaiseError(UnitsChangedText);
    }
    if (target->SectionForTools(Mode) != m_section) {
        ClearResults();
        RaiseError(SectionChangedText);
    }
    auto copy = [target](const char *edit, const QLineEdit *from) {
        if (QLineEdit *e = target->Edit(edit))
            e->setText(from->text());
    };
    if (Mode == 1) {
        copy("WSELAEd", WSEd);
        copy("WLEd", FWLEd);
        copy("WCEd", FWCEd);
        copy("WREd", FWREd);
        copy("d1LEd", FDLEd);
        copy("d1CEd", FDCEd);
        copy("d1REd", FDREd);
    } else {
        copy("WSELEd", WSEd);
        copy("WBLEd", FWLEd);
        copy("WBCEd", FWCEd);
        copy("WBREd", FWREd);
        copy("ALEd", FDLEd);
        copy("AcEd", FDCEd);
        copy("ArEd", FDREd);
        copy("HdLEd", ChordLEd);
        copy("HdCEd", ChordCed);
        copy("HdREd", ChordREd);
    }
}

void ShowFlowDepthForm(TScourMainForm *Opener, int Mode) {
    TFlowDepthForm &form = platform::globalWindow(FlowDepthForm);
    form.Mode = Mode;
    form.UnitsOption = Scour().UnitsOption;
    form.Opener = Opener;
    form.Setup();
    form.ClearResults();
    platform::showWindow(form);
}
