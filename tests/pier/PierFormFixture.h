// A pier form holding sound texts for every edit, so each test changes only what it is about.
#pragma once

#include "pier/PierInput.h"

#include <string>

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
    for (const auto &[name, text] : texts)
        f.setText(name, text);
    return f;
}
