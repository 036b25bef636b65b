// The critical-velocity calculator window.
#include "pier/ui/VcFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"
#include "platform/ui/KeywordHelp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

TVcForm *VcForm = nullptr;

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4604.html";

// Builds the unit choice, the three labelled rows (depth, D50 and the read-only result box) and
// the Compute and Close buttons in one column, and attaches HelpPage so F1 opens the same page as
// the Help button.
TVcForm::TVcForm(QWidget *parent) : QDialog(parent) {
    setObjectName("VcForm");
    setWindowTitle("Critical velocity");

    // This call fills in RadioButton1 and RadioButton2, so the status tip on the next line can
    // only be set after it.
    GroupBox6 = scourui::makeUnitOption(this, RadioButton1, RadioButton2);
    RadioButton1->setStatusTip("Choose input and output units used");

    Label1 = makeLabel(this, "Label1", "Flow depth (ft/m):");
    yEd = makeEdit(this, "yEd");
    Label2 = makeLabel(this, "Label2", "Median particle size  D50 (ft/m):");
    D50Ed = makeEdit(this, "D50Ed");
    Label3 = makeLabel(this, "Label3", "Critical velocity (fps/mps):");
    VCEd = makeResultBox(this, "VCEd", true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox6);
    layout->addLayout(scourui::makeRows({{Label1, yEd}, {Label2, D50Ed}, {Label3, VCEd}}));
    layout->addLayout(makeCalcButtons(this, "&Compute", "Close"));
    platform::setWindowHelp(this, HelpPage);
}

// The unit code is 1 when RadioButton1 is checked and 2 otherwise; both edit texts go to the
// computation as typed, and its result is written back as text into VCEd.
void TVcForm::Button1Click() {
    const int units = RadioButton1->isChecked() ? 1 : 2;
    VCEd->setText(q(pier::ComputeCriticalVelocity(units, s(yEd->text()), s(D50Ed->text()))));
}

// Hiding keeps the dialog and its typed values, so the next showing starts from the last inputs.
void TVcForm::Button2Click() {
    hide();
}

void TVcForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}
