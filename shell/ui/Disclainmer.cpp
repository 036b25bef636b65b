// The disclaimer window.
#include "shell/ui/Disclainmer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Starts null; the launcher's Disclaimer button passes it to platform::globalWindow.
TDisclaimerForm *DisclaimerForm = nullptr;

namespace {
const char *const kDisclaimer =
    "DISCLAIMER\n\n"
    "The material presented in the KORVANE program has been carefully researched. No warranty, "
    "expressed or implied, is made concerning the program or the accompanying Dorvelle Manual for "
    "Hydrologic and Hydraulic Design, and the act of their distribution shall not make the agency or any "
    "contributor responsible for any omissions, errors or misrepresentations that may be contained in "
    "them or result from their use.";
}

// Unlike the about box it has no fixed size constraint, so it can be resized and the memo takes
// the extra room.
TDisclaimerForm::TDisclaimerForm(QWidget *parent) : QDialog(parent) {
    setObjectName("DisclaimerForm");
    setWindowTitle("Disclaimer");

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kDisclaimer);
    // The minimum size with no horizontal scroll bar makes the text wrap.
    Memo1->setMinimumSize(440, 220);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
}

void TDisclaimerForm::BitBtn1Click() {
    // Only hides, so the object stays for the next showing through DisclaimerForm.
    hide();
}
