// The effective-pier-width-with-debris window.
#include "pier/ui/PierDebrisFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"
#include "platform/ui/KeywordHelp.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

// Starts null and is only declared here; whatever opens the window sets it.
TPierDebrisForm *PierDebrisForm = nullptr;

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4614.html";

TPierDebrisForm::TPierDebrisForm(QWidget *parent) : QDialog(parent) {
    setObjectName("PierDebrisForm");
    setWindowTitle("Effective Pier Width with Debris");

    Label1 = makeLabel(this, "Label1", "Width of pier perpendicular to llow (ft/m):");
    aEd = makeEdit(this, "aEd");
    Label2 = makeLabel(this, "Label2", "Height/Thickness  of debris (ft/m):");
    HEd = makeEdit(this, "HEd");
    Label3 = makeLabel(this, "Label3", "Width of debris perpendicular to flow (ft/m):");
    WEd = makeEdit(this, "WEd");
    Label4 = makeLabel(this, "Label4", "Depth of flow at upstream nose of the pier (ft/m):");
    yEd = makeEdit(this, "yEd");

    // The two shape buttons share one group box, so Qt makes them exclusive.
    RadioGroup1 = new QGroupBox("Debris shape ", this);
    RadioGroup1->setObjectName("RadioGroup1");
    RectangularItem = new QRadioButton("Rectangular", RadioGroup1);
    TriangularItem = new QRadioButton("Triangular", RadioGroup1);
    // Rectangular is checked from the start, so a shape is always chosen and Button1 never sees
    // neither button checked.
    RectangularItem->setChecked(true);
    auto *shapes = new QHBoxLayout(RadioGroup1);
    shapes->addWidget(RectangularItem);
    shapes->addWidget(TriangularItem);

    Label5 = makeLabel(this, "Label5", "Effective width of pier when debris is present (ft/m):");
    adEd = makeResultBox(this, "adEd");

    auto *layout = new QVBoxLayout(this);
    // The shape group takes a row of its own with no partner widget; the result row comes last,
    // under the inputs it depends on.
    layout->addLayout(scourui::makeRows({{Label1, aEd},
                                         {Label2, HEd},
                                         {Label3, WEd},
                                         {Label4, yEd},
                                         {RadioGroup1, nullptr},
                                         {Label5, adEd}}));
    layout->addLayout(makeCalcButtons(this, "Compute", "Cancel"));
    platform::setWindowHelp(this, HelpPage);
}

void TPierDebrisForm::Button1Click() {
    // All four sizes go over as raw text through s() and are parsed by ComputeDebrisWidth; the
    // last argument is true for a triangular raft and false for a rectangular one.
    adEd->setText(q(pier::ComputeDebrisWidth(s(aEd->text()), s(HEd->text()), s(WEd->text()), s(yEd->text()),
                                             TriangularItem->isChecked())));
}

// Hides instead of closing, so the typed sizes and the last result stay for the next use.
void TPierDebrisForm::Button2Click() {
    hide();
}

void TPierDebrisForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}
