// A complete, valid English abutment project as control texts, shared by the input-check,
// project-file and window tests and by the benchmarks.
#pragma once

#include "abutment/ScourData.h"
#include "abutment/ScourInput.h"

#include <array>
#include <utility>

// The edits of the project in the window's order: a bridge over Mill Creek under free surface
// flow, with two soil layers under the channel.
inline constexpr std::pair<const char *, const char *> ValidScourEdits[] = {
    {"PRNameEd", "Bridge over Mill Creek"},
    {"PRNOEd", "P-17"},
    {"QLEd", "1000"},
    {"QCEd", "5000"},
    {"QREd", "800"},
    {"WLEd", "200"},
    {"WCEd", "100"},
    {"WREd", "150"},
    {"d1LEd", "3"},
    {"d1CEd", "10"},
    {"d1REd", "2.5"},
    {"WSELEd", "100"},
    {"WSELUEd", "101"},
    {"Q2hLEd", "900"},
    {"Q2hCEd", "5000"},
    {"Q2hREd", "800"},
    {"SFEd", "1"},
    {"D50LEd", "0.001"},
    {"D50CEd", "0.002"},
    {"D50REd", "0.001"},
    {"ZLEd", "2"},
    {"ZREd", "2"},
    {"SEd", "0.001"},
    {"ALEd", "300"},
    {"AcEd", "1000"},
    {"ArEd", "240"},
    {"X1LEd", "0.5"},
    {"X1REd", "0.5"},
    {"X2LEd", "1"},
    {"X2REd", "1"},
    {"DegradeLEd", "0"},
    {"DegradeCEd", "-1"},
    {"DegradeREd", "0"},
    {"SetbackLEd", "50"},
    {"SetbackREd", "60"},
    {"SkewLEd", "90"},
    {"SkewREd", "90"},
    {"WBLEd", "100"},
    {"WBCEd", "100"},
    {"WBREd", "80"},
    {"HdLEd", "102"},
    {"HdCEd", "102"},
    {"HdREd", "102"},
    {"VuLEd", "2"},
    {"VuCEd", "5"},
    {"VuREd", "2"},
    {"HcLEd", "102"},
    {"HcCEd", "102"},
    {"HcREd", "102"},
    {"HhLEd", "105"},
    {"HhCEd", "105"},
    {"HhREd", "105"},
    {"UbLEd", "96"},
    {"UbCEd", "90"},
    {"UbREd", "97"},
    {"D50BLEd", "0.002"},
    {"D50BCEd", "2*0.5+0.002"},
    {"D50BREd", "0.001"}};
// The abutment types and the lateral migration, chosen in their combo boxes.
inline constexpr std::pair<const char *, const char *> ValidScourChoices[] = {
    {"ComboBox4", "Spill-through"}, {"ComboBox5", "Vertical wall"}, {"MigrateEd", "No"}};

// The project with a description, the deck's low chord over the channel below the water (pressure
// flow there) and the scour types of the three approach parts.
inline ScourFormTexts validScourForm() {
    ScourFormTexts f;
    scour::setGridHeadings(f);
    for (auto [name, text] : ValidScourEdits)
        f.setText(name, text);
    for (auto [name, text] : ValidScourChoices)
        f.setText(name, text);
    const std::pair<const char *, const char *> values[] = {{"Desc1Ed", "Route 9, north abutment"},
                                                            {"HdCEd", "99"},
                                                            {"ComboBox1", "Live bed"},
                                                            {"ComboBox2", "Live bed"},
                                                            {"ComboBox3", "Clear water"}};
    for (auto [name, text] : values)
        f.setText(name, text);
    return f;
}

// The same project with the Manning n values under the bridge typed, as the cohesive soil method
// needs them (it asks for them otherwise).
inline ScourFormTexts validScourFormWithBridgeN() {
    ScourFormTexts f = validScourForm();
    f.setText("nLBEd", "0.035");
    f.setText("nCBEd", "0.03");
    f.setText("nRBEd", "0.035");
    return f;
}

// Which parts (1..3) have a chord at a face, that is a deck over them there.
inline std::array<bool, 4> decks(const ChordTriple &chords) {
    return {false, chords[1].has_value(), chords[2].has_value(), chords[3].has_value()};
}
