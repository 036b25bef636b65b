// The one instance of the abutment module's data and the constant text tables beside it.
#include "abutment/ScourData.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

ScourData &Scour() {
    static ScourData data;
    return data;
}

void ResetScourData() {
    Scour() = ScourData{};
}

const char *PartName(int Part) {
    static const char *const names[4] = {"", "left overbank", "channel", "right overbank"};
    return Part >= 1 && Part <= 3 ? names[Part] : names[0];
}

const std::array<std::string, 2> ScourTypeNames = {"Clear Water", "Live Bed"};

const std::array<std::string, 3> ShearOptionTexts = {
    "", "User gives critical and boundary shear stresses at approach section",
    "Program calculates critical and boundary shear stresses at approach section"};

const std::array<std::string, 3> ScourTypeOptionTexts = {
    "", "User decides the scour type as either live bed scour or clear water scour",
    "Program decides the scour type as either live bed or clear water scour"};

const std::array<std::string, 3> UnitQOptionTexts = {
    "", "User gives the unit width discharge at the bridge section",
    "Program calculates the unit width discharge at the bridge section"};

const std::array<std::string, 3> CriticalVelocityOptionTexts = {
    "", "User inputs the critical velocity at bridge section",
    "Program calculates critical velocity at bridge section"};

const std::array<std::string, 3> SedimentOptionTexts = {"", "User gives the sediment transport parameter k2",
                                                        "Program calculates sediment transport parameter k2"};

const std::array<std::string, 3> ClearWaterMethodTexts = {
    "Clear-water scour uses Coastal Zone",
    "Clear-water scour uses a modified Neill's method for Piedmont Zone",
    "Clear-water scour uses Laursen's method"};

const std::array<std::string, 5> SetbackClassNames = {"", "Short Setback", "Long Setback", "Medium Setback",
                                                      "Short Setback"};

const std::array<std::string, 3> Flow2DOptionTexts = {
    "", "User provide flow velocity at abutment face based on 2-D model",
    "Program calculate the flow velocity at abutment face"};

const std::array<std::string, 3> KfOptionTexts = {"", "User gives the spiral flow coefficient Kf",
                                                  "Program calculates spiral flow coefficient Kf"};

const std::array<std::string, 3> OrientationTexts = {"", "Section orientation is looking downstream",
                                                     "Section orientation is looking upstream"};

const std::array<double, 4> AbutmentShapeK1 = {0.0, 1.0, 0.82, 0.55};

