// The scour-parameter table dialog: a grid of read-only edits, one row per quantity and one
// column per part (left overbank, channel, right overbank), closed with OK.
#include "abutment/ui/ScourParamForm.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Converts std::string to QString for the Qt setters.
QString q(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

// Heading row 0 spans grid columns 1 to 3, and rows 1 to 6 each hold a caption in column 0 plus
// three read-only edits. The OK button sits at the right beneath the grid.
TScourParamForm::TScourParamForm(QWidget *parent) : QDialog(parent) {
    setObjectName("ScourParamForm");
    setWindowTitle("Scour Parameter table");
    setModal(true);

    auto *grid = new QGridLayout;
    const char *heads[] = {"Left Overbank", "Channel", "Right Overbank"};
    for (int c = 0; c < 3; ++c) {
        // Shifted by one because column 0 holds the row captions.
        grid->addWidget(new QLabel(heads[c], this), 0, c + 1, Qt::AlignHCenter);
        // The three parts share the width evenly, so no column squeezes its values.
        grid->setColumnStretch(c + 1, 1);
        grid->setColumnMinimumWidth(c + 1, 90);
    }

    // Each label field points at a member, so the loop fills Label1 to Label6. ShowParameters
    // rebuilds edit names as prefix plus L, C or R plus "Ed", so a name changed here must change
    // there too.
    struct Row {
        QLabel **label;
        const char *labelName;
        const char *caption;
        const char *edits[3];
    } rows[] = {
        {&Label1, "Label1", "Approach section flow velocity (fps):", {"V1LEd", "V1CEd", "V1REd"}},
        {&Label2, "Label2", "Approach section Froude number:", {"FLEd", "FCEd", "FREd"}},
        {&Label3, "Label3", "Approach section critical shear stress (psf):", {"TcLEd", "TcCEd", "TcREd"}},
        {&Label4, "Label4", "Approach section boundary shear stress (psf):", {"T1LEd", "T1CEd", "T1REd"}},
        {&Label5, "Label5", "Scour type:", {"STLEd", "STCEd", "STREd"}},
        {&Label6, "Label6", "Sediment transport parameter (k2):", {"K1LEd", "K1CEd", "K1REd"}},
    };
    // Starts at 1 because row 0 holds the headings.
    int r = 1;
    for (const Row &row : rows) {
        *row.label = new QLabel(row.caption, this);
        (*row.label)->setObjectName(row.labelName);
        grid->addWidget(*row.label, r, 0);
        for (int c = 0; c < 3; ++c) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(row.edits[c]);
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignRight);
            // Keyed by object name; Edit looks names up here.
            m_edits[row.edits[c]] = edit;
            grid->addWidget(edit, r, c + 1);
        }
        ++r;
    }

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    // Makes Enter close the dialog through OK.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TScourParamForm::BitBtn1Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Returns nullptr for a name the constructor did not create.
QLineEdit *TScourParamForm::Edit(const std::string &Name) const {
    auto it = m_edits.find(Name);
    return it == m_edits.end() ? nullptr : it->second;
}

// Any UnitsOption other than 2 is treated as English (1). Velocity and the two shears are scaled
// by UnitFactors and their captions rewritten with UnitLabels. Froude number and k2 are shown
// unscaled, and Label2, Label5 and Label6 keep their captions.
void TScourParamForm::ShowParameters(const ScourParameterTable &Table, int UnitsOption) {
    const int u = UnitsOption == 2 ? 2 : 1;
    const double velocity = UnitFactors[uqVelocity][u];
    const double shear = UnitFactors[uqShear][u];
    Label1->setText(q("Approach section flow velocity (" + UnitLabels[uqVelocity][u] + "):"));
    Label3->setText(q("Approach section critical shear stress (" + UnitLabels[uqShear][u] + "):"));
    Label4->setText(q("Approach section boundary shear stress (" + UnitLabels[uqShear][u] + "):"));
    // The empty entry 0 keeps the index equal to the table's 1-based part index; for example, i =
    // 2 builds "V1CEd" from Table.Velocity[2].
    const char *parts[] = {"", "L", "C", "R"};
    for (int i = 1; i <= 3; ++i) {
        const std::string p = parts[i];
        Edit("V1" + p + "Ed")->setText(q(FloatToTextTrim(10, 3, Table.Velocity[i] * velocity)));
        Edit("F" + p + "Ed")->setText(q(FloatToTextTrim(10, 4, Table.Froude[i])));
        Edit("Tc" + p + "Ed")->setText(q(FloatToTextTrim(10, 4, Table.CriticalShear[i] * shear)));
        Edit("T1" + p + "Ed")->setText(q(FloatToTextTrim(10, 4, Table.BoundaryShear[i] * shear)));
        // Live parts show ScourTypeNames[1], the others ScourTypeNames[0].
        Edit("ST" + p + "Ed")->setText(q(ScourTypeNames[Table.Live[i] ? 1 : 0]));
        Edit("K1" + p + "Ed")->setText(q(FloatToTextTrim(10, 3, Table.SedimentParameter[i])));
    }
}

// accept closes the dialog, which ends the exec call in ShowScourParameters.
void TScourParamForm::BitBtn1Click() {
    accept();
}

// Created once without a parent and reused afterwards; each ShowParameters call overwrites the
// previous values.
TScourParamForm *ScourParamForm() {
    static TScourParamForm *form = nullptr;
    if (!form)
        form = new TScourParamForm();
    return form;
}
