// The pier module's shared problem data: the option code and units option of the pier window, every
// input that the input check reads into it (internal English units, feet and feet per second), the
// flags of the optional inputs, and the layered-soil tables of the D50 and grain-roughness texts,
// plus the constant text tables beside them (option names, field names of the input errors).
// One instance, read by the input check, the kernels, the run drivers and the report. Arrays are
// 1-based; index 0 is unused.
#pragma once

#include <array>
#include <string>

// Soil properties of the layer tables: 1 median grain size D50 (D50Ed), 3 grain roughness Ks
// (KsEd); property 2 is not used by the pier module.
constexpr int PierSoilD50 = 1;
constexpr int PierSoilKs = 3;
constexpr int MaxPierSoilLayers = 3;
// Thickness of the last (bottomless) layer.
constexpr double PierBottomlessThickness = 1e10;
// Scour cases of the layer loops: 1 pier stem (option 1 and the Florida method), 2 exposed
// footing, 4 exposed pile group, 5 wide pier (3 is unused).
constexpr int MaxPierControlCase = 5;

// Option codes (the value of Option).
constexpr int PierOptionStem = 1;      // pier foundation not exposed
constexpr int PierOptionFooting = 2;   // exposed footing slab or pile cap
constexpr int PierOptionColumns = 3;   // multiple columns skewed to the flow
constexpr int PierOptionPileGroup = 4; // pile cap and pile group exposed
constexpr int PierOptionWidePier = 5;  // wide pier in shallow water
constexpr int PierOptionComplex = 6;   // complex pier, auto solve of options 1 to 3

// [layer 1..3][property 1..3]
using PierLayerTable = std::array<std::array<double, 4>, MaxPierSoilLayers + 1>;

struct PierData {
    // Options (ReadPierOptions).
    int Option = 6; // pier option code 1..6
    int Units = 1;  // 1 English, 2 metric SI
    int K2Flag = 0; // 1 when a K2 override was given (K2Ed not blank)
    int K4Flag = 0; // 0 from the window; 1 after reading an old-layout file

    // Flow and pier stem.
    double y1 = 0;    // flow depth at the upstream face of the pier
    double V1 = 0;    // flow velocity at the pier nose
    double a = 0;     // width of the pier stem
    double L = 0;     // length of the pier stem
    double theta = 0; // flow attack angle, degrees, absolute value
    double K2 = 0;    // K2 override (read only when K2Flag is 1); the kernels also store their K2 here
    double K1 = 0;    // nose shape factor
    double K3 = 0;    // bed condition factor
    double K4 = 1.0;  // armoring factor, 1.0 at every input reading

    // Footing or pile cap.
    double yf = 0;  // streambed to top of footing/pile cap (negative when below the bed)
    double f = 0;   // front edge of footing/pile cap to the pier stem
    double bf = 0;  // width
    double Lf = 0;  // length
    double T = 0;   // thickness
    double K1f = 0; // shape factor

    // Piles (or columns for option 3).
    int Na = 0;     // pile columns in the pier width direction
    int NL = 0;     // pile rows (option 3: piles or columns) in the pier length direction
    double Sa = 0;  // spacing in the width direction
    double SL = 0;  // spacing in the length direction
    double Pa = 0;  // pile size in the width direction
    double PL = 0;  // pile size in the length direction
    double K1p = 0; // pile shape factor

    // Optional inputs (required for option 6).
    double ysc = 0;  // contraction scour depth at the pier
    double WSEL = 0; // water-surface elevation at the upstream face of the pier
    double dz = 0;   // long-term aggradation (+) or degradation (-)
    // [1] ysc, [2] WSEL, [3] dz were given (their edit not blank).
    std::array<bool, 4> OptionalGiven{};

    // Layered soil, internal feet. Value and thickness of layer i for property k; the last layer
    // given has thickness 1e10.
    PierLayerTable PierLayerValue{};
    PierLayerTable PierLayerThickness{};
    std::array<int, 4> PierLayerCount{}; // [k]: layers given, 1..3
    // The thicknesses before a run lowered the bed (taken by the run drivers).
    PierLayerTable PierSavedThickness{};
    // [case 1..5][k 1..3]: the layer whose property a layer loop currently uses.
    std::array<std::array<int, 4>, MaxPierControlCase + 1> PierControlLayer{};
};

// The one instance shared by the pier window, its input check, the kernels and the report.
PierData &Pier();
// Puts every variable back to its starting value (tests, program start).
void ResetPierData();

// Option names by option code [1..6], as the report prints them after "Pier scour condition: ".
extern const std::array<std::string, 7> PierOptionNames;
// Captions of the option radio buttons by option code [1..6].
extern const std::array<std::string, 7> PierOptionCaptions;
// Object names of the option radio buttons by option code [1..6]
// (RadioButton1, RadioButton2, RadioButton4, RadioButton6, RadioButton7, RadioButton3).
extern const std::array<std::string, 7> PierOptionRadioButtons;
// Field names of the input errors [1..32] ("Input data error: " + name).
extern const std::array<std::string, 33> PierFieldNames;
