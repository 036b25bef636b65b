// A bridge for the riprap tests as the riprap window's control texts.
#pragma once

#include <map>
#include <string>

// A bridge with all three parts computed from their discharges: left 4 ft deep and 40 ft wide,
// channel 10 ft and 100 ft, right 3 ft and 30 ft; setbacks 25 ft (half of 5 yC) and 0.
inline std::map<std::string, std::string> riprapThreeParts() {
    return {{"d0DSLEd", "4"},
            {"d0DSCEd", "10"},
            {"d0DSREd", "3"},
            {"ComboBox4", "Vertical"},
            {"ComboBox5", "Spill-through"},
            {"QLEd", "1000"},
            {"QCEd", "6000"},
            {"QREd", "500"},
            {"WBLEd", "40"},
            {"WBCEd", "100"},
            {"WBREd", "30"},
            {"SetbackLEd", "25"},
            {"SetbackREd", "0"}};
}
