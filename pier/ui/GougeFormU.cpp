// The joint alteration number pick list.
#include "pier/ui/GougeFormU.h"

#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace pierui;

TGougeForm *GougeForm = nullptr;

TGougeForm::TGougeForm(QWidget *parent) : QDialog(parent) {
    setObjectName("GougeForm");
    setWindowTitle("Joint Alternate Number Form");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    Label1 = makeLabel(this, "Label1", "Gouge Type:");
    GougeCB = makePickList(this, "GougeCB", GougeTypeEntries());
    Label2 = makeLabel(this, "Label2", "Joint separation (mm):");
    SepaCB = makePickList(this, "SepaCB", GougeSeparationEntries());
    // Sized to their longest entries from the start, so that the window opens wide enough to show
    // them whole.
    GougeCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SepaCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scourui::makeRows({{Label1, GougeCB}, {Label2, SepaCB}}));
    layout->addLayout(makeOkCancelButtons(this));
}

void TGougeForm::Button1Click() {
    accept();
}

void TGougeForm::Button2Click() {
    reject();
}
