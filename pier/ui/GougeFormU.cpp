// The joint alteration number pick list.
#include "pier/ui/GougeFormU.h"

#include "pier/RockScour.h"
#include "pier/ui/CalcFormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pierui;

TGougeForm *GougeForm = nullptr;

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

TGougeForm::TGougeForm(QWidget *parent) : QDialog(parent) {
    setObjectName("GougeForm");
    setWindowTitle("Joint Alternate Number Form");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    Label1 = makeLabel(this, "Label1", "Gouge Type:");
    GougeCB = pickList(this, "GougeCB", GougeTypeEntries());
    Label2 = makeLabel(this, "Label2", "Joint separation (mm):");
    SepaCB = pickList(this, "SepaCB", GougeSeparationEntries());
    Button1 = makeButton(this, "Button1", "OK");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(GougeCB, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(SepaCB, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TGougeForm::Button1Click() {
    accept();
}

void TGougeForm::Button2Click() {
    reject();
}
