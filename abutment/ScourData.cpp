// The one instance of the abutment module's data and the constant text tables beside it.
#include "abutment/ScourData.h"

ScourData &Scour() {
    static ScourData data;
    return data;
}

void ResetScourData() {
    Scour() = ScourData{};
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
    "Average velocity at left side in portion of bridge section",              // 99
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

std::string replaced(std::string s, const std::string &from, const std::string &to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::array<std::string, 129> culvertFieldNames() {
    std::array<std::string, 129> names;
    for (std::size_t row = 0; row < names.size(); ++row) {
        std::string n = InputFieldNames[row];
        for (const auto &[from, to] : {std::pair<const char *, const char *>{"beidge", "culvert"},
                                       {"bridge/road", "culvert/road"},
                                       {"Bridge", "Culvert"},
                                       {"bridge", "culvert"},
                                       {"Abutment", "Side wall"},
                                       {"abutment", "side wall"}})
            n = replaced(n, from, to);
        names[row] = n;
    }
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
