// The effective-pier-width-with-debris window.
#include "pier/ui/PierDebrisFormU.h"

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

TPierDebrisForm *PierDebrisForm = nullptr;

TPierDebrisForm::TPierDebrisForm(QWidget *parent) : QDialog(parent) {
    setObjectName("PierDebrisForm");
    setWindowTitle("Effective Pier Width with DebrisForm");

    Label1 = makeLabel(this, "Label1", "Width of pier perpendicular to llow (ft/m):");
    aEd = makeEdit(this, "aEd");
    Label2 = makeLabel(this, "Label2", "Height/Thickness  of debris (ft/m):");
    HEd = makeEdit(this, "HEd");
    Label3 = makeLabel(this, "Label3", "Width of debris perpendicular to flow (ft/m):");
    WEd = makeEdit(this, "WEd");
    Label4 = makeLabel(this, "Label4", "Depth of flow at upstream nose of the pier (ft/m):");
    yEd = makeEdit(this, "yEd");

    RadioGroup1 = new QGroupBox("Debris shape ", this);
    RadioGroup1->setObjectName("RadioGroup1");
    RectangularItem = new QRadioButton("Rectangular", RadioGroup1);
    TriangularItem = new QRadioButton("Triangular", RadioGroup1);
    RectangularItem->setChecked(true);
    auto *shapes = new QHBoxLayout(RadioGroup1);
    shapes->addWidget(RectangularItem);
    shapes->addWidget(TriangularItem);

    Label5 = makeLabel(this, "Label5", "Effective width of pier when debris is present (ft/m):");
    adEd = makeResultBox(this, "adEd");

    Button1 = makeButton(this, "Button1", "Compute");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *grid = new QGridLayout;
    QLabel *labels[] = {Label1, Label2, Label3, Label4};
    QLineEdit *edits[] = {aEd, HEd, WEd, yEd};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(labels[i], i, 0);
        grid->addWidget(edits[i], i, 1);
    }
    grid->addWidget(RadioGroup1, 4, 0, 1, 2);
    grid->addWidget(Label5, 5, 0);
    grid->addWidget(adEd, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TPierDebrisForm::Button1Click() {
    adEd->setText(q(pier::ComputeDebrisWidth(s(aEd->text()), s(HEd->text()), s(WEd->text()), s(yEd->text()),
                                             TriangularItem->isChecked())));
}

void TPierDebrisForm::Button2Click() {
    hide();
}

void TPierDebrisForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4614.html");
}
