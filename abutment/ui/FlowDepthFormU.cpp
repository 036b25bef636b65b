// The flow-geometry dialog.
#include "abutment/ui/FlowDepthFormU.h"

#include "abutment/ScourData.h"
#include "abutment/SectionTools.h"
#include "abutment/ui/ScourMain.h"
#include "engineering/StringU.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace scourui;

// The one dialog: null until ShowFlowDepthForm first creates it through platform::globalWindow,
// then reused on every later opening.
TFlowDepthForm *FlowDepthForm = nullptr;

// Defined once here behind the header's extern declarations, so any file that includes the header
// uses these same texts.
const char *const UnitsChangedText =
    "The project's units were changed after these results were computed: compute them again";
const char *const SectionChangedText =
    "The section was changed after these results were computed: compute them again";

TFlowDepthForm::TFlowDepthForm(QWidget *parent) : QDialog(parent) {
    setObjectName("FlowDepthForm");
    setWindowTitle("Flow Geometry");
    setModal(false);

    Label1 = makeLabel(this, "Label1", "Water surface elevation (ft/m):");
    WSEd = makeEdit(this, "WSEd");
    Label3 = makeLabel(this, "Label3", "Left Overbank");
    Label4 = makeLabel(this, "Label4", "Channel");
    Label5 = makeLabel(this, "Label5", "Right Overbank");
    Label2 = makeLabel(this, "Label2", "Top flow width (ft/m)");
    FWLEd = makeResultBox(this, "FWLEd");
    FWCEd = makeResultBox(this, "FWCEd");
    FWREd = makeResultBox(this, "FWREd");
    Label6 = makeLabel(this, "Label6", "Average flow depth (ft/m):");
    FDLEd = makeResultBox(this, "FDLEd");
    FDCEd = makeResultBox(this, "FDCEd");
    FDREd = makeResultBox(this, "FDREd");
    Label7 = makeLabel(this, "Label7", "Low chord elevation (ft/m);");
    ChordLEd = makeResultBox(this, "ChordLEd");
    ChordCed = makeResultBox(this, "ChordCed");
    ChordREd = makeResultBox(this, "ChordREd");
    Button1 = makeButton(this, "Button1", "Compute");
    // Compute is the default button, so Enter in the water-level box runs it.
    Button1->setDefault(true);
    Button2 = makeButton(this, "Button2", "Cancel");
    Button3 = makeButton(this, "Button3", "Use as Input");
    connect(Button1, &QPushButton::clicked, this, &TFlowDepthForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFlowDepthForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFlowDepthForm::Button3Click);
    // Results owns the nine result boxes, so clear, computed and handedOver act on all of them at
    // once. The water-level box is an input and is not among them.
    Results =
        new ComputedResults(this, {FWLEd, FWCEd, FWREd, FDLEd, FDCEd, FDREd, ChordLEd, ChordCed, ChordREd});
    // Any edit of the water level empties the results, so "Use as Input" cannot hand over widths
    // and depths that were computed for another level.
    connect(WSEd, &QLineEdit::textChanged, this, &TFlowDepthForm::ClearResults);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(WSEd, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->addWidget(Label5, 1, 3);
    // Rows 2 to 4 of the grid hold a caption in column 0, then the left, channel and right boxes
    // under the headings placed in row 1, columns 1 to 3.
    const std::array<std::array<QWidget *, 4>, 3> rows = {{{Label2, FWLEd, FWCEd, FWREd},
                                                           {Label6, FDLEd, FDCEd, FDREd},
                                                           {Label7, ChordLEd, ChordCed, ChordREd}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(rows[static_cast<size_t>(r)][static_cast<size_t>(c)], r + 2, c);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(makeButtonRow({Button1, Button2, Button3}, true));
    layout->addWidget(Results->Note);
    // At construction Mode is still its default of 1, so the chord row starts hidden until a
    // bridge opening sets Mode 2.
    Setup();
}

void TFlowDepthForm::Setup() {
    // Mode 2 shows waterway areas in the second row and shows the low-chord row. Any other mode
    // shows average depths and hides the chords.
    const bool bridge = Mode == 2;
    Label6->setText(bridge ? "Waterway area (sf/sm):" : "Average flow depth (ft/m):");
    for (QWidget *w : {static_cast<QWidget *>(Label7), static_cast<QWidget *>(ChordLEd),
                       static_cast<QWidget *>(ChordCed), static_cast<QWidget *>(ChordREd)})
        w->setVisible(bridge);
}

void TFlowDepthForm::ClearResults() {
    Results->clear();
}

void TFlowDepthForm::Button1Click() {
    // Cleared first: in Mode 1 the chord boxes are not written below, so without this they would
    // keep the values of an earlier bridge computation.
    ClearResults();
    // The section as the opener shows it now: it may have been edited, or another window's
    // section read, since the dialog opened.
    TScourMainForm *opener = Opener.data();
    // If the opener has been deleted, the QPointer is null. The section last read is then used,
    // with the units remembered from before.
    if (opener) {
        opener->ReadSectionForTools(Mode);
        // The units are taken after the read, so the typed level and the results follow the
        // opener's unit choice as it is now.
        UnitsOption = Scour().UnitsOption;
    }
    const scour::FlowGeometryTexts t =
        scour::flowGeometryTexts(Mode, s(WSEd->text()), UnitsOption, opener && opener->IsCulvert());
    // Index 0 is unused, so that i matches the 1 left, 2 channel, 3 right indexing of the texts'
    // arrays.
    QLineEdit *widths[4] = {nullptr, FWLEd, FWCEd, FWREd};
    QLineEdit *values[4] = {nullptr, FDLEd, FDCEd, FDREd};
    QLineEdit *chords[4] = {nullptr, ChordLEd, ChordCed, ChordREd};
    for (int i = 1; i <= 3; ++i) {
        widths[i]->setText(q(t.Width[static_cast<size_t>(i)]));
        values[i]->setText(q(t.Value[static_cast<size_t>(i)]));
        // Chords are written only in the bridge mode; in Mode 1 the hidden chord boxes stay empty
        // after the ClearResults above.
        if (Mode == 2)
            chords[i]->setText(q(t.Chord[static_cast<size_t>(i)]));
    }
    // Marks the results as computed for the opener's section as it is now; "Use as Input" depends
    // on this mark.
    Results->computed();
}

void TFlowDepthForm::Button2Click() {
    // Only hides the dialog: the single instance keeps its texts and its Opener for the next
    // ShowFlowDepthForm.
    hide();
}

void TFlowDepthForm::Button3Click() {
    // The hand-over is checked before the opener is touched at all. The header limits it to
    // results computed for the opener as it is now.
    Results->checkHandOver();
    TScourMainForm *target = Opener.data();
    // Each box's text goes over unchanged, exactly as typed or as shown.
    const auto t = [](const QLineEdit *e) { return s(e->text()); };
    // Mode 1 fills the approach page's water level, top widths and depths. The second list names
    // the captions of the target rows in the same order: water level, width, depth.
    if (Mode == 1)
        Results->handedOver(target->TakeToolResults({{"WSELAEd", t(WSEd)},
                                                     {"WLEd", t(FWLEd)},
                                                     {"WCEd", t(FWCEd)},
                                                     {"WREd", t(FWREd)},
                                                     {"d1LEd", t(FDLEd)},
                                                     {"d1CEd", t(FDCEd)},
                                                     {"d1REd", t(FDREd)}},
                                                    {"Label9", "Label6", "Label7"}));
    else
        Results->handedOver(target->TakeToolResults({{"WSELEd", t(WSEd)},
                                                     {"WBLEd", t(FWLEd)},
                                                     {"WBCEd", t(FWCEd)},
                                                     {"WBREd", t(FWREd)},
                                                     {"ALEd", t(FDLEd)},
                                                     {"AcEd", t(FDCEd)},
                                                     {"ArEd", t(FDREd)},
                                                     {"HdLEd", t(ChordLEd)},
                                                     {"HdCEd", t(ChordCed)},
                                                     {"HdREd", t(ChordREd)}},
                                                    {"Label30", "Label23", "Label44", "Label45"}));
}

// The opener's toolInputsChanged is emitted on each input edit and on each load or clear of a
// project (see ScourMain.cpp). Following it below makes the results go as soon as the section they
// came from changes.
void ShowFlowDepthForm(TScourMainForm *Opener, int Mode) {
    TFlowDepthForm &form = platform::globalWindow(FlowDepthForm);
    // Mode is set before Setup, so the captions and the chord row fit this opening.
    form.Mode = Mode;
    // The units are taken now for the level typed before the first Compute; each Compute takes
    // them again.
    form.UnitsOption = Scour().UnitsOption;
    // The opener is replaced on each opening, so a later Compute reads this window's section and
    // not that of a window that opened the dialog earlier.
    form.Opener = Opener;
    form.Setup();
    // ToolSource(Mode) is chosen for this opening's mode, so the bridge and approach openings tie
    // the results to their own source.
    form.Results->follow(Opener, &TScourMainForm::toolInputsChanged, Opener->ToolSource(Mode));
    platform::showWindow(form);
}
