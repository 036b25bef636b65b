// The relative ground structure number pick list.
#include "pier/ui/JsFormU.h"

#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pierui;

TJsForm *JsForm = nullptr;

TJsForm::TJsForm(QWidget *parent) : QDialog(parent) {
    setObjectName("JsForm");
    setWindowTitle("Relative Ground Structure Number Form");
    setModal(true);

    Label2 = makeLabel(this, "Label2", "Dip Angle of Closer Spaced Joint Set (degree):");
    AngCB = makePickList(this, "AngCB", JsAngleEntries());
    Label1 = makeLabel(this, "Label1", "Ratio of Joint Spacing, r:");
    RatCB = makePickList(this, "RatCB", JsRatioEntries());
    Button1 = makeButton(this, "Button1", "OK");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scourui::makeRows({{Label2, AngCB}, {Label1, RatCB}}));
    layout->addLayout(scourui::makeButtonRow({Button1, Button2}, true));
}

void TJsForm::Button1Click() {
    accept();
}

void TJsForm::Button2Click() {
    reject();
}
