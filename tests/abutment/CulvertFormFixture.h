// A complete, valid English culvert project as control texts: an arched culvert without
// wingwalls, 20 ft wide over the channel with 30 ft of overbank on each side, free surface flow,
// one soil layer per part, clear water everywhere and every option left to the program. Its
// elevations are measured from the upstream channel bed, so the crown value 8 is the crown height.
// Its numbers are those of the whole culvert runs worked out by hand in CulvertScourTest.cpp.
#pragma once

#include "abutment/ScourInput.h"

// Builds a fresh form on each call and returns it by value, so a test may change its copy's texts
// without affecting any other test that calls this.
inline ScourFormTexts validCulvertForm() {
    ScourFormTexts f;
    // The grid headings are set before any control text, so the returned form carries them along
    // with the texts below.
    scour::setGridHeadings(f);
    // Pairs of control name and text, applied in table order. Other tests read these texts back:
    // CulvertFileTest expects the setbacks and skews 30 30 90 90, followed by ALEd, AcEd and ArEd
    // as 45 80 45, right after the two type lines. It also expects every input text to come back
    // unchanged from the project file, so editing a value here also changes what those tests look
    // for. ComboBox4 holds the culvert type ("Arched no wingwall"). The culvert tests overwrite
    // ComboBox5 with an abutment type to check that it never stops the culvert input. The
    // channel's HdCEd of 8 is replaced with 5 there to make only the channel submerged. The Q2h
    // discharges repeat the Q discharges of each part, and only the channel has a nonzero
    // degradation (-0.5). X1/X2 texts are left unset, and the file test expects them to stay blank
    // after reading back.
    const std::pair<const char *, const char *> values[] = {{"PRNameEd", "Culvert under Elm Road"},
                                                            {"PRNOEd", "C-4"},
                                                            {"Desc1Ed", "Arched culvert without wingwalls"},
                                                            {"QLEd", "200"},
                                                            {"QCEd", "1200"},
                                                            {"QREd", "200"},
                                                            {"WLEd", "40"},
                                                            {"WCEd", "30"},
                                                            {"WREd", "40"},
                                                            {"d1LEd", "2"},
                                                            {"d1CEd", "5"},
                                                            {"d1REd", "2"},
                                                            {"WSELEd", "5.5"},
                                                            {"WSELUEd", "6"},
                                                            {"Q2hLEd", "200"},
                                                            {"Q2hCEd", "1200"},
                                                            {"Q2hREd", "200"},
                                                            {"SFEd", "1.2"},
                                                            {"D50LEd", "0.2"},
                                                            {"D50CEd", "0.2"},
                                                            {"D50REd", "0.2"},
                                                            {"ZLEd", "2"},
                                                            {"ZREd", "2"},
                                                            {"SEd", "0.0005"},
                                                            {"ALEd", "45"},
                                                            {"AcEd", "80"},
                                                            {"ArEd", "45"},
                                                            {"ComboBox4", "Arched no wingwall"},
                                                            {"ComboBox5", "Rectangular"},
                                                            {"DegradeLEd", "0"},
                                                            {"DegradeCEd", "-0.5"},
                                                            {"DegradeREd", "0"},
                                                            {"SetbackLEd", "30"},
                                                            {"SetbackREd", "30"},
                                                            {"SkewLEd", "90"},
                                                            {"SkewREd", "90"},
                                                            {"WBLEd", "30"},
                                                            {"WBCEd", "20"},
                                                            {"WBREd", "30"},
                                                            {"HdLEd", "8"},
                                                            {"HdCEd", "8"},
                                                            {"HdREd", "8"},
                                                            {"VuLEd", "2"},
                                                            {"VuCEd", "6"},
                                                            {"VuREd", "2"},
                                                            {"HcLEd", "8"},
                                                            {"HcCEd", "8"},
                                                            {"HcREd", "8"},
                                                            {"HhLEd", "11"},
                                                            {"HhCEd", "11"},
                                                            {"HhREd", "11"},
                                                            {"UbLEd", "3"},
                                                            {"UbCEd", "0"},
                                                            {"UbREd", "3"},
                                                            {"D50BLEd", "0.2"},
                                                            {"D50BCEd", "0.05"},
                                                            {"D50BREd", "0.005"},
                                                            {"MigrateEd", "No"}};
    // The name and text are copied out of each pair as plain pointers and passed to setText, which
    // stores the text under that control name.
    for (auto [name, text] : values)
        f.setText(name, text);
    // The form holds only texts. Nothing here checks or parses them; the culvert input is read
    // later by the code under test.
    return f;
}
