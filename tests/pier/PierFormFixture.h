// Forms of the pier-side windows (pier, coarse bed, erodible rock) holding sound texts for every
// input, so each test changes only what it is about.
#pragma once

#include "pier/CoarseBed.h"
#include "pier/PierInput.h"
#include "pier/RockScour.h"

#include <string>

// Every edit of every option gets a valid text, whatever the option, so any option reads and
// writes without error. Units are 1, and K2Ed and K4Ed stay blank, so no override is written.
// PierFileTest compares exact file lines built from these texts, such as "Mill Creek Bridge" and
// "10 5 3 30", so any change here changes those expected lines.
inline PierFormTexts validPierForm(int option) {
    PierFormTexts f;
    f.Option = option;
    f.Units = 1;
    const std::pair<const char *, const char *> texts[] = {{"PRNameEd", "Mill Creek Bridge"},
                                                           {"PRNOEd", "B-1234"},
                                                           {"Desc1Ed", "Pier 2"},
                                                           {"Desc2Ed", "Design flood"},
                                                           {"Y1Ed", "10"},
                                                           {"V1Ed", "5"},
                                                           {"aEd", "3"},
                                                           {"LEd", "30"},
                                                           {"K1Ed", "1.1"},
                                                           {"K3Ed", "1.1"},
                                                           {"ThetaEd", "0"},
                                                           {"K2Ed", ""},
                                                           {"K4Ed", ""},
                                                           {"CSEd", "2"},
                                                           {"WSELpEd", "100"},
                                                           {"pDegradeEd", "-1"},
                                                           {"D50Ed", "0.002"},
                                                           {"KsEd", "0.005"},
                                                           {"CapWEd", "10"},
                                                           {"CapTEd", "4"},
                                                           {"CapLEd", "40"},
                                                           {"FEd", "2"},
                                                           {"yfEd", "2"},
                                                           {"K1fEd", "1.1"},
                                                           {"NaEd", "3"},
                                                           {"NLEd", "4"},
                                                           {"SaEd", "3.5"},
                                                           {"SLEd", "9"},
                                                           {"PaEd", "1.5"},
                                                           {"PLEd", "1.25"},
                                                           {"KaEd", "1"}};
    // Texts for edits the chosen option does not use stay set. For example, option 1 still holds
    // cap width 10, which lets the round-trip tests show that such edits are not carried through
    // the file.
    for (const auto &[name, text] : texts)
        f.setText(name, text);
    return f;
}

// The coarse-bed worked example: a 3 ft by 12 ft pier in 5 ft of water at 6 ft/s on a bed of D50
// 0.2 ft and D84 0.4 ft.
inline CoarseFormTexts coarseWorkedExampleForm() {
    // The texts of the coarse-bed window are set in one pass. K2Ed is left blank, as in the pier
    // form, and CSEd is 0 rather than blank.
    CoarseFormTexts f;
    f.UnitsItem = 0;
    const std::pair<const char *, const char *> texts[] = {
        {"Y1Ed", "5"},    {"V1Ed", "6"},    {"VcEd", "8"},      {"aEd", "3"},         {"LEd", "12"},
        {"ThetaEd", "0"}, {"CSEd", "0"},    {"WSELpEd", "100"}, {"pDegradeEd", "-1"}, {"D50Ed", "0.2"},
        {"KsEd", "0.4"},  {"SaEd", "2.65"}, {"K1Ed", "1"},      {"K2Ed", ""},
    };
    for (auto [name, text] : texts)
        f.setText(name, text);
    return f;
}

// The metric worked example of the rock window: very soft, heavily jointed rock with clay-filled
// joints.
inline RockFormTexts rockMetricExampleForm() {
    // PierShape and UnitsOption are set as numbers, and the rest as texts. MsCB, JnCB and JrCB
    // hold whole item texts, a leading number followed by its description, whereas JaEd, JsEd and
    // the other edits hold bare numbers.
    RockFormTexts f;
    f.PierShape = 1;
    f.UnitsOption = 2;
    f.setText("ProjectEd", "Bridge 12 pier 3");
    f.setText("REd", "3");
    f.setText("SEd", "0.002");
    f.setText("VEd", "3");
    f.setText("WEd", "1");
    f.setText("MsCB", "0.87: Very soft rock Qu<1.7 Mpa");
    f.setText("RQDEd", "5");
    f.setText("JnCB", "5.00: Multiple joint/fissure sets");
    f.setText("JrCB", "0.5: Tight or closing slickensided planar");
    f.setText("JaEd", "18");
    f.setText("JsEd", "0.49");
    return f;
}
