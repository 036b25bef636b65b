// The amplification factor calculator window: one ratio in, the four curve values out.
#include "abutment/ui/AmpFormU.h"

#include "abutment/ScourEngine.h"
#include "engineering/StringU.h"
#include "platform/Help.h"
#include "platform/ui/GlobalWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAmpForm *AmpForm = nullptr;

TAmpForm::TAmpForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName("AmpForm");
    setWindowTitle("Abutment Scour Amplification Factor");

    const auto label = [this](const char *name, const char *caption) {
        auto *l = new QLabel(caption, this);
        l->setObjectName(name);
        return l;
    };
    const auto edit = [this](const char *name, bool readOnly) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        return e;
    };
    Label6 = label("Label6", "Abutment Scour Amplification Factor Calculator");
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label7 = label("Label7", "HEC-18 8.6.3");
    Label1 = label("Label1", "Unit dischrage ratio q2f/qf:");
    QratioEd = edit("QratioEd", false);
    Label2 = label("Label2", "Wingwall Abutment Live Bed Scour:");
    WingLiveEd = edit("WingLiveEd", true);
    Label3 = label("Label3", "Spill-through Abutment Live Bed Scour:");
    SpillLiveEd = edit("SpillLiveEd", true);
    Label4 = label("Label4", "Wingwall Abutment Clear-water Scour:");
    WingClearEd = edit("WingClearEd", true);
    Label5 = label("Label5", "Spill-through Abutment Clear-water Scour:");
    SpillClearEd = edit("SpillClearEd", true);

    auto *grid = new QGridLayout;
    const std::pair<QLabel *, QLineEdit *> rows[] = {{Label1, QratioEd},
                                                     {Label2, WingLiveEd},
                                                     {Label3, SpillLiveEd},
                                                     {Label4, WingClearEd},
                                                     {Label5, SpillClearEd}};
    int r = 0;
    for (auto [l, e] : rows) {
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r++, 1);
    }

    const auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    Button1 = button("Button1", "Compute");
    Button1->setDefault(true);
    Button2 = button("Button2", "Cancel");
    BitBtn1 = button("BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, BitBtn1})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6, 0, Qt::AlignHCenter);
    layout->addWidget(Label7, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TAmpForm::Button1Click() {
    double x = 0;
    if (!TryStrToFloat(QratioEd->text().toStdString(), x))
        RaiseError("Input error");
    WingLiveEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve1(x))));
    SpillLiveEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve2(x))));
    WingClearEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve3(x))));
    SpillClearEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve4(x))));
}

void TAmpForm::Button2Click() {
    close();
}

void TAmpForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4618.html");
}

void ShowAmpForm() {
    platform::showWindow(platform::globalWindow(AmpForm));
}
