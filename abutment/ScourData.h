// The abutment module's shared problem data: every input the abutment and culvert windows read
// into it, the option flags, the owner flag, the grids' arrays and counts, the soil layers and the
// values derived from the inputs, plus the constant text tables that live beside them. Values are
// stored in English units (feet, cfs, psf, fps); the windows divide metric input by the unit
// factors. Section triples are 1-based arrays of three: index 1 left overbank, 2 channel,
// 3 right overbank; for values that exist only at the two abutments index 1 is the left and 3 the
// right abutment and index 2 is unused. Index 0 of every array is unused.
#pragma once

#include <array>
#include <optional>
#include <string>

// Capacities of the pier grid (50 rows below its heading) and of the section and deck grids
// (500 rows below their headings).
constexpr int MaxPierRows = 50;
constexpr int MaxSectionPoints = 500;
constexpr int MaxSoilLayers = 3;

// Index helpers for triples.
constexpr int LeftPart = 1;
constexpr int ChannelPart = 2;
constexpr int RightPart = 3;

using Triple = std::array<double, 4>;                                    // [1..3]
// A chord elevation a part may not have: empty where the part's chord fields are left blank,
// that is where no deck (no culvert roof) covers the part at that face.
using Chord = std::optional<double>;
using ChordTriple = std::array<Chord, 4>;                                // [1..3]
using LayerTable = std::array<std::array<double, 4>, MaxSoilLayers + 1>; // [layer 1..3][part 1..3]

struct ScourData {
    // Option flags (set by ReadOptions from the Project Info page).
    int ShearOption = 0;            // 1 user gives critical and boundary shear, 2 program
    int ScourTypeOption = 0;        // 1 user decides live bed / clear water, 2 program
    int UnitQOption = 0;            // 1 user gives bridge unit discharge, 2 program
    int CriticalVelocityOption = 0; // 1 user gives bridge critical velocity, 2 program
    int SedimentOption = 0;         // 1 user gives k2, 2 program
    int Flow2DOption = 0;           // 1 user gives 2-D velocities at the abutment faces, 2 program
    int KfOption = 0;               // 1 user gives Kf, 2 program
    int ClearWaterMethod = 0;       // 0 Coastal Zone, 1 modified Neill (Piedmont Zone), 2 Laursen
    int UnitsOption = 0;            // 1 English, 2 metric SI
    int InterpolationOption = 0;    // always 1
    int OrientationOption = 0;      // 1 looking downstream, 2 looking upstream

    // Approach section.
    Triple ApproachQ{};
    Triple ApproachWidth{};
    Triple ApproachDepth{};
    Triple ApproachD50{};
    Triple CriticalShear{};
    Triple BoundaryShear{};
    std::array<bool, 4> ScourTypeLive{}; // true = live bed
    Triple SedimentParameter{};          // k2
    double SafetyFactor = 0;
    double EnergySlope = 0;

    double DownstreamWSEL = 0;
    double UpstreamWSEL = 0;

    // Discharges under the bridge.
    Triple HecRasBridgeQ{};
    Triple BridgeQ{};

    // Abutments ([L] = 1, [R] = 3).
    Triple SpiralFlowKf{};
    Triple BankSlope{};
    std::array<int, 4> AbutmentType{}; // 1 vertical, 2 wingwall, 3 spill-through (culvert: type code)
    Triple ShapeX1{};
    Triple ShapeX2{};
    Triple Setback{};
    Triple EmbankmentAngle{}; // degrees
    Triple FaceVelocity2D{};
    Triple AverageVelocity2D{};

    // Bridge section.
    Triple BridgeArea{};
    Triple LongTermChange{}; // aggradation +, degradation -
    Triple BridgeWidth{};
    // A part whose chord fields are left blank at a face has no deck over it there: the water
    // flows with a free surface under that part of the face, and its chords there are empty.
    ChordTriple LowChordDown{};
    Triple UpstreamFaceVelocity{};
    ChordTriple LowChordUp{}; // empty together with HighChordUp
    ChordTriple HighChordUp{};
    Triple UpstreamBed{};
    Triple BridgeUnitQ{};
    Triple BridgeCriticalVelocity{};
    std::string LateralMigration; // "Yes" / "No" as typed
    double LeftAbutmentOffset = 0;

    // Soil layers under the bridge: LayerD50[k][i], LayerThickness[k][i] for layer k = 1 (top)
    // to LayerCount[i] of part i; the last layer's thickness is 1e10.
    std::array<int, 4> LayerCount{};
    LayerTable LayerD50{};
    LayerTable LayerThickness{};

    // Pier grid.
    std::array<std::string, MaxPierRows + 1> PierId{};
    std::array<double, MaxPierRows + 1> PierScourElevation{};
    std::array<double, MaxPierRows + 1> PierDistance{};
    int PierCount = 0;
    bool HasPiers = false;

    // Actual approach section.
    std::array<double, MaxSectionPoints + 1> ApproachStation{};
    std::array<double, MaxSectionPoints + 1> ApproachElevation{};
    int ApproachPointCount = 0;
    double ApproachWSEL = 0;
    double ApproachLeftBank = 0;
    double ApproachRightBank = 0;
    Triple ApproachN{};

    // Actual bridge section.
    std::array<double, MaxSectionPoints + 1> BridgeStation{};
    std::array<double, MaxSectionPoints + 1> BridgeElevation{};
    int BridgePointCount = 0;
    double BridgeLeftBank = 0;
    double BridgeRightBank = 0;
    Triple BridgeN{};

