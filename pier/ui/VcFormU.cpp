// The critical-velocity calculator window.
#include "pier/ui/VcFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

TVcForm *VcForm = nullptr;

TVcForm::TVcForm(QWidget *parent) : QDialog(parent) {
    setObjectName("VcForm");
    setWindowTitle("Critical velocity");

    GroupBox6 = new QGroupBox("Unit option", this);
    GroupBox6->setObjectName("GroupBox6");
    RadioButton1 = new QRadioButton("English", GroupBox6);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setStatusTip("Choose input and output units used");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Metric SI", GroupBox6);
    RadioButton2->setObjectName("RadioButton2");
    auto *units = new QHBoxLayout(GroupBox6);
    units->addWidget(RadioButton1);
    units->addWidget(RadioButton2);

    Label1 = makeLabel(this, "Label1", "Flow depth (ft/m):");
    yEd = makeEdit(this, "yEd");
    Label2 = makeLabel(this, "Label2", "Median particle size  D50 (ft/m):");
    D50Ed = makeEdit(this, "D50Ed");
    Label3 = makeLabel(this, "Label3", "Critical velocity (fps/mps):");
    VCEd = makeResultBox(this, "VCEd", true);

    Button1 = makeButton(this, "Button1", "&Compute");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Close");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(yEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(D50Ed, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(VCEd, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox6);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TVcForm::Button1Click() {
    const int units = RadioButton1->isChecked() ? 1 : 2;
    VCEd->setText(q(pier::ComputeCriticalVelocity(units, s(yEd->text()), s(D50Ed->text()))));
}

void TVcForm::Button2Click() {
    hide();
}

void TVcForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4604.html");
}