const std::array<std::string, 129> InputFieldNames = {
    "",
    "Approach left overbank discharge",                                        // 1
    "Approach channel discharge",                                              // 2
    "Approach right overbank discharge",                                       // 3
    "Approach left overbank top flow width",                                   // 4
    "Approach channel top flow width",                                         // 5
    "Approach right overbank top flow width",                                  // 6
    "Approach left overbank average flow depth",                               // 7
    "Approach channel average flow depth",                                     // 8
    "Approach right overbank average flow depth",                              // 9
    "Approach left overbank average flow velocity",                            // 10
    "Approach channle average flow velocity",                                  // 11
    "Approach right overbank average flow velocity",                           // 12
    "Approach left overbank median soil particle size",                        // 13
    "Approach channel median soil particle size",                              // 14
    "Approach right overbank median soil particle size",                       // 15
    "Approach left overbank critical shear stress",                            // 16
    "Approach channel critical shear stress",                                  // 17
    "Approach right overbank critical shear stress",                           // 18
    "Approach left overbank boundary shear stress",                            // 19
    "Approach channel boundary shear stress",                                  // 20
    "Approach right overbank boundary shear stress",                           // 21
    "Approach left overbank scour type",                                       // 22
    "Approach channel scour type",                                             // 23
    "Approach right overbank scour type",                                      // 24
    "Bridge left abutment type",                                               // 25
    "Bridge right abutment type",                                              // 26
    "Bridge left abutment setback from edge of channel",                       // 27
    "Bridge right abutment setback from edge of channel",                      // 28
    "Bridge upstream left overbank average flow depth",                        // 29
    "Bridge upstream channel average flow depth",                              // 30
    "Bridge upstream right overbank average flow depth",                       // 31
    "Bridge downstream left overbank average flow depth",                      // 32
    "Bridge downstream channel average flow depth",                            // 33
    "Bridge downstream right overbank average flow depth",                     // 34
    "Bridge upstream left overbank width",                                     // 35
    "Bridge upstream channel width",                                           // 36
    "Bridge upstream right overbank width",                                    // 37
    "Under bridge left overbank top flow width",                               // 38
    "Under bridge channel top flow width",                                     // 39
    "Under bridge right overbank top flow width",                              // 40
    "Left overbank low chord elevation at upstream side",                      // 41
    "Channel low chord elevation at upstream side",                            // 42
    "Right overbank low chord elevation at upstream side",                     // 43
    "Bridge left overbank water surface above low chord",                      // 44
    "Bridge channel water surface above low chord",                            // 45
    "Bridge right overbank water surface above low chord",                     // 46
    "Bridge left overbank median soil particle size",                          // 47
    "Bridge channel median soil particle size",                                // 48
    "Bridge right overbank median soil particle size",                         // 49
    "Bridge left overbank unit width discharge",                               // 50
    "Bridge channel unit width discharge",                                     // 51
    "Bridge right overbank unit width discharge",                              // 52
    "Bridge left overbank critical velocity",                                  // 53
    "Bridge channel critical velocity",                                        // 54
    "Bridge right overbank critical velocity",                                 // 55
    "Water surface elevation at downstream side of the bridge",                // 56
    "Discharge that flow above the bridge/road at left bank of bridge",        // 57
    "Discharge that flow above the bridge/road at channel of bridge",          // 58
    "Discharge that flow above the bridge/road at right bank of bridge",       // 59
    "Abutment scour depth safety factor",                                      // 60
    "Sediment transport parameter at left overbank",                           // 61
    "Sediment transport parameter at channel",                                 // 62
    "Sediment transport parameter at right overbank",                          // 63
    "Abutment shape factor X1 at left",                                        // 64
    "Abutment shape factor X1 at right",                                       // 65
    "Left embankment angle",                                                   // 66
    "Right embankment angle",                                                  // 67
    "Abutment shape factor X2 at left",                                        // 68
    "Abutment shape factor X2 at right",                                       // 69
    "Water surface elevation upstream side of bridge",                         // 70
    "Waterway area normal to flow at left overbank",                           // 71
    "Waterway area normal to flow at left Channel",                            // 72
    "Waterway area normal to flow at right overbank",                          // 73
    "Long term gradation change at left overbank",                             // 74
    "Long term gradation change at channel",                                   // 75
    "Long term gradation change at right overbank",                            // 76
    "Future lateral migration",                                                // 77
    "Left overbank low chord elevation at downstream side",                    // 78
    "Channel low chord elevation at downstream side",                          // 79
    "Right overbank low chord elevation at downstream side",                   // 80
    "Spill-through abutment to left water edge",                               // 81
    "Elevation of total pier scour",                                           // 82
    "Distance from left abutment to center of pier",                           // 83
    "Average left bank slope in the vicinity of the bridge",                   // 84
    "Average right bank slope in the vicinity of the bridge",                  // 85
    "Energy slope (S) at the approach section",                                // 86
    "x1/x2 larger than 1",                                                     // 87
    "HECRAS discharge under bridge at left bank",                              // 88
    "HECRAS discharge under bridge at channel",                                // 89
    "HECRAS discharge under bridge at right bank",                             // 90
    "Override discharge under bridge at left bank",                            // 91
    "Override discharge under bridge at channel",                              // 92
    "Override discharge under bridge at right bank",                           // 93
    "Override total discharge not equals to HECRAS total discharge",           // 94
    "Total discharge under structure is larger than total approach discharge", // 95
    "2-D computed velocity at left abutment face",                             // 96
    "2-D computed velocity at right abutment face",                            // 97
    "Average velocity at left side in portion of bridge section",              // 98
    "Average velocity at right side in portion of bridge section",             // 99
    "Actual approach section left bank pt#",                                   // 100
    "Actual approach section right pt#",                                       // 101
    "Actual approach section point station",                                   // 102
    "Actual approach section point elevation",                                 // 103
    "Actual bridge section left bank pt#",                                     // 104
    "Actual bridge section right bank pt#",                                    // 105
    "Actual bridge section point station",                                     // 106
    "Actual bridge section point elevation",                                   // 107
    "Actual bridge deck point station",                                        // 108
    "Actual bridge deck high chord elevation",                                 // 109
    "Actual bridge deck low chord elevation",                                  // 110
    "Approach section water surface elevation",                                // 111
    "Manning n approach left overbank",                                        // 112
    "Manning n approach channel",                                              // 113
    "Manning n approach right overbank",                                       // 114
    "Manning n bridge left overbank",                                          // 115
    "Manning n bridge channel",                                                // 116
    "Manning n bridge right overbank",                                         // 117
    "Override left abutment spiral flow coefficient Kf",                       // 118
    "Override right abutment spiral flow coefficient Kf",                      // 119
    "Left overbank high chord elevation at upstream side",                     // 120
    "Channel high chord elevation at upstream side",                           // 121
    "Right overbank high chord elevation at upstream side",                    // 122
    "Left overbank flow velocity at upstream face of bridge",                  // 123
    "Channel flow velocity at upstream face of bridge",                        // 124
    "Right overbank flow velocity at upstream face of beidge",                 // 125
    "Left overbank bed elevation at upstream side of bridge",                  // 126
    "Channel bed elevation at upstream side of bridge",                        // 127
    "Right overbank bed elevation at upstream side of bridge",                 // 128
};

