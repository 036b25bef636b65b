// The riprap-at-pier window.
#include "pier/ui/PierRipFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"
#include "platform/ui/KeywordHelp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

// Builds the riprap-at-pier dialog and works out the required D50. Compute passes the units
// choice, the velocity text, the nose-shape text and the specific-gravity text to
// pier::ComputePierRiprap and shows whatever text it returns. Close only hides the dialog, so the
// object and the values typed into it remain for the next showing.
TPierRipForm *PierRipForm = nullptr;

TPierRipForm::TPierRipForm(QWidget *parent) : QDialog(parent) {
    setObjectName("PierRipForm");
    setWindowTitle("Design Riprap at Pier");

    // makeUnitOption sets RadioButton1 and RadioButton2 through its arguments, so neither button
    // can be used before this call.
    GroupBox6 = scourui::makeUnitOption(this, RadioButton1, RadioButton2);
    RadioButton1->setStatusTip("Choose input and output units used");

    Label1 = makeLabel(this, "Label1", "Flow velocity at pier (fps/mps):");
    VEd = makeEdit(this, "VEd", "HTML/H2229.html");
    Label2 = makeLabel(this, "Label2", "Pier nose shape:");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    scourui::makeEditableList(ComboBox1);
    // The shape is sent to the computation as text, not as an index, so a shape typed into the
    // editable box is passed on unchanged; index 0 makes Round-nose the starting choice.
    ComboBox1->addItems({"Round-nose", "Rectangular"});
    ComboBox1->setCurrentIndex(0);
    Label3 = makeLabel(this, "Label3", "Specific gravity of riprap rock:");
    SsEd = makeEdit(this, "SsEd", "HTML/H4300.html");
    SsEd->setText("2.65");
    scourui::markUnitless(SsEd);
    Label4 = makeLabel(this, "Label4", "Required D50 (ft/m):");
    RipDEd = makeResultBox(this, "RipDEd", true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox6);
    layout->addLayout(
        scourui::makeRows({{Label1, VEd}, {Label2, ComboBox1}, {Label3, SsEd}, {Label4, RipDEd}}));
    layout->addLayout(makeCalcButtons(this, "&Compute", "Close"));
}

void TPierRipForm::Button1Click() {
    // The units code is 1 when RadioButton1 is checked and 2 in every other case, including when
    // neither button is checked.
    const int units = RadioButton1->isChecked() ? 1 : 2;
    // Every input goes to the core as raw text, and the returned text replaces the previous
    // result.
    RipDEd->setText(
        q(pier::ComputePierRiprap(units, s(VEd->text()), s(ComboBox1->currentText()), s(SsEd->text()))));
}

void TPierRipForm::Button2Click() {
    hide();
}

void TPierRipForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4602.html");
}
