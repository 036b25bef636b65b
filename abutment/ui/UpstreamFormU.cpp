// The upstream-section dialog.
#include "abutment/ui/UpstreamFormU.h"

#include "abutment/ScourInput.h"
#include "abutment/SectionTools.h"
#include "abutment/ui/BridgeSectionTabs.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/SectionImportU.h"
#include "engineering/ui/InputFormU.h"
#include "platform/Help.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StringGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace scourui;

// Null until ShowUpstreamForm first hands it to platform::globalWindow, which from then on yields
// the one dialog all later calls reuse.
TUpstreamForm *UpstreamForm = nullptr;

namespace {

// The cells of a grid down to its first row with a blank station (the rest is never read).
GridTexts gridTexts(const platform::StringGrid *grid) {
    GridTexts texts;
    for (int r = 0; r < grid->RowCount(); ++r) {
        // Row 0, the heading, is always copied. Copying stops at the first data row whose station
        // (column 1) is blank after trimming. For example, with stations in rows 1–3, a blank row
        // 4 and a filled row 5, the texts hold rows 0–3 only.
        if (r > 0 && grid->Cells(1, r).trimmed().isEmpty())
            break;
        // Every column is copied, column 0's point numbers included, as UTF-8 text.
        for (int c = 0; c < grid->ColCount(); ++c)
            texts.setCell(c, r, grid->CellsUtf8(c, r));
    }
    return texts;
}

} // namespace

// The page of the window's Help button; F1 opens it too.
const char *const HelpPage = "HTML/H4608.html";

// Builds three bands from top to bottom. The first holds the banks, the n values and Import. The
// second is the tabbed ground and deck grids. The third holds the row buttons, the station, the
// three result boxes and the dialog buttons. The results note sits last.
TUpstreamForm::TUpstreamForm(QWidget *parent) : QDialog(parent) {
    setObjectName("UpstreamForm");
    setWindowTitle("Bridge Upstream Section");
    setModal(false);
    resize(560, 600);

    Panel8 = new QFrame(this);
    Panel8->setObjectName("Panel8");
    auto *top = new QGridLayout(Panel8);
    Label58 = makeLabel(Panel8, "Label58", "Bridge Upstream Section");
    top->addWidget(Label58, 0, 0, 1, 6);
    top->addWidget(new QLabel("Left bank Sta.:", Panel8), 1, 0);
    LeftBPtEd = makeEdit(Panel8, "LeftBPtEd");
    top->addWidget(LeftBPtEd, 1, 1);
    // Labels of the later columns sit right against their edits.
    top->addWidget(new QLabel("Right bank Sta.:", Panel8), 1, 2, Qt::AlignRight);
    RightBPtEd = makeEdit(Panel8, "RightBPtEd");
    top->addWidget(RightBPtEd, 1, 3);
    Button4 = makeButton(Panel8, "Button4", "Import HecRas");
    top->addWidget(Button4, 1, 4);
    top->addWidget(new QLabel("Manning n Left:", Panel8), 2, 0);
    nLBEd = makeEdit(Panel8, "nLBEd");
    top->addWidget(nLBEd, 2, 1);
    top->addWidget(new QLabel("Channel:", Panel8), 2, 2, Qt::AlignRight);
    nCBEd = makeEdit(Panel8, "nCBEd");
    top->addWidget(nCBEd, 2, 3);
    top->addWidget(new QLabel("Right:", Panel8), 2, 4, Qt::AlignRight);
    nRBEd = makeEdit(Panel8, "nRBEd");
    top->addWidget(nRBEd, 2, 5);

    // The ground grid lives on StreamPage (TabSheet9). The row buttons and the import both compare
    // against this page to tell which grid is meant.
    const BridgeSectionTabs tabs = makeBridgeSectionTabs(this);
    PageControl2 = tabs.Pages;
    TabSheet9 = tabs.StreamPage;
    TabSheet10 = tabs.DeckPage;
    StringGrid3 = tabs.Ground;
    StringGrid4 = tabs.Deck;

    Panel10 = new QFrame(this);
    Panel10->setObjectName("Panel10");
    auto *bottom = new QGridLayout(Panel10);
    Button7 = makeButton(Panel10, "Button7", "Insert Row");
    Button8 = makeButton(Panel10, "Button8", "Delete Row");
    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(Button7);
    rowButtons->addWidget(Button8);
    rowButtons->addStretch();
    bottom->addLayout(rowButtons, 0, 0, 1, 4);
    bottom->addWidget(new QLabel("Station:", Panel10), 1, 0);
    StaEd = makeEdit(Panel10, "StaEd");
    bottom->addWidget(StaEd, 1, 1);
    bottom->addWidget(new QLabel("Ground EL:", Panel10), 1, 2, Qt::AlignRight);
    GELEd = makeResultBox(Panel10, "GELEd");
    bottom->addWidget(GELEd, 1, 3);
    bottom->addWidget(new QLabel("Hi CHD EL:", Panel10), 2, 0);
    HELEd = makeResultBox(Panel10, "HELEd");
    bottom->addWidget(HELEd, 2, 1);
    bottom->addWidget(new QLabel("Low CHD EL:", Panel10), 2, 2, Qt::AlignRight);
    LELEd = makeResultBox(Panel10, "LELEd");
    bottom->addWidget(LELEd, 2, 3);
    Button2 = makeButton(Panel10, "Button2", "Compute");
    // As the default button, Compute is what Enter presses in the dialog.
    Button2->setDefault(true);
    Button1 = makeButton(Panel10, "Button1", "Cancel");
    BitBtn1 = makeButton(Panel10, "BitBtn1", "Help");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addWidget(BitBtn1);
    bottom->addLayout(buttons, 3, 0, 1, 4);

    // The three read-only boxes are the ones ComputedResults empties on clear() and marks after
    // computed().
    Results = new ComputedResults(this, {GELEd, HELEd, LELEd});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel8);
    layout->addWidget(PageControl2, 1);
    layout->addWidget(Panel10);
    layout->addWidget(Results->Note);

    connect(Button4, &QPushButton::clicked, this, &TUpstreamForm::Button4Click);
    connect(Button7, &QPushButton::clicked, this, &TUpstreamForm::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TUpstreamForm::Button8Click);
    connect(Button2, &QPushButton::clicked, this, &TUpstreamForm::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TUpstreamForm::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TUpstreamForm::BitBtn1Click);
    // A station edit or a cell edit in either grid clears the elevations, so the boxes never show
    // values for inputs that have since changed.
    connect(StaEd, &QLineEdit::textChanged, this, &TUpstreamForm::ClearResults);
    for (platform::StringGrid *g : {StringGrid3, StringGrid4})
        connect(g, &platform::StringGrid::cellEdited, this, &TUpstreamForm::ClearResults);
    // Runs only after the grids exist, since it writes their headings and point numbers.
    FormCreate();
    platform::setWindowHelp(this, HelpPage);
}