namespace {

// Ranges by kind of quantity (English units).
constexpr InputFieldRange AnyValue = {-1e300, false, 1e300}; // texts and checks without a number
constexpr InputFieldRange Discharge = {0, false, 1e8};
constexpr InputFieldRange Width = {0, false, 1e6};
constexpr InputFieldRange Depth = {0, false, MaxInputDepth};
constexpr InputFieldRange Velocity = {0, false, MaxInputVelocity};
constexpr InputFieldRange PositiveVelocity = {0, true, MaxInputVelocity};
// A grain size enters the computation only where its part carries flow (checked with the
// approach discharge, or with the flow width and discharge under the bridge): an approach part
// without flow, or a part without an opening under the bridge, may have 0.
constexpr InputFieldRange GrainSize = {0, false, 1e4};
constexpr InputFieldRange Shear = {0, false, 1e6};
// Typed where the shear stresses are the user's: like the grain size, a part without flow may have 0.
constexpr InputFieldRange CriticalShearRange = {0, false, 1e6};
constexpr InputFieldRange Elevation = {-1e5, false, 1e5};
constexpr InputFieldRange SignedLength = {-1e6, false, 1e6};
constexpr InputFieldRange UnitDischarge = {0, false, MaxInputUnitDischarge};
constexpr InputFieldRange SafetyFactorRange = {0, true, 100};
constexpr InputFieldRange SedimentK2 = {0, false, 10};
constexpr InputFieldRange SpiralKf = {0, false, 100};
constexpr InputFieldRange ShapeLength = {0, false, 1e6};
constexpr InputFieldRange EmbankmentAngleRange = {0, true, 180};
constexpr InputFieldRange Area = {0, false, 1e10};
constexpr InputFieldRange BankSlopeRange = {0, false, 1e3};
constexpr InputFieldRange EnergySlopeRange = {0, false, 1};
constexpr InputFieldRange ManningN = {0, false, 1};

} // namespace

