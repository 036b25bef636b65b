// The channel-movement window: its labelled edits in screen order and its handlers, which hand
// the texts to the movement computation, import and report.
#include "abutment/ui/AbutMoveFormU.h"

#include "abutment/AbutMove.h"
#include "drawing/ui/OutputU.h"
#include "engineering/ScourLibU.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/ReportEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace scourui;

// The single channel-movement window, null until ShowAbutMovementForm hands this pointer to
// platform::globalWindow to be shown.
TAbutMovementForm *AbutMovementForm = nullptr;

namespace {

// The read-only result edits that clearResults empties; each name must be an edit of the
// constructor's table, because clearResults looks them up in m_edits by name.
const char *const ResultEdits[] = {"y2aEd", "ysaEd", "ysaaEd", "AbscELEd"};

} // namespace

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4610.html";

// The edits are built from a table rather than placed one by one, so the table's order is the
// screen order and the key each handler reads the edit's text by.
TAbutMovementForm::TAbutMovementForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName("AbutMovementForm");
    setWindowTitle("Abutment scour with future channel movement");

    // Screen order: a label with its edit, or a heading label alone (edit nullptr).
    const struct {
        const char *label, *edit;
        bool readOnly;
    } rows[] = {
        {"Label20", "ProjectEd", false}, {"Label2", "SFEd", false},       {"Label1", nullptr, false},
        {"Label3", "y0Ed", false},       {"Label4", "y2Ed", false},       {"Label5", "WSEd", false},
        {"Label18", "K2Ed", false},      {"Label36", "DegradeEd", false}, {"Label6", nullptr, false},
        {"Label7", "KvEd", false},       {"Label8", "KfEd", false},       {"Label9", "KpEd", false},
        {"Label11", "KtEd", false},      {"Label10", "KeEd", false},      {"Label12", "CFEd", false},
        {"Label13", nullptr, false},     {"Label14", "y2aEd", true},      {"Label15", "ysaEd", true},
        {"Label16", "ysaaEd", true},     {"Label17", "AbscELEd", true},
    };
    // A label name with no caption in movementCaptions makes at() throw std::out_of_range while
    // the window is being built.
    const auto &captions = scour::movementCaptions();
    auto *grid = new QGridLayout;
    int r = 0;
    for (const auto &row : rows) {
        auto *l = new QLabel(q(captions.at(row.label)), this);
        l->setObjectName(row.label);
        m_labels[row.label] = l;
        // A heading row gets no edit: its bold label spans both grid columns and takes a row of
        // its own.
        if (!row.edit) {
            QFont bold = l->font();
            bold.setBold(true);
            l->setFont(bold);
            grid->addWidget(l, r++, 0, 1, 2);
            continue;
        }
        auto *e = new QLineEdit(this);
        e->setObjectName(row.edit);
        e->setReadOnly(row.readOnly);
        // The project name gets a wider edit than the numeric inputs.
        e->setMinimumWidth(std::string(row.edit) == "ProjectEd" ? 220 : 100);
        m_edits[row.edit] = e;
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r++, 1);
    }

    GroupBox6 = makeUnitOption(this, RadioButton1, RadioButton2);

    Button1 = makeButton(this, "Button1", "Compute");
    makeDefaultButton(Button1);
    Button2 = makeButton(this, "Button2", "Cancel");
    Button3 = makeButton(this, "Button3", "Import Data From Recent KORVANE Run");
    PrintBtn = makeButton(this, "PrintBtn", "Print");
    // Print starts disabled because there are no results yet; Compute enables it and clearResults
    // disables it again.
    PrintBtn->setEnabled(false);
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Button3);
    layout->addLayout(grid);
    layout->addWidget(GroupBox6);
    layout->addLayout(makeButtonRow({Button1, PrintBtn, Button2, BitBtn1}));
    // Changing an input empties the results and disables Print, so a report is not printed with
    // results from older inputs.
    clearResultsOnInputChange(this, [this] { clearResults(); });
    platform::setWindowHelp(this, HelpPage, "inputs");
}

QLineEdit *TAbutMovementForm::Edit(const std::string &Name) const {
    const auto it = m_edits.find(Name);
    return it == m_edits.end() ? nullptr : it->second;
}

QLabel *TAbutMovementForm::Label(const std::string &Name) const {
    const auto it = m_labels.find(Name);
    return it == m_labels.end() ? nullptr : it->second;
}

void TAbutMovementForm::clearResults() {
    for (const char *name : ResultEdits)
        m_edits[name]->clear();
    PrintBtn->setEnabled(false);
}

// Every edit's text is handed over by name, results included. The length factor comes from the
// units option (2 when the second button is checked, else 1), and m_resultUnits keeps those units
// for the report.
void TAbutMovementForm::Button1Click() {
    scour::MovementTexts in;
    for (const auto &[name, edit] : m_edits)
        in[name] = edit->text().toStdString();
    const int units = RadioButton2->isChecked() ? 2 : 1;
    const scour::MovementResults r = scour::computeMovement(in, UnitFactors[uqLength][units]);
    for (const auto &[name, text] : scour::movementResultTexts(r))
        m_edits[name]->setText(q(text));
    m_resultUnits = units;
    PrintBtn->setEnabled(true);
}

void TAbutMovementForm::Button2Click() {
    close();
}

void TAbutMovementForm::Button3Click() {
    // The last run is checked before the user is asked which abutment to import.
    scour::requireValidLastRun();
    const std::string answer =
        platform::dialogs().inputBox("Select Abutment", "Select abutment under consideration (L/R): ", "L");
    const int side = scour::movementSideFromAnswer(answer);
    const scour::MovementImport got = scour::importMovementFromLastRun(side);
    (got.Metric ? RadioButton2 : RadioButton1)->setChecked(true);
    for (const auto &[name, text] : got.Texts)
        m_edits[name]->setText(q(text));
    // The heading above the coefficients names the chosen abutment side, and Print carries it into
    // the report.
    m_labels["Label6"]->setText(q(scour::movementSideHeading(side)));
    // Clearing comes last, after the imported texts are in place, so no results from the earlier
    // inputs remain.
    clearResults();
}

// Edit and label texts share one map; their names do not overlap (edits end in "Ed", labels begin
// with "Label"), so neither kind overwrites the other.
void TAbutMovementForm::PrintBtnClick() {
    scour::MovementTexts texts;
    for (const auto &[name, edit] : m_edits)
        texts[name] = edit->text().toStdString();
    for (const auto &[name, l] : m_labels)
        texts[name] = l->text().toStdString();
    TOutputForm &out = outputForm();
    out.Memo1->setLines(scour::movementReportLines(texts, m_resultUnits));
    platform::showWindow(out);
}

void TAbutMovementForm::BitBtn1Click() {
    // The same page that F1 opens through setWindowHelp.
    platform::showHelpKeyword(HelpPage);
}

void ShowAbutMovementForm() {
    platform::showWindow(platform::globalWindow(AbutMovementForm));
}
