// HEC-RAS import into the section grids and edits of the abutment window's Actual Sections page
// and of the upstream-section dialog: the project file dialog, the station picker and the
// filling of the grids. Nothing is changed until the whole section has been read, so a cancelled
// or failed import leaves the grids and edits as they were.
#pragma once

class QLineEdit;
class QTabWidget;
class QWidget;

namespace platform {
class StringGrid;
}

namespace scourui {

// The grid of a section's points and its bank and n edits.
struct SectionControls {
    platform::StringGrid *Grid = nullptr;
    QLineEdit *LeftBank = nullptr, *RightBank = nullptr, *nL = nullptr, *nC = nullptr, *nR = nullptr;
};

// Lengths come in the project's units option TargetUnits (1 English, 2 metric), or in the HEC-RAS
// model's own units when TargetUnits is 0, with the decimals of those units (scour::lengthDecimals:
// 0.001 m in metric). True when the grids were filled (emptied first); false
// when the file dialog or the picker was cancelled. Reader faults are raised. Cancelled or failed,
// the controls keep what they held. Once the grids are filled, one message tells what the engineer
// must know of what was read: a part that holds several Manning n values (which, over what
// length), a culvert or a multiple opening read as a bridge.
bool importApproachSection(const SectionControls &Section, int TargetUnits);
// The bridge section with its deck (grid columns: number, station, high chord, low chord): the
// downstream deck and the section after the bridge, or with Upstream the upstream deck and the
// section before it. Pages, when given, then shows SectionPage.
// DeliveredUnits, when given, receives the units the grids were filled in.
bool importBridgeSection(const SectionControls &Section, platform::StringGrid *Deck, bool Upstream,
                         int TargetUnits, QTabWidget *Pages, QWidget *SectionPage,
                         int *DeliveredUnits = nullptr);

} // namespace scourui
