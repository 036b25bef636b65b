// The discharge-distribution dialog.
#include "hydraulics/ui/DischargeFormU.h"

#include "engineering/StringU.h"
#include "hydraulics/ChannelU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TDischargeForm *DischargeForm = nullptr;

namespace {

QLabel *label(QWidget *parent, const char *name, const char *caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, bool result) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (result) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setStyleSheet("QLineEdit { background: aqua; }");
    }
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TDischargeForm::TDischargeForm(QWidget *parent) : QDialog(parent) {
    setObjectName("DischargeForm");
    setWindowTitle("DischargeForm");
    setModal(false);

    Label1 = label(this, "Label1", "Water surface elevation (ft/m):");
    WSEd = edit(this, "WSEd", false);
    Label2 = label(this, "Label2", "Total discharge (cfs/cms):");
    QEd = edit(this, "QEd", false);
    Label3 = label(this, "Label3", "Left Overbank");
    Label4 = label(this, "Label4", "Channel");
    Label5 = label(this, "Label5", "Right Overbank");
    Label6 = label(this, "Label6", "Discharge (cfs/cms):");
    QLEd = edit(this, "QLEd", true);
    QCEd = edit(this, "QCEd", true);
    QREd = edit(this, "QREd", true);
    Label7 = label(this, "Label7", "Estimate enegy slope:");
    EsEd = edit(this, "EsEd", true);
    Button1 = button(this, "Button1", "Compute");
    Button1->setDefault(true);
    Button2 = button(this, "Button2", "Cancel");
    Button3 = button(this, "Button3", "Use as Input");
    connect(Button1, &QPushButton::clicked, this, &TDischargeForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDischargeForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDischargeForm::Button3Click);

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
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TDischargeForm::Button1Click() {
    double wse = 0, q = 0;
    if (!TryStrToFloat(WSEd->text().toStdString(), wse) || !TryStrToFloat(QEd->text().toStdString(), q))
        RaiseError("Error input");
    Distribute(wse, q);
}

void TDischargeForm::Distribute(double WSE, double Q) {
    if (!SectionSource)
        RaiseError("The approach section is not available");
    const DischargeSection section = SectionSource();
    const DischargeSplit split = distributeDischarge(section.Points, section.LeftBank, section.RightBank,
                                                     section.nLeft, section.nChannel, section.nRight,
                                                     WSE / section.LengthFactor, Q / section.DischargeFactor);
    const double qf = section.DischargeFactor;
    const double shown[4] = {split.QL * qf, split.QC * qf, split.QR * qf, split.EnergySlope};
    for (double v : shown)
        if (!std::isfinite(v))
            RaiseError("Error input");
    QLEd->setText(QString::fromStdString(FloatToText(10, 2, shown[0])));
    QCEd->setText(QString::fromStdString(FloatToText(10, 2, shown[1])));
    QREd->setText(QString::fromStdString(FloatToText(10, 2, shown[2])));
    EsEd->setText(QString::fromStdString(FloatToText(12, 5, shown[3])));
}

void TDischargeForm::Button2Click() {
    hide();
}

void TDischargeForm::Button3Click() {
    if (UseAsInput)
        UseAsInput(QLEd->text().toStdString(), QCEd->text().toStdString(), QREd->text().toStdString());
}