    // Bridge deck.
    std::array<double, MaxSectionPoints + 1> DeckStation{};
    std::array<double, MaxSectionPoints + 1> DeckHighChord{};
    std::array<double, MaxSectionPoints + 1> DeckLowChord{};
    int DeckPointCount = 0;

    // Derived by ReadInput after all reads.
    Triple BridgeDepth{};   // BridgeArea / BridgeWidth (channel value where the width is ~0)
    Triple UpstreamDepth{}; // UpstreamWSEL - UpstreamBed
    Triple Submergence{};   // DownstreamWSEL - LowChordDown when the chord is not above the water
    Triple X1X2Ratio{};     // ShapeX1 / ShapeX2 ([L], [R]; abutment window only)

    // 1 when the abutment window ran last, 0 when the culvert window did.
    int OwnerIsAbutment = 0;

    // Project name stored by the input report.
    std::string ReportProjectName;

    // Whether a deck covers part i (1..3) at the downstream / upstream face: its chords there
    // hold a value.
    bool DeckDown(int Part) const { return LowChordDown[static_cast<std::size_t>(Part)].has_value(); }
    bool DeckUp(int Part) const {
        const auto i = static_cast<std::size_t>(Part);
        return LowChordUp[i].has_value() && HighChordUp[i].has_value();
    }
};

// The name of part i (1..3) as messages give it: "left overbank", "channel", "right overbank".
const char *PartName(int Part);

// The one instance shared by the abutment and culvert windows, their reports, plots and tools.
ScourData &Scour();
// Puts every variable back to its starting value (used by tests and at program start).
void ResetScourData();

// Constant tables. Option texts are indexed by the option value (index 0 unused where the option
// starts at 1).
extern const std::array<std::string, 2> ScourTypeNames;              // [false], [true]
extern const std::array<std::string, 3> ShearOptionTexts;            // [1..2]
extern const std::array<std::string, 3> ScourTypeOptionTexts;        // [1..2]
extern const std::array<std::string, 3> UnitQOptionTexts;            // [1..2]
extern const std::array<std::string, 3> CriticalVelocityOptionTexts; // [1..2]
extern const std::array<std::string, 3> SedimentOptionTexts;         // [1..2]
extern const std::array<std::string, 3> ClearWaterMethodTexts;       // [0..2]
extern const std::array<std::string, 5> SetbackClassNames;           // [1..4]
extern const std::array<std::string, 3> Flow2DOptionTexts;           // [1..2]
extern const std::array<std::string, 3> KfOptionTexts;               // [1..2]
extern const std::array<std::string, 3> OrientationTexts;            // [1..2]
extern const std::array<double, 4> AbutmentShapeK1;                  // [1..3]
extern const std::array<std::string, 129> InputFieldNames;           // [1..128]

// The values each input field accepts, in English units, by the row of InputFieldNames: a field
// read outside its range is refused before anything is computed. Quantities that cannot be
// negative (discharges, widths, depths, areas, velocities, grain sizes, factors) start at 0, and
// above it where a formula needs them positive; elevations, setbacks, long-term changes and
// stations may be negative. The upper ends lie far beyond any river, so that a mistyped exponent
// is refused instead of filling a report with numbers of no meaning.
struct InputFieldRange {
    double Low;   // lowest value accepted
    bool LowOpen; // true: Low itself is refused
    double High;  // highest value accepted
};
extern const std::array<InputFieldRange, 129> InputFieldRanges; // [1..128]

// Limits of the checks that combine two fields.
constexpr double MaxInputUnitDischarge = 1e5; // ft^2/s
constexpr double MaxInputDepth = 1e4;         // ft
constexpr double MaxInputVelocity = 1e3;      // ft/s

// Empty when Value lies in the range of field Row (English units), otherwise why it does not,
// with the limits in the units of UnitsOption (1 English, 2 metric) and Quantity the unit-table
// row of the field (0 for a field without units).
std::string InputRangeFault(int Row, double Value, int UnitsOption, int Quantity);
// The same for any range: empty when Value (English units) lies in Range, otherwise why not.
std::string RangeFault(const InputFieldRange &Range, double Value, int UnitsOption, int Quantity);
// A limit given in English units as a message shows it: in the units of UnitsOption with the
// label of Quantity (the unit-table row; 0 for a number without units).
std::string LimitText(double EnglishValue, int UnitsOption, int Quantity);
// The name of input field Row (0 for an unknown row gives "") in the words of the window that
// reads it: the culvert window names the culvert, its type and side walls where the abutment
// window names the bridge and its abutments.
const std::string &InputFieldName(int Row, bool IsCulvert);
// The field a reader of the input is at and, where it refused a value, why: what
// RaiseInputError names when the reading fails.
struct InputFieldCursor {
    int Row = 0;
    std::string Reason;
    // Value of field Row, refused outside the field's range (Quantity as for InputRangeFault,
    // the units those of the module data).
    double checked(int FieldRow, double Value, int Quantity);
    [[noreturn]] void refuse(int FieldRow, const std::string &Why);
};
// Raises "Error in input: " and the name of field Row in the words of its window, with why in
// brackets where Reason is not empty.
[[noreturn]] void RaiseInputError(int Row, bool IsCulvert, const std::string &Reason = "");
// A text in the culvert window's words: the culvert for the bridge, side walls for abutments.
std::string InCulvertWords(std::string Text);
