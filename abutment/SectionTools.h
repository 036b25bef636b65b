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

// The approach grid (StringGrid2) with its banks and n, and the bridge grid (StringGrid3) with
// its banks and n and the deck grid (StringGrid4), into the module data. Options are read first;
// lengths (points and banks) are divided by the length factor of the units option. Rows are
// taken down to the first blank station. A text that is not a number raises "Error in input: "
// with the field's name in the words of the window that reads it (IsCulvert: the culvert
// window's); what was read before it keeps its new value. Both return true.
bool readApproachGrid(const ScourFormTexts &Form, bool IsCulvert = false);
bool readBridgeGrid(const ScourFormTexts &Form, bool IsCulvert = false);

// Vertex lists of the module data, in stored units (feet).
TVertList approachSectionPoints();
TVertList bridgeGroundPoints();
TVertList deckHighChordPoints();
// The deck's low chord raised to the bridge ground wherever it lies below it.
TVertList deckLowChordOnGround();

// Flow geometry of the three parts at a water level, in stored units. Index 1 left overbank,
// 2 channel, 3 right overbank.
struct SectionParts {
    Triple TopWidth{};
    Triple Area{};
    Triple LowChord{}; // bridge waterway areas only
    std::array<bool, 4> DeckOver{}; // [1..3]: the deck covers some of the part (else no low chord)
};

// The approach section (module data) split at its banks, flooded to WSE.
SectionParts approachFlowGeometry(double WSE);
// The open area under the bridge deck at WSE: between the bridge ground and the deck's low
// chord (raised to the ground), wherever the deck does not rest on the ground, per part. Where
// the deck does not reach (a deck shorter than the section, or none) the water is open, from
// the ground up to WSE, and counts in its part as well. Banks outside the ground's stations
// raise the channel model's message. Its messages name the culvert where the culvert window
// asks (IsCulvert).
SectionParts bridgeWaterwayAreas(double WSE, bool IsCulvert = false);

// The flow-geometry dialog's result texts: widths, then average depths (Mode 1) or waterway
// areas (Mode 2), then low chords (Mode 2 only; empty for Mode 1, and for a part that no deck
// covers). WSEText is in the project's
// units (UnitsOption) and so are the results; the module data are in feet.
struct FlowGeometryTexts {
    std::array<std::string, 4> Width, Value, Chord; // [1..3]
};
FlowGeometryTexts flowGeometryTexts(int Mode, const std::string &WSEText, int UnitsOption,
                                    bool IsCulvert = false);

// Elevations of the bridge ground, the deck's high chord and its low chord (raised to the
// ground) at a station, as the ground-elevation dialog shows them; blank outside a list (no
// ground or no deck there). Station and results are in the project's units.
std::array<std::string, 3> groundElevationTexts(const std::string &StationText, int UnitsOption);

// The upstream-section dialog: the section from Section (station, elevation in columns 1, 2) and
// the high and low chords from Deck (columns 1, 2, 3), each down to the first blank station, and
// their elevations at the station, all as typed (no unit conversion, the low chord not raised);
// blank outside a list.
std::array<std::string, 3> upstreamSectionTexts(const std::string &StationText, const GridTexts &Section,
                                                const GridTexts &Deck);

// Grid and edit texts of an imported section: rows of (station, elevation) and the banks and n.
// Points and banks keep 2 decimals alike; a bank within 0.005 of an end point takes that point's
// station.
struct SectionImportTexts {
    std::vector<std::array<std::string, 2>> Rows;
    std::string LeftBank, RightBank, nL, nC, nR;
};
SectionImportTexts sectionImportTexts(const TVertList &Points, double LeftBank, double RightBank, double nL,
                                      double nC, double nR);
// Rows of (station, high chord, low chord) of an imported deck, one per high-chord vertex.
std::vector<std::array<std::string, 3>> deckImportTexts(const TVertList &HighChord,
                                                        const TVertList &LowChord);

} // namespace scour
