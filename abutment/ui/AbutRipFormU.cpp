// The riprap window: its controls in three columns (left overbank, channel, right overbank) and
// its handlers, which hand the control texts to the riprap computation and import.
#include "abutment/ui/AbutRipFormU.h"

#include "abutment/AbutRip.h"
#include "engineering/ui/InputFormU.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace scourui;

// Starts null. ShowAbutRipForm hands this pointer to platform::globalWindow and works on the
// window that call returns.
TAbutRipForm *AbutRipForm = nullptr;

namespace {

// Makes one abutment-type picker. Both pickers start on "Vertical". Compute and import use the
// item texts, not the indexes: Button1Click passes currentText under the picker's name, and
// Button3Click chooses by text through setChoiceText.
QComboBox *typeCombo(QWidget *parent, const char *name) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    makePickList(c);
    c->addItems({"Vertical", "Spill-through"});
    c->setCurrentIndex(0); // "Vertical"
    return c;
}

} // namespace

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4600.html";

// Builds four blocks, top to bottom: the depths and types, the two optional group boxes, and the
// rock and result rows. Each edit is registered in m_edits under its object name. That name is the
// key Compute sends to the riprap computation and the key the import and the results come back
// under. The read-only edits are the results.
TAbutRipForm::TAbutRipForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName("AbutRipForm");
    setWindowTitle("Abutment Riprap Design");

    // One row of edits in the columns given (1 left, 2 channel, 3 right).
    const auto editRow = [this](QGridLayout *grid, int row, QWidget *owner, QLabel *caption,
                                std::initializer_list<std::pair<int, const char *>> edits,
                                bool readOnly = false) {
        // The caption goes in column 0. A column left out of the list stays empty; the setback
        // row, for example, has no channel edit.
        grid->addWidget(caption, row, 0);
        for (auto [column, name] : edits) {
            auto *e = new QLineEdit(owner);
            e->setObjectName(name);
            e->setReadOnly(readOnly);
            // The map is keyed by name, so a second edit with the same name would replace the
            // first one's entry.
            m_edits[name] = e;
            grid->addWidget(e, row, column);
        }
    };
    // Each grid gets its own row-0 headings. Column 0 takes the spare width, while the three value
    // columns keep at least 110 pixels each.
    const auto headings = [this](QGridLayout *grid) {
        grid->addWidget(new QLabel("Left Overbank", this), 0, 1, Qt::AlignHCenter);
        grid->addWidget(new QLabel("Channel", this), 0, 2, Qt::AlignHCenter);
        grid->addWidget(new QLabel("Right Overbank", this), 0, 3, Qt::AlignHCenter);
        for (int c = 1; c <= 3; ++c)
            grid->setColumnMinimumWidth(c, 110);
        grid->setColumnStretch(0, 1);
    };

    auto *top = new QGridLayout;
    headings(top);
    editRow(top, 1, this, makeLabel(this, "Label20", "Average flow depth D/S face of bridge (ft/m):"),
            {{1, "d0DSLEd"}, {2, "d0DSCEd"}, {3, "d0DSREd"}});
    top->addWidget(makeLabel(this, "Label28", "Abutment type:"), 2, 0);
    ComboBox4 = typeCombo(this, "ComboBox4");
    ComboBox5 = typeCombo(this, "ComboBox5");
    top->addWidget(ComboBox4, 2, 1);
    top->addWidget(ComboBox5, 2, 3);

    // Discharges, widths and setbacks from which the computation derives the velocity itself.
    GroupBox1 = new QGroupBox("Optional Input and program determine the characteristic flow velocity", this);
    GroupBox1->setObjectName("GroupBox1");
    auto *g1 = new QGridLayout(GroupBox1);
    headings(g1);
    editRow(g1, 1, GroupBox1, makeLabel(GroupBox1, "Label4", "HEC-RAS discharge under bridge (cfs/cms):"),
            {{1, "QLEd"}, {2, "QCEd"}, {3, "QREd"}});
    editRow(g1, 2, GroupBox1, makeLabel(GroupBox1, "Label29", "Override discharge under bridge (cfs/cms):"),
            {{1, "QOLEd"}, {2, "QoCEd"}, {3, "QoREd"}});
    editRow(g1, 3, GroupBox1,
            makeLabel(GroupBox1, "Label23", "Top flow width under the bridge,  normal to flow (ft/m):"),
            {{1, "WBLEd"}, {2, "WBCEd"}, {3, "WBREd"}});
    g1->addWidget(makeLabel(GroupBox1, "Label38", "(normally at downstream end of the bridge)"), 4, 0);
    editRow(g1, 5, GroupBox1,
            makeLabel(GroupBox1, "Label15", "Abutment setback from edge of channel (ft/m):"),
            {{1, "SetbackLEd"}, {3, "SetbackREd"}});
    g1->addWidget(makeLabel(GroupBox1, "Label36", "(negative if projected into the channel)"), 6, 0);

    // The velocity typed directly, for the left and right overbanks only.
    GroupBox2 = new QGroupBox("Alternate Input characetristic flow velocity", this);
    GroupBox2->setObjectName("GroupBox2");
    auto *g2 = new QGridLayout(GroupBox2);
    headings(g2);
    editRow(g2, 1, GroupBox2,
            makeLabel(GroupBox2, "Label2", "Characteristic average flow velocity (fps/mps):"),
            {{1, "VLEd"}, {3, "VREd"}});

    auto *bottom = new QGridLayout;
    headings(bottom);
    editRow(bottom, 1, this, makeLabel(this, "Label3", "Specific gravity of the riprap rock:"),
            {{1, "SsEd"}});
    // These three rows are passed true, so they are read-only. ClearResults recognises results
    // only by being read-only.
    editRow(bottom, 2, this, makeLabel(this, "Label9", "Adjusted flow depth (ft/m):"),
            {{1, "DLEd"}, {3, "DREd"}}, true);
    editRow(bottom, 3, this, makeLabel(this, "Label8", "Froude Number:"), {{1, "FrLEd"}, {3, "FrREd"}}, true);
    editRow(bottom, 4, this, makeLabel(this, "Label1", "Required Riprap D50 (ft/m):"),
            {{1, "LRipDEd"}, {3, "RRipDed"}}, true);
    // Default rock specific gravity. New restores the same value after it clears the inputs.
    m_edits["SsEd"]->setText("2.65");
    markUnitless(m_edits["SsEd"]);

    // RadioButton2 is the metric option; Compute and import both read or set it that way.
    GroupBox6 = makeUnitOption(this, RadioButton1, RadioButton2);

    Button1 = makeButton(this, "Button1", "&Compute");
    makeDefaultButton(Button1);
    Button2 = makeButton(this, "Button2", "Close");
    Button3 = makeButton(this, "Button3", "Import...");
    Button4 = makeButton(this, "Button4", "New");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(GroupBox6);
    buttons->addStretch();
    // The row shows the buttons in this order, which is not the order they were created in.
    for (QPushButton *b : {Button1, Button3, Button4, Button2, BitBtn1})
        buttons->addWidget(b);

    // Only the input edits clear the results when their text changes. Writing a result into a
    // read-only edit therefore never triggers a clear.
    for (const auto &[name, edit] : m_edits)
        if (!edit->isReadOnly())
            connect(edit, &QLineEdit::textChanged, this, [this] { ClearResults(); });
    for (QComboBox *c : {ComboBox4, ComboBox5})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ClearResults(); });
    // With two options, a switch either way changes RadioButton1's state, so this one connection
    // catches any change of units.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { ClearResults(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, "Label33", "Bridge Section Looking Downstream"), 0, Qt::AlignHCenter);
    layout->addLayout(top);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(bottom);
    layout->addLayout(buttons);
    platform::setWindowHelp(this, HelpPage, "inputs");
}

