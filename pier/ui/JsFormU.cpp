// The relative ground structure number pick list.
#include "pier/ui/JsFormU.h"

#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pierui;

TJsForm *JsForm = nullptr;

namespace {
QComboBox *pickList(QWidget *parent, const char *name, const std::vector<std::string> &entries) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    for (const std::string &e : entries)
        c->addItem(q(e));
    c->setCurrentIndex(0);
    return c;
}
} // namespace

TJsForm::TJsForm(QWidget *parent) : QDialog(parent) {
    setObjectName("JsForm");
    setWindowTitle("Relative Ground Structure Number Form");
    setModal(true);

    Label2 = makeLabel(this, "Label2", "Dip Angle of Closer Spaced Joint Set (degree):");
    AngCB = pickList(this, "AngCB", JsAngleEntries());
    Label1 = makeLabel(this, "Label1", "Ratio of Joint Spacing, r:");
    RatCB = pickList(this, "RatCB", JsRatioEntries());
    Button1 = makeButton(this, "Button1", "OK");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(AngCB, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(RatCB, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TJsForm::Button1Click() {
    accept();
}

void TJsForm::Button2Click() {
    reject();
}
