// The amplification factor calculator window: one ratio in, the four curve values out.
#include "abutment/ui/AmpFormU.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "engineering/StringU.h"
#include "platform/Help.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace scourui;

// Starts null. ShowAmpForm hands it to platform::globalWindow and shows the window that call
// returns.
TAmpForm *AmpForm = nullptr;

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4618.html";

// Lays out one editable ratio and four read-only results in label rows, under a bold title and a
// reference line, both centred.
TAmpForm::TAmpForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName("AmpForm");
    setWindowTitle("Abutment Scour Amplification Factor");

    const auto edit = [this](const char *name, bool readOnly) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        return e;
    };
    Label6 = makeLabel(this, "Label6", "Abutment Scour Amplification Factor Calculator");
    // A copy of the label's own font with bold set, so the size and family stay as they were.
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label7 = makeLabel(this, "Label7", "HEC-18 8.6.3");
    Label1 = makeLabel(this, "Label1", "Unit discharge ratio q2f/qf:");
    QratioEd = edit("QratioEd", false);
    Label2 = makeLabel(this, "Label2", "Wingwall Abutment Live Bed Scour:");
    WingLiveEd = edit("WingLiveEd", true);
    Label3 = makeLabel(this, "Label3", "Spill-through Abutment Live Bed Scour:");
    SpillLiveEd = edit("SpillLiveEd", true);
    Label4 = makeLabel(this, "Label4", "Wingwall Abutment Clear-water Scour:");
    WingClearEd = edit("WingClearEd", true);
    Label5 = makeLabel(this, "Label5", "Spill-through Abutment Clear-water Scour:");
    SpillClearEd = edit("SpillClearEd", true);

    Button1 = makeButton(this, "Button1", "Compute");
    makeDefaultButton(Button1);
    Button2 = makeButton(this, "Button2", "Cancel");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6, 0, Qt::AlignHCenter);
    layout->addWidget(Label7, 0, Qt::AlignHCenter);
    layout->addLayout(makeRows({{Label1, QratioEd},
                                {Label2, WingLiveEd},
                                {Label3, SpillLiveEd},
                                {Label4, WingClearEd},
                                {Label5, SpillClearEd}}));
    layout->addLayout(makeButtonRow({Button1, Button2, BitBtn1}));
    clearResultsOnInputChange(this);
    platform::setWindowHelp(this, HelpPage, "input");
}

// Reads the ratio, checks it, then evaluates all four curves at the same value. A text that is not
// a number is reported through RaiseError with the field's message. An out-of-range value gets
// RangeFault's text appended in parentheses.
void TAmpForm::Button1Click() {
    // A ratio of unit discharges: not negative, and nothing beyond any river.
    const std::string field = "Input error: Unit discharge ratio q2f/qf";
    double x = 0;
    if (!TryStrToFloat(QratioEd->text().toStdString(), x))
        RaiseError(field);
    if (const std::string fault = RangeFault({0, false, 1e6}, x, 1, 0); !fault.empty())
        RaiseError(field + " (" + fault + ")");
    // All four results use the same FloatToText formatting. Each edit shows one curve, in the
    // order of the captions above it.
    WingLiveEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve1(x))));
    SpillLiveEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve2(x))));
    WingClearEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve3(x))));
    SpillClearEd->setText(QString::fromStdString(FloatToText(10, 3, AmpCurve4(x))));
}

void TAmpForm::Button2Click() {
    close();
}

void TAmpForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}

// Every call shows the same window, the one platform::globalWindow returns for AmpForm.
void ShowAmpForm() {
    platform::showWindow(platform::globalWindow(AmpForm));
}