// Looks the name up among the registered edits only. Combo boxes and labels are not in the map.
QLineEdit *TAbutRipForm::Edit(const std::string &Name) const {
    const auto it = m_edits.find(Name);
    return it == m_edits.end() ? nullptr : it->second;
}

// Returns at once while Compute writes its results. Otherwise a returned value landing in an input
// edit would fire textChanged and wipe the results just written.
void TAbutRipForm::ClearResults() {
    if (m_showingResults)
        return;
    for (const auto &[name, edit] : m_edits)
        if (edit->isReadOnly())
            edit->clear();
}

// Old results are emptied first, so a result the computation does not return stays blank rather
// than keeping a value from earlier inputs.
void TAbutRipForm::Button1Click() {
    ClearResults();
    scour::RiprapTexts in;
    // Every edit goes in, the now-empty results included, followed by both picker texts under
    // their control names and the unit choice.
    for (const auto &[name, edit] : m_edits)
        in.setText(name, edit->text().toStdString());
    in.setText("ComboBox4", ComboBox4->currentText().toStdString());
    in.setText("ComboBox5", ComboBox5->currentText().toStdString());
    in.Metric = RadioButton2->isChecked();
    // The output maps control names to texts. Each name is looked up with Edit and written in
    // turn.
    const std::map<std::string, std::string> out = scour::computeRiprap(in);
    m_showingResults = true;
    for (const auto &[name, text] : out)
        Edit(name)->setText(q(text));
    m_showingResults = false;
}

void TAbutRipForm::Button2Click() {
    close();
}

void TAbutRipForm::Button3Click() {
    // name holds the starting folder. After a confirmed dialog it holds the chosen path, which is
    // read next.
    std::string name = platform::programFolder();
    if (!platform::dialogs().openFileDialog("Open", ImportFilter, name))
        return;
    // ImportAbutment decides which kind of project file the inputs are taken from.
    const scour::RiprapTexts got =
        scour::importRiprapProject(platform::readFileChecked(name, "ABUTSCOUR", "Not a ABUTMENT/CULVERT SCOUR file"),
                                   ImportAbutment != 0, name);
    // Picker names are set by text and all other names go to edits. Each change clears any shown
    // results through the textChanged connections.
    for (const auto &[control, text] : got.Texts) {
        if (control == "ComboBox4")
            setChoiceText(ComboBox4, q(text));
        else if (control == "ComboBox5")
            setChoiceText(ComboBox5, q(text));
        else
            Edit(control)->setText(q(text));
    }
    (got.Metric ? RadioButton2 : RadioButton1)->setChecked(true);
}

// Clears the inputs, then puts back the default specific gravity, which the clear would otherwise
// leave empty.
void TAbutRipForm::Button4Click() {
    ClearInputs(this, false, true);
    m_edits["SsEd"]->setText("2.65");
}

void TAbutRipForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}

// The compare uses the old ImportAbutment, so it must run before the field is overwritten. For
// example, a window last opened for abutments (1) and now opened with Abutment false gives 1 != 0,
// so its results are cleared. Reopening for the same kind keeps them.
void ShowAbutRipForm(bool Abutment, const std::string &Filter) {
    TAbutRipForm &form = platform::globalWindow(AbutRipForm);
    if ((form.ImportAbutment != 0) != Abutment)
        form.ClearResults();
    form.setWindowTitle(Abutment ? "Abutment Riprap Design" : "Culvert Riprap Design");
    form.ImportAbutment = Abutment ? 1 : 0;
    form.ImportFilter = Filter;
    platform::showWindow(form);
}