void TUpstreamForm::FormCreate() {
    // Writes the titles across row 0 and numbers column 0 of rows 1 to RowCount()-1.
    auto head = [](platform::StringGrid *g, std::initializer_list<const char *> titles) {
        int c = 0;
        for (const char *t : titles)
            g->SetCells(c++, 0, t);
        for (int r = 1; r < g->RowCount(); ++r)
            g->SetCells(0, r, std::to_string(r));
    };
    head(StringGrid3, {"Point#", "Station", "Elevation"});
    head(StringGrid4, {"Point#", "Station", "Hi EL", "Low EL"});
    PageControl2->setCurrentIndex(0);
}

void TUpstreamForm::ClearResults() {
    Results->clear();
}

void TUpstreamForm::FollowOpenerUnits() {
    // QPointer gives null once the opener is gone; TargetUnits then keeps its last value (0 when
    // opened from the launcher). RadioButton12 checked means metric (2), otherwise English (1).
    if (const TScourMainForm *opener = Opener.data())
        TargetUnits = opener->RadioButton12->isChecked() ? 2 : 1;
}

void TUpstreamForm::Button4Click() {
    // Results are cleared before the file dialog, so even a cancelled import leaves the boxes
    // empty.
    ClearResults();
    FollowOpenerUnits();
    // Upstream is true, so the upstream deck and the section before the bridge are read. GridUnits
    // receives the units the grids were filled in, and the ground page is brought forward. Reader
    // faults propagate from here.
    importBridgeSection({StringGrid3, LeftBPtEd, RightBPtEd, nLBEd, nCBEd, nRBEd}, StringGrid4, true,
                        TargetUnits, PageControl2, TabSheet9, &GridUnits);
}

void TUpstreamForm::Button7Click() {
    ClearResults();
    // Acts on the ground grid when its page is shown, otherwise on the deck grid.
    InsertGridRow(PageControl2->currentWidget() == TabSheet9 ? StringGrid3 : StringGrid4, true);
}

void TUpstreamForm::Button8Click() {
    ClearResults();
    DeleteGridRow(PageControl2->currentWidget() == TabSheet9 ? StringGrid3 : StringGrid4, true);
}

void TUpstreamForm::Button2Click() {
    ClearResults();
    FollowOpenerUnits();
    // The units come from the opener's choice when there is one, else from the last import. For
    // example, opened from the launcher (TargetUnits 0) after importing a metric model, GridUnits
    // is 2, so the results use metric decimals. With no import yet, the value is 0.
    const std::array<std::string, 3> t =
        scour::upstreamSectionTexts(s(StaEd->text()), gridTexts(StringGrid3), gridTexts(StringGrid4),
                                    TargetUnits != 0 ? TargetUnits : GridUnits);
    GELEd->setText(q(t[0]));
    HELEd->setText(q(t[1]));
    LELEd->setText(q(t[2]));
    // Called only after all three boxes hold their new texts.
    Results->computed();
}

void TUpstreamForm::Button1Click() {
    // Hidden, not destroyed: the grids and edits keep their contents for the next showing.
    hide();
}

void TUpstreamForm::BitBtn1Click() {
    platform::showHelpKeyword(HelpPage);
}

// Each call resets TargetUnits and Opener, so reopening from another window or from the launcher
// switches the units imports deliver.
void ShowUpstreamForm(int TargetUnits, TScourMainForm *Opener) {
    TUpstreamForm &form = platform::globalWindow(UpstreamForm);
    form.TargetUnits = TargetUnits;
    form.Opener = Opener;
    // With an opener, its toolInputsChanged signal for ToolSource(0) clears the results. From the
    // launcher, nothing outside the dialog does.
    if (Opener)
        form.Results->follow(Opener, &TScourMainForm::toolInputsChanged, Opener->ToolSource(0));
    else
        form.Results->followNone();
    platform::showWindow(form);
}