const std::array<InputFieldRange, 129> InputFieldRanges = {
    AnyValue,
    Discharge,            // 1 Approach left overbank discharge
    Discharge,            // 2 Approach channel discharge
    Discharge,            // 3 Approach right overbank discharge
    Width,                // 4 Approach left overbank top flow width
    Width,                // 5 Approach channel top flow width
    Width,                // 6 Approach right overbank top flow width
    Depth,                // 7 Approach left overbank average flow depth
    Depth,                // 8 Approach channel average flow depth
    Depth,                // 9 Approach right overbank average flow depth
    Velocity,             // 10 Approach left overbank average flow velocity
    Velocity,             // 11 Approach channle average flow velocity
    Velocity,             // 12 Approach right overbank average flow velocity
    GrainSize,            // 13 Approach left overbank median soil particle size
    GrainSize,            // 14 Approach channel median soil particle size
    GrainSize,            // 15 Approach right overbank median soil particle size
    CriticalShearRange,   // 16 Approach left overbank critical shear stress
    CriticalShearRange,   // 17 Approach channel critical shear stress
    CriticalShearRange,   // 18 Approach right overbank critical shear stress
    Shear,                // 19 Approach left overbank boundary shear stress
    Shear,                // 20 Approach channel boundary shear stress
    Shear,                // 21 Approach right overbank boundary shear stress
    AnyValue,             // 22 Approach left overbank scour type
    AnyValue,             // 23 Approach channel scour type
    AnyValue,             // 24 Approach right overbank scour type
    AnyValue,             // 25 Bridge left abutment type
    AnyValue,             // 26 Bridge right abutment type
    SignedLength,         // 27 Bridge left abutment setback from edge of channel
    SignedLength,         // 28 Bridge right abutment setback from edge of channel
    Depth,                // 29 Bridge upstream left overbank average flow depth
    Depth,                // 30 Bridge upstream channel average flow depth
    Depth,                // 31 Bridge upstream right overbank average flow depth
    Depth,                // 32 Bridge downstream left overbank average flow depth
    Depth,                // 33 Bridge downstream channel average flow depth
    Depth,                // 34 Bridge downstream right overbank average flow depth
    Width,                // 35 Bridge upstream left overbank width
    Width,                // 36 Bridge upstream channel width
    Width,                // 37 Bridge upstream right overbank width
    Width,                // 38 Under bridge left overbank top flow width
    Width,                // 39 Under bridge channel top flow width
    Width,                // 40 Under bridge right overbank top flow width
    Elevation,            // 41 Left overbank low chord elevation at upstream side
    Elevation,            // 42 Channel low chord elevation at upstream side
    Elevation,            // 43 Right overbank low chord elevation at upstream side
    Depth,                // 44 Bridge left overbank water surface above low chord
    Depth,                // 45 Bridge channel water surface above low chord
    Depth,                // 46 Bridge right overbank water surface above low chord
    GrainSize,            // 47 Bridge left overbank median soil particle size
    GrainSize,            // 48 Bridge channel median soil particle size
    GrainSize,            // 49 Bridge right overbank median soil particle size
    UnitDischarge,        // 50 Bridge left overbank unit width discharge
    UnitDischarge,        // 51 Bridge channel unit width discharge
    UnitDischarge,        // 52 Bridge right overbank unit width discharge
    PositiveVelocity,     // 53 Bridge left overbank critical velocity
    PositiveVelocity,     // 54 Bridge channel critical velocity
    PositiveVelocity,     // 55 Bridge right overbank critical velocity
    Elevation,            // 56 Water surface elevation at downstream side of the bridge
    Discharge,            // 57 Discharge that flow above the bridge/road at left bank of bridge
    Discharge,            // 58 Discharge that flow above the bridge/road at channel of bridge
    Discharge,            // 59 Discharge that flow above the bridge/road at right bank of bridge
    SafetyFactorRange,    // 60 Abutment scour depth safety factor
    SedimentK2,           // 61 Sediment transport parameter at left overbank
    SedimentK2,           // 62 Sediment transport parameter at channel
    SedimentK2,           // 63 Sediment transport parameter at right overbank
    ShapeLength,          // 64 Abutment shape factor X1 at left
    ShapeLength,          // 65 Abutment shape factor X1 at right
    EmbankmentAngleRange, // 66 Left embankment angle
    EmbankmentAngleRange, // 67 Right embankment angle
    ShapeLength,          // 68 Abutment shape factor X2 at left
    ShapeLength,          // 69 Abutment shape factor X2 at right
    Elevation,            // 70 Water surface elevation upstream side of bridge
    Area,                 // 71 Waterway area normal to flow at left overbank
    Area,                 // 72 Waterway area normal to flow at left Channel
    Area,                 // 73 Waterway area normal to flow at right overbank
    SignedLength,         // 74 Long term gradation change at left overbank
    SignedLength,         // 75 Long term gradation change at channel
    SignedLength,         // 76 Long term gradation change at right overbank
    AnyValue,             // 77 Future lateral migration
    Elevation,            // 78 Left overbank low chord elevation at downstream side
    Elevation,            // 79 Channel low chord elevation at downstream side
    Elevation,            // 80 Right overbank low chord elevation at downstream side
    SignedLength,         // 81 Spill-through abutment to left water edge
    Elevation,            // 82 Elevation of total pier scour
    SignedLength,         // 83 Distance from left abutment to center of pier
    BankSlopeRange,       // 84 Average left bank slope in the vicinity of the bridge
    BankSlopeRange,       // 85 Average right bank slope in the vicinity of the bridge
    EnergySlopeRange,     // 86 Energy slope (S) at the approach section
    AnyValue,             // 87 x1/x2 larger than 1
    Discharge,            // 88 HECRAS discharge under bridge at left bank
    Discharge,            // 89 HECRAS discharge under bridge at channel
    Discharge,            // 90 HECRAS discharge under bridge at right bank
    Discharge,            // 91 Override discharge under bridge at left bank
    Discharge,            // 92 Override discharge under bridge at channel
    Discharge,            // 93 Override discharge under bridge at right bank
    AnyValue,             // 94 Override total discharge not equals to HECRAS total discharge
    AnyValue,             // 95 Total discharge under structure is larger than total approach discharge
    Velocity,             // 96 2-D computed velocity at left abutment face
    Velocity,             // 97 2-D computed velocity at right abutment face
    Velocity,             // 98 Average velocity at left side in portion of bridge section
    Velocity,             // 99 Average velocity at right side in portion of bridge section
    SignedLength,         // 100 Actual approach section left bank pt#
    SignedLength,         // 101 Actual approach section right pt#
    SignedLength,         // 102 Actual approach section point station
    Elevation,            // 103 Actual approach section point elevation
    SignedLength,         // 104 Actual bridge section left bank pt#
    SignedLength,         // 105 Actual bridge section right bank pt#
    SignedLength,         // 106 Actual bridge section point station
    Elevation,            // 107 Actual bridge section point elevation
    SignedLength,         // 108 Actual bridge deck point station
    Elevation,            // 109 Actual bridge deck high chord elevation
    Elevation,            // 110 Actual bridge deck low chord elevation
    Elevation,            // 111 Approach section water surface elevation
    ManningN,             // 112 Manning n approach left overbank
    ManningN,             // 113 Manning n approach channel
    ManningN,             // 114 Manning n approach right overbank
    ManningN,             // 115 Manning n bridge left overbank
    ManningN,             // 116 Manning n bridge channel
    ManningN,             // 117 Manning n bridge right overbank
    SpiralKf,             // 118 Override left abutment spiral flow coefficient Kf
    SpiralKf,             // 119 Override right abutment spiral flow coefficient Kf
    Elevation,            // 120 Left overbank high chord elevation at upstream side
    Elevation,            // 121 Channel high chord elevation at upstream side
    Elevation,            // 122 Right overbank high chord elevation at upstream side
    Velocity,             // 123 Left overbank flow velocity at upstream face of bridge
    Velocity,             // 124 Channel flow velocity at upstream face of bridge
    Velocity,             // 125 Right overbank flow velocity at upstream face of beidge
    Elevation,            // 126 Left overbank bed elevation at upstream side of bridge
    Elevation,            // 127 Channel bed elevation at upstream side of bridge
    Elevation,            // 128 Right overbank bed elevation at upstream side of bridge
};

