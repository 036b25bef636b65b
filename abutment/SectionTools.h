// The computations behind the Actual Sections page's tools and the section dialogs: reading the
// section grids into the module data, the average flow depths of the approach section and the
// waterway areas of the bridge section at a water level, ground and chord elevations at a
// station, the upstream-section dialog's elevations, and the grid texts of a HEC-RAS import.
// Everything here works on control texts and module data, so it is testable without windows.
#pragma once

#include "abutment/ScourData.h"
#include "abutment/ScourInput.h"
#include "engineering/ListU.h"

#include <array>
#include <string>
#include <vector>

namespace scour {

// Decimals of the lengths and elevations the section tools write in a project of UnitsOption
// (imported points, banks and decks, and the dialogs' results): 2 in English units (0.01 ft),
// 3 in metric (0.001 m, finer than 0.01 ft), so that a metric grid is at least as precise as an
// English one and keeps the pools and thalweg of the model it was imported from.
int lengthDecimals(int UnitsOption);

// The approach grid (StringGrid2) with its banks and n, and the bridge grid (StringGrid3) with
// its banks and n and the deck grid (StringGrid4), into the module data. Options are read first;
// lengths (points and banks) are divided by the length factor of the units option. Rows are
// taken down to the first blank station. A text that is not a number raises "Error in input: "
// with the field's name in the words of the window that reads it (IsCulvert: the culvert
// window's); what was read before it keeps its new value. Both return true.
bool readApproachGrid(const ScourFormTexts &Form, bool IsCulvert = false);
bool readBridgeGrid(const ScourFormTexts &Form, bool IsCulvert = false);
// What the section tools compute a section from (Section 1: the approach grid, banks and n
// values; 2: the bridge grid and deck, banks and n values, and whether the opening is a
// culvert), as one text: equal texts are the same section.
std::string sectionInputTexts(const ScourFormTexts &Form, bool IsCulvert, int Section);

// Vertex lists of the module data, in stored units (feet).
TVertList approachSectionPoints();
TVertList bridgeGroundPoints();
TVertList deckHighChordPoints();
TVertList deckLowChordPoints();

// Flow geometry of the three parts at a water level, in stored units. Index 1 left overbank,
// 2 channel, 3 right overbank.
struct SectionParts {
    Triple TopWidth{};
    Triple Area{};
    Triple LowChord{}; // bridge waterway areas only
    std::array<bool, 4> DeckOver{}; // [1..3]: the part has a low chord (else no deck over its water)
    // The share (0..1) of the part's water width that lies under a submerged deck, where the low
    // chord is below the water surface.
    Triple CoveredShare{};
    // The share (0..1) of the part's flow (its waterway area) under a submerged deck.
    Triple CoveredFlowShare{};
    // For a part only partly under a submerged deck whose mid-water reading leaves it a free
    // surface: the share of its flow the deck would cover if its covered water reached the
    // station of that reading (where the reading turns to pressure flow); 0 elsewhere.
    Triple TurnShare{};
    // The weight (0..1) of the part's pressure-flow increment: CoveredFlowShare / TurnShare for
    // such a part, 1 elsewhere (the mid-water reading holds).
    Triple PressureWeight{0, 1, 1, 1};
};

// The approach section (module data) split at its banks, flooded to WSE.
SectionParts approachFlowGeometry(double WSE);

// The opening of a bridge or culvert as its geometry draws it, at water level WSE. At each station
// x of the Ground the open water is the height between the ground and the lower of the water
// surface and the deck's LowChord (where the deck does not reach, the water surface), when that
// height is positive; a part's waterway area is its integral over the part's stations, its top
// width the length of the stations where it is positive. The parts are split at the bank
// stations Left and Right. Both lines are polylines whose stations do not decrease (equal
// stations make a vertical step), so the result is exact: the stations are split at every vertex
// of either line and at the banks, and each stretch where the chord crosses the water surface or
// the ground is split there. A deck that lies on or below the ground gives no waterway; one
// shorter than the section leaves the water beyond it open. A part's low chord is read at the
// station the flow-geometry dialog has always read it: half the part's top width from its bank
// into the part (0.012 nearer the bank for the overbanks; for an overbank sliver narrower than
// 0.048, a quarter of its width from the bank, so that it is never read past the bank). Where the
// deck covers that station the part gets (DeckOver) the low chord the waterway takes there
// (lowChordOverGround); where it does not, the part has no deck over it and no low chord. Where
// the deck rests on the ground at that station (an embankment; none of the part's water is
// there), the part takes the mean low chord over its water under the deck, or none. A part without water (top
// width 0) has no low chord. A part with some of its water under a submerged deck whose middle reading would
// leave it a free surface takes the low chord at the covered water's station nearest that reading (the chord
// the reading takes when the covered water reaches it), and the weight of its pressure flow
// (PressureWeight) grows with the share of its flow the deck covers, to 1 at the share where the
// covered water would reach the reading's station: the result moves without a jump from the free
// surface to the reading's own pressure flow. One pass over the stations of both lines. Stations that
// decrease raise "The stations of the section (deck) decrease at point N".
SectionParts openingUnderDeck(const TVertList &Ground, const TVertList &LowChord, double Left, double Right,
                              double WSE);
// The low chord at station X as the waterway takes it: the deck's low chord, or the ground where
// the chord lies below it (the deck rests on the ground there and leaves no opening). The line
// of the ground-elevation dialog. Meant for stations the deck covers.
double lowChordOverGround(const TVertList &Ground, const TVertList &LowChord, double X);
// The opening under the bridge deck of the module data (openingUnderDeck with the bridge
// ground, the deck's low chord and the bridge banks). Banks outside the ground's stations raise
// the channel model's message. Its messages name the culvert where the culvert window asks
// (IsCulvert).
SectionParts bridgeWaterwayAreas(double WSE, bool IsCulvert = false);

// The opening under the bridge deck of the module data at water level WSE as far as a run needs it:
// the shares of each part's water and flow under a submerged deck and the weight of its pressure
// flow (SectionParts). Where the grids hold no opening the section dialogs would accept (fewer
// than two points, no deck, banks outside the section, stations that decrease), no share and
// every weight 1: the chords typed hold as they stand.
SectionParts submergedDeckCover(double WSE);

// Whether a typed low chord (stored units) is the one Parts give part Part (1..3): Parts has a
// chord there and the typed one lies within the rounding the flow-geometry dialog hands a chord
// over with in the project's units (UnitsOption): half its last decimal, 0.005 ft or 0.0005 m.
bool isGridsLowChord(const Chord &Typed, const SectionParts &Parts, int Part, int UnitsOption);

// The flow-geometry dialog's result texts: widths, then average depths (Mode 1) or waterway
// areas (Mode 2), then low chords (Mode 2 only; empty for Mode 1, and for a part that no deck
// covers). WSEText is in the project's units (UnitsOption) and so are the results, written with
// its decimals (lengthDecimals); the module data are in feet.
struct FlowGeometryTexts {
    std::array<std::string, 4> Width, Value, Chord; // [1..3]
};
FlowGeometryTexts flowGeometryTexts(int Mode, const std::string &WSEText, int UnitsOption,
                                    bool IsCulvert = false);

// Elevations of the bridge ground, the deck's high chord and its low chord at a station, as the
// ground-elevation dialog shows them: the lines the waterway areas use, so the low chord where
// it lies below the ground is the ground (lowChordOverGround); blank outside a list (no ground
// or no deck there). Station and results are in the project's units. A bridge (culvert) section
// of fewer than two points is refused, as the waterway areas refuse it.
std::array<std::string, 3> groundElevationTexts(const std::string &StationText, int UnitsOption,
                                                bool IsCulvert = false);

// The upstream-section dialog: the section from Section (station, elevation in columns 1, 2) and
// the high and low chords from Deck (columns 1, 2, 3), each down to the first blank station, and
// their elevations at the station, as typed (no unit conversion); blank outside a list. The low
// chord is the line the opening sees, as in the ground-elevation dialog: where it lies below the
// section's ground (an embankment, whose chord HEC-RAS writes as 0) it is the ground. Written with
// the decimals of UnitsOption, the units the grids hold.
std::array<std::string, 3> upstreamSectionTexts(const std::string &StationText, const GridTexts &Section,
                                                const GridTexts &Deck, int UnitsOption = 1);

// Grid and edit texts of an imported section, its lengths in the units of UnitsOption: rows of
// (station, elevation) and the banks and n. Points and banks keep the decimals of the units
// (lengthDecimals) alike; a bank within that rounding of an end point takes that point's
// station.
struct SectionImportTexts {
    std::vector<std::array<std::string, 2>> Rows;
    std::string LeftBank, RightBank, nL, nC, nR;
};
SectionImportTexts sectionImportTexts(const TVertList &Points, double LeftBank, double RightBank, double nL,
                                      double nC, double nR, int UnitsOption = 1);
// Rows of (station, high chord, low chord) of an imported deck, one per high-chord vertex, with
// the decimals of UnitsOption.
std::vector<std::array<std::string, 3>> deckImportTexts(const TVertList &HighChord, const TVertList &LowChord,
                                                        int UnitsOption = 1);

} // namespace scour
