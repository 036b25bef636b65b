// The plotting-scale dialog.
#include "drawing/ui/ScaleFormU.h"

#include "drawing/GPanelView.h"
#include "engineering/StringU.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Stays null until scaleForm() first asks for the dialog.
TScaleForm *ScaleForm = nullptr;

TScaleForm &scaleForm() {
    // globalWindow creates the dialog on the first call and returns the same one afterwards, so
    // edits and units left by one plot are what the next plot finds.
    return platform::globalWindow(ScaleForm);
}

TScaleForm::TScaleForm(QWidget *parent) : QDialog(parent) {
    setObjectName("ScaleForm");
    setWindowTitle("Plotting Scale");
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    HScaleEd = new QLineEdit(this);
    HScaleEd->setObjectName("HScaleEd");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    VScaleEd = new QLineEdit(this);
    VScaleEd->setObjectName("VScaleEd");
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    // As the default button, OK is what Enter in either edit triggers, validation included.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn2->setObjectName("BitBtn2");

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(HScaleEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(VScaleEd, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TScaleForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TScaleForm::BitBtn2Click);
    platform::setHelpKeyword(this, "HTML/H4624.html#scale");
    // Sets non-metric captions once, so the labels are not blank before a plot calls SetUnits.
    SetUnits(false);
}

void TScaleForm::SetUnits(bool IsMetric) {
    Metric = IsMetric;
    Label1->setText(QString::fromStdString(drawing::PlotScaleCaption("Horizontal Scale", Metric)));
    Label2->setText(QString::fromStdString(drawing::PlotScaleCaption("Vertical Scale", Metric)));
}

void TScaleForm::BitBtn1Click() {
    // Raising leaves the handler before accept(), which keeps the modal dialog open with the typed
    // values in place.
    double h = 0.0, v = 0.0;
    // A ratio ("1:200") is a scale too; the plot reads it in its project's units.
    // The refusal names the edit as its caption begins.
    if (!drawing::TryPlotScale(HScaleEd->text().toStdString(), Metric, h))
        RaiseError("Input error: Horizontal Scale");
    // Checked only after the horizontal edit passed, so each message names one edit, horizontal
    // first.
    if (!drawing::TryPlotScale(VScaleEd->text().toStdString(), Metric, v))
        RaiseError("Input error: Vertical Scale");
    // A scale of zero or below would turn or collapse the plot: keep the dialog open.
    if (!(h > 0.0) || !(v > 0.0))
        RaiseError("The horizontal and vertical scales must be greater than 0");
    // Reached only when both scales parsed and are positive. Callers read the edits themselves; h
    // and v are discarded.
    accept();
}

void TScaleForm::BitBtn2Click() {
    // No check here: the edits keep whatever was typed, and the caller sees the rejected result.
    reject();
}