std::string LimitText(double EnglishValue, int UnitsOption, int Quantity) {
    if (Quantity == 0)
        return FloatToTextTrim(10, 4, EnglishValue);
    const int units = UnitsOption == 2 ? 2 : 1;
    return FloatToTextTrim(10, 4, EnglishValue * UnitFactors[Quantity][units]) + " " + UnitLabels[Quantity][units];
}

std::string RangeFault(const InputFieldRange &Range, double Value, int UnitsOption, int Quantity) {
    if (Range.LowOpen ? !(Value > Range.Low) : !(Value >= Range.Low)) {
        if (Range.Low == 0)
            return Range.LowOpen ? "must be above 0" : "may not be negative";
        return (Range.LowOpen ? "must be above " : "may not be below ") + LimitText(Range.Low, UnitsOption, Quantity);
    }
    if (!(Value <= Range.High))
        return "may not be above " + LimitText(Range.High, UnitsOption, Quantity);
    return "";
}

std::string InputRangeFault(int Row, double Value, int UnitsOption, int Quantity) {
    if (Row < 1 || Row > 128)
        return "";
    return RangeFault(InputFieldRanges[Row], Value, UnitsOption, Quantity);
}

double InputFieldCursor::checked(int FieldRow, double Value, int Quantity) {
    Row = FieldRow;
    const std::string fault = InputRangeFault(FieldRow, Value, Scour().UnitsOption, Quantity);
    if (!fault.empty())
        refuse(FieldRow, fault);
    return Value;
}

