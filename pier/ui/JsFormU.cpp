// The relative ground structure number pick list.
#include "pier/ui/JsFormU.h"

#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace pierui;

// Starts null and is only declared here; the rock window's code is expected to set it.
TJsForm *JsForm = nullptr;

TJsForm::TJsForm(QWidget *parent) : QDialog(parent) {
    setObjectName("JsForm");
    setWindowTitle("Relative Ground Structure Number Form");
    // Modal: its opener waits until Button1 accepts or Button2 rejects, and the result code says
    // whether the two picks should be taken.
    setModal(true);

    // Label2 is made first and sits on the top row beside AngCB, so the label numbers do not
    // follow the row order.
    Label2 = makeLabel(this, "Label2", "Dip Angle of Closer Spaced Joint Set (degree):");
    AngCB = makePickList(this, "AngCB", JsAngleEntries());
    Label1 = makeLabel(this, "Label1", "Ratio of Joint Spacing, r:");
    RatCB = makePickList(this, "RatCB", JsRatioEntries());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scourui::makeRows({{Label2, AngCB}, {Label1, RatCB}}));
    layout->addLayout(makeOkCancelButtons(this));
}

void TJsForm::Button1Click() {
    accept();
}

void TJsForm::Button2Click() {
    reject();
}
