// The riprap-at-pier window.
#include "pier/ui/PierRipFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"
#include "platform/ui/KeywordHelp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

TPierRipForm *PierRipForm = nullptr;

TPierRipForm::TPierRipForm(QWidget *parent) : QDialog(parent) {
    setObjectName("PierRipForm");
    setWindowTitle("Design Riprap at Pier");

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

    Label1 = makeLabel(this, "Label1", "Flow velocity at pier (fps/mps):");
    VEd = makeEdit(this, "VEd", "HTML/H2229.html");
    Label2 = makeLabel(this, "Label2", "Pier nose shape:");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"Round-nose", "Rectangular"});
    ComboBox1->setCurrentIndex(0);
    Label3 = makeLabel(this, "Label3", "Specific gravity of riprap rock:");
    SsEd = makeEdit(this, "SsEd", "HTML/H4300.html");
    SsEd->setText("2.65");
    Label4 = makeLabel(this, "Label4", "Required D50 (ft/m):");
    RipDEd = makeResultBox(this, "RipDEd", true);

    Button1 = makeButton(this, "Button1", "&Compute");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Close");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(VEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(SsEd, 2, 1);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(RipDEd, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox6);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TPierRipForm::Button1Click() {
    const int units = RadioButton1->isChecked() ? 1 : 2;
    RipDEd->setText(
        q(pier::ComputePierRiprap(units, s(VEd->text()), s(ComboBox1->currentText()), s(SsEd->text()))));
}

void TPierRipForm::Button2Click() {
    hide();
}

void TPierRipForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4602.html");
}
