// The hyperbolic-tangent calculator window.
#include "pier/ui/HyperTanFormU.h"

#include "pier/PierUtilities.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Help.h"
#include "platform/ui/KeywordHelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pierui;

// Starts null and is only declared here; whatever opens the calculator sets it.
THyperTanForm *HyperTanForm = nullptr;

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4616.html";

THyperTanForm::THyperTanForm(QWidget *parent) : QDialog(parent) {
    setObjectName("HyperTanForm");
    setWindowTitle("Hyperbolic Tangent Calculator");

    Label1 = makeLabel(this, "Label1", "X:");
    XEd = makeEdit(this, "XEd");
    Label2 = makeLabel(this, "Label2", "tanh(X):");
    YEd = makeResultBox(this, "YEd");

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scourui::makeRows({{Label1, XEd}, {Label2, YEd}}));
    layout->addLayout(makeCalcButtons(this, "Calculate", "Cancel"));
    platform::setWindowHelp(this, HelpPage);
}

void THyperTanForm::Button1Click() {
    // The X text goes through s() as a std::string, and ComputeHyperTan's result comes back
    // through q() into the result box; parsing the text, blank or not, is left to ComputeHyperTan.
    YEd->setText(q(pier::ComputeHyperTan(s(XEd->text()))));
}

// Hides instead of closing, so X and the last result are still there when the window is shown
// again.
void THyperTanForm::Button2Click() {
    hide();
}

void THyperTanForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}
