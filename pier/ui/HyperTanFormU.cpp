// The hyperbolic-tangent calculator window.
#include "pier/ui/HyperTanFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pierui;

THyperTanForm *HyperTanForm = nullptr;

THyperTanForm::THyperTanForm(QWidget *parent) : QDialog(parent) {
    setObjectName("HyperTanForm");
    setWindowTitle("Hyperbolic Tangent Calculator");

    Label1 = makeLabel(this, "Label1", "X:");
    XEd = makeEdit(this, "XEd");
    Label2 = makeLabel(this, "Label2", "tanh(X):");
    YEd = makeResultBox(this, "YEd");

    Button1 = makeButton(this, "Button1", "Calculate");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(XEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(YEd, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void THyperTanForm::Button1Click() {
    YEd->setText(q(pier::ComputeHyperTan(s(XEd->text()))));
}

void THyperTanForm::Button2Click() {
    hide();
}

void THyperTanForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4616.html");
}