void InputFieldCursor::refuse(int FieldRow, const std::string &Why) {
    Row = FieldRow;
    Reason = Why;
    RaiseError(Why);
}

void RaiseInputError(int Row, bool IsCulvert, const std::string &Reason) {
    RaiseError("Error in input: " + InputFieldName(Row, IsCulvert) + (Reason.empty() ? "" : " (" + Reason + ")"));
}

std::string InCulvertWords(std::string Text) {
    for (const auto &[from, to] : {std::pair<const char *, const char *>{"beidge", "culvert"},
                                   {"bridge/road", "culvert/road"},
                                   {"Bridge", "Culvert"},
                                   {"bridge", "culvert"},
                                   {"Abutment", "Side wall"},
                                   {"abutment", "side wall"}})
        ReplaceAll(from, to, Text);
    return Text;
}

namespace {

std::array<std::string, 129> culvertFieldNames() {
    std::array<std::string, 129> names;
    for (std::size_t row = 0; row < names.size(); ++row)
        names[row] = InCulvertWords(InputFieldNames[row]);
    // The culvert has one type for both walls, and its crown where the bridge has a low chord.
    names[25] = names[26] = "Culvert type";
    names[41] = "Left overbank elevation of culvert crown";
    names[42] = "Channel elevation of culvert crown";
    names[43] = "Right overbank elevation of culvert crown";
    return names;
}

} // namespace

const std::string &InputFieldName(int Row, bool IsCulvert) {
    static const std::array<std::string, 129> culvert = culvertFieldNames();
    const std::size_t row = Row >= 1 && Row <= 128 ? static_cast<std::size_t>(Row) : 0;
    return IsCulvert ? culvert[row] : InputFieldNames[row];
}
