// The one instance of the pier module's data and the constant text tables beside it.
#include "pier/PierData.h"

// This is a function-local static, built on the first call. Every caller gets this same object, so
// a value one reader stores is seen by the kernels and the report.
PierData &Pier() {
    static PierData data;
    return data;
}

void ResetPierData() {
    // Assigning a fresh PierData restores every default member initializer: Option 6, Units 1, K4
    // 1.0, and all tables and flags zeroed.
    Pier() = PierData{};
}

// Index 0 is empty so that an option code indexes the table directly. Entries 3 and 5 carry no
// "Option" number in their text.
const std::array<std::string, 7> PierOptionNames = {
    "",
    "Option 1 Pier foundation not exposed",
    "Option 2 Pier with exposed footing or pile cap",
    "Multiple columns skewed to the flow",
    "Option 3 Pier with pile cap and pile group exposed",
    "Wide pier in shallow water",
    "Option 4 Pier with pile group auto solve options 1 thru 3 and contraction conditions"};

// These use the same indexing as PierOptionNames. They are the radio-button texts and differ from
// the report names in places, such as option 6.
const std::array<std::string, 7> PierOptionCaptions = {
    "",
    "Option 1 Pier foundation not exposed",
    "Option 2 Pier with exposed footing slab or pile cap",
    "Multiple Columns Skewed To The Flow",
    "Option 3 Pier with pile cap and pile group exposed",
    "Wide piers in shallow water",
    "Option 4 QRH procedures for complex pier (recommended)"};

// The button names do not follow the option codes in order: option 3 is RadioButton4 and option 6
// is RadioButton3. Look a button up here rather than deriving its name from the code.
const std::array<std::string, 7> PierOptionRadioButtons = {
    "", "RadioButton1", "RadioButton2", "RadioButton4", "RadioButton6", "RadioButton7", "RadioButton3"};

// The index is the field number that the readers note, so an entry must stay at its position. The
// text is printed as it stands after "Input data error: ", so editing it changes the message the
// user sees.
const std::array<std::string, 33> PierFieldNames = {
    "",
    "Water depth just upstream of pier",                                       // 1
    "Flow velocity just upstream of pier at nose",                             // 2
    "Pier width",                                                              // 3
    "Pier length",                                                             // 4
    "Flow attach angle",                                                       // 5
    "Pier nose shape coorection factor K1",                                    // 6
    "Stream bed condition correction factor K3",                               // 7
    "Armoring correction factor K4",                                           // 8
    "Distance from bed to top of exposed footing",                             // 9
    "Grain roughness of the bed (D84 for sand 3.5*D84 for gravel or coarser)", // 10
    "Number of pile column in pier width directon",                            // 11
    "Number of pile row in pier length direction",                             // 12
    "Spacing of pile in pier width direction",                                 // 13
    "Spacing of pile in pier length direction",                                // 14
    "Debris option",                                                           // 15
    "Pile cap width",                                                          // 16
    "Pile cap thick",                                                          // 17
    "Stream bed median particle size D50",                                     // 18
    "Pile shape correction factor K1p",                                        // 19
    "Pile size in pier width direction",                                       // 20
    "Pile size in pier length direction",                                      // 21
    "Critical Velocity",                                                       // 22
    "Angle of attack correction factor K2",                                    // 23
    "Median grain size D50 for K4",                                            // 24
    "95% finer grain size D95 for K4",                                         // 25
    "Distance between footing/pile cap front edge and pier stem",              // 26
    "Footing/Pile cap length",                                                 // 27
    "Footing/pilecap shape correction factor K1f",                             // 28
    "Soil layer thickness were different between D50 and D84",                 // 29
    "Contraction scour depth at pier",                                         // 30
    "Water surface elevation at upstream of the pier",                         // 31
    "Aggrdation/Degradation at pier"};                                         // 32
