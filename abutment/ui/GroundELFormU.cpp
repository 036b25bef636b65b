// The ground-elevation dialog.
#include "abutment/ui/GroundELFormU.h"

#include "abutment/ScourData.h"
#include "abutment/SectionTools.h"
#include "abutment/ui/ScourMain.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace scourui;

// The one dialog: null until ShowGroundELForm first creates it, then reused.
TGroundELForm *GroundELForm = nullptr;

TGroundELForm::TGroundELForm(QWidget *parent) : QDialog(parent) {
    setObjectName("GroundELForm");
    setWindowTitle("Ground Elevation");
    setModal(false);

    Label1 = makeLabel(this, "Label1", "Station of ground point (ft/m): ");
    StaEd = makeEdit(this, "StaEd");
    Label2 = makeLabel(this, "Label2", "Elevation of ground point (ft/m):");
    GELEd = makeResultBox(this, "GELEd");
    Label3 = makeLabel(this, "Label3", "Deck high chord EL. (ft/m):");
    HELEd = makeResultBox(this, "HELEd");
    Label4 = makeLabel(this, "Label4", "Deck low chord EL. (ft/m):");
    LELEd = makeResultBox(this, "LELEd");
    Button1 = makeButton(this, "Button1", "Compute");
    // Compute is the default button, so Enter in the station box runs it.
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    connect(Button1, &QPushButton::clicked, this, &TGroundELForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TGroundELForm::Button2Click);
    Results = new ComputedResults(this, {GELEd, HELEd, LELEd});
    // Editing the station empties the elevations, so the elevations shown always belong to the
    // station in the box.
    connect(StaEd, &QLineEdit::textChanged, this, &TGroundELForm::ClearResults);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(makeRows({{Label1, StaEd}, {Label2, GELEd}, {Label3, HELEd}, {Label4, LELEd}}));
    layout->addLayout(makeButtonRow({Button1, Button2}, true));
    layout->addWidget(Results->Note);
}

void TGroundELForm::ClearResults() {
    Results->clear();
}

void TGroundELForm::Button1Click() {
    ClearResults();
    // The bridge section as the opener shows it now.
    TScourMainForm *opener = Opener.data();
    if (opener) {
        // Mode 2 reads the bridge section, the same number the flow dialog uses for its bridge
        // mode.
        opener->ReadSectionForTools(2);
        // The units are taken after the read, so they match the section just read.
        UnitsOption = Scour().UnitsOption;
    }
    const std::array<std::string, 3> t =
        scour::groundElevationTexts(s(StaEd->text()), UnitsOption, opener && opener->IsCulvert());
    GELEd->setText(q(t[0]));
    HELEd->setText(q(t[1]));
    LELEd->setText(q(t[2]));
    Results->computed();
}

void TGroundELForm::Button2Click() {
    hide();
}

void ShowGroundELForm(TScourMainForm *Opener) {
    TGroundELForm &form = platform::globalWindow(GroundELForm);
    // No Setup call is needed here: the dialog has a single layout and no modes.
    form.Opener = Opener;
    form.UnitsOption = Scour().UnitsOption;
    // The results are tied to the opener's bridge-section source, the same source the flow dialog
    // follows in Mode 2.
    form.Results->follow(Opener, &TScourMainForm::toolInputsChanged, Opener->ToolSource(2));
    platform::showWindow(form);
}
