// The discharge-distribution dialog.
#include "hydraulics/ui/DischargeFormU.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "hydraulics/ChannelU.h"
#include "platform/ui/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace scourui;

TDischargeForm *DischargeForm = nullptr;

// Builds a non-modal dialog. The two input edits, water surface elevation and total discharge,
// feed the four read-only result boxes, and Results tracks those boxes as one computed set.
TDischargeForm::TDischargeForm(QWidget *parent) : QDialog(parent) {
    setObjectName("DischargeForm");
    setWindowTitle("Discharge Distribution");
    setModal(false);

    Label1 = makeLabel(this, "Label1", "Water surface elevation (ft/m):");
    WSEd = makeEdit(this, "WSEd");
    Label2 = makeLabel(this, "Label2", "Total discharge (cfs/cms):");
    QEd = makeEdit(this, "QEd");
    Label3 = makeLabel(this, "Label3", "Left Overbank");
    Label4 = makeLabel(this, "Label4", "Channel");
    Label5 = makeLabel(this, "Label5", "Right Overbank");
    Label6 = makeLabel(this, "Label6", "Discharge (cfs/cms):");
    QLEd = makeResultBox(this, "QLEd");
    QCEd = makeResultBox(this, "QCEd");
    QREd = makeResultBox(this, "QREd");
    Label7 = makeLabel(this, "Label7", "Estimate energy slope:");
    EsEd = makeResultBox(this, "EsEd");
    Button1 = makeButton(this, "Button1", "Compute");
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    Button3 = makeButton(this, "Button3", "Use as Input");
    connect(Button1, &QPushButton::clicked, this, &TDischargeForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDischargeForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDischargeForm::Button3Click);
    // The four result boxes are grouped so that they are cleared and marked computed together, and
    // the layout below shows their Note under the buttons.
    Results = new ComputedResults(this, {QLEd, QCEd, QREd, EsEd});
    // Any edit to either input clears the results, so the figures shown are never left beside
    // inputs they were not computed from.
    for (QLineEdit *input : {WSEd, QEd})
        connect(input, &QLineEdit::textChanged, this, &TDischargeForm::ClearResults);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(WSEd, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(QEd, 1, 1);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Label4, 2, 2);
    grid->addWidget(Label5, 2, 3);
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(QLEd, 3, 1);
    grid->addWidget(QCEd, 3, 2);
    grid->addWidget(QREd, 3, 3);
    grid->addWidget(Label7, 4, 0);
    grid->addWidget(EsEd, 4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(makeButtonRow({Button1, Button2, Button3}, true));
    layout->addWidget(Results->Note);
}

// Both inputs must parse as numbers. A negative discharge is refused, but zero passes on to
// Distribute.
void TDischargeForm::Button1Click() {
    double wse = 0, q = 0;
    if (!TryStrToFloat(WSEd->text().toStdString(), wse))
        RaiseError("Error input: Water surface elevation");
    if (!TryStrToFloat(QEd->text().toStdString(), q))
        RaiseError("Error input: Total discharge");
    if (q < 0)
        RaiseError("Error input: Total discharge (may not be negative)");
    Distribute(wse, q);
}

void TDischargeForm::ClearResults() {
    Results->clear();
}

// Clearing first means that a fault raised anywhere below leaves empty boxes rather than the
// figures of an earlier run.
void TDischargeForm::Distribute(double WSE, double Q) {
    ClearResults();
    if (!SectionSource)
        RaiseError("The approach section is not available");
    const DischargeSection section = SectionSource();
    // The inputs are divided into the section's own units and the discharges are multiplied back.
    // With DischargeFactor 2, Q = 100 goes in as 50, and a QL of 20 is shown as 40. The energy
    // slope is a ratio, so it is not scaled.
    const DischargeSplit split = distributeDischarge(section.Points, section.LeftBank, section.RightBank,
                                                     section.nLeft, section.nChannel, section.nRight,
                                                     WSE / section.LengthFactor, Q / section.DischargeFactor);
    const double qf = section.DischargeFactor;
    const double shown[4] = {split.QL * qf, split.QC * qf, split.QR * qf, split.EnergySlope};
    // A non-finite discharge or slope raises an error, and the boxes stay cleared.
    for (double v : shown)
        if (!std::isfinite(v))
            RaiseError("Error input");
    // The number of discharge decimals depends only on whether a discharge factor other than 1
    // applies.
    const int d = dischargeDecimals(qf != 1.0);
    QLEd->setText(QString::fromStdString(FloatToText(10, d, shown[0])));
    QCEd->setText(QString::fromStdString(FloatToText(10, d, shown[1])));
    QREd->setText(QString::fromStdString(FloatToText(10, d, shown[2])));
    EsEd->setText(QString::fromStdString(FloatToText(12, 5, shown[3])));
    Results->computed();
}

// Cancel only hides the dialog, so its entries and results stay for the next time it is shown.
void TDischargeForm::Button2Click() {
    hide();
}

// The hand-over passes the three discharges as the boxes show them, as rounded text. Without
// UseAsInput set, nothing is handed over after checkHandOver.
void TDischargeForm::Button3Click() {
    Results->checkHandOver();
    if (UseAsInput)
        Results->handedOver(
            UseAsInput(QLEd->text().toStdString(), QCEd->text().toStdString(), QREd->text().toStdString()));
}
