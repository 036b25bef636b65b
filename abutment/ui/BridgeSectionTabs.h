// The bridge section's two grids on tabs, as the abutment window and the upstream-section dialog
// both show them: the ground points on "Stream Section" and the deck on "Deck Data".
#pragma once

class QTabWidget;
class QWidget;

namespace platform {
class StringGrid;
}

namespace scourui {

struct BridgeSectionTabs {
    QTabWidget *Pages = nullptr;
    QWidget *StreamPage = nullptr, *DeckPage = nullptr;
    platform::StringGrid *Ground = nullptr; // number, station, elevation
    platform::StringGrid *Deck = nullptr;   // number, station, high chord, low chord
};

// The tabs, made as children of Parent; the caller lays them out.
BridgeSectionTabs makeBridgeSectionTabs(QWidget *Parent);

} // namespace scourui
