// The same project in metric units: every typed length, discharge, area, velocity, unit discharge
// and shear stress of an English project's control texts multiplied by its unit factor, the soil
// layer texts and the section grids with them, and the metric button chosen. A run of the result
// computes the same bridge as the English project, so their results agree within the rounding of
// the factors.
#pragma once

#include "abutment/ScourInput.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <cctype>
#include <string>

namespace metricform {

// Every number of Text (a value or a soil layer text such as "2*0.5+0.002") times Factor.
inline std::string scaled(const std::string &text, double factor) {
    if (IsBlank(text))
        return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool starts = std::isdigit(static_cast<unsigned char>(c)) || c == '.' ||
                            (c == '-' && (i == 0 || text[i - 1] == ' '));
        if (!starts) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                     text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
            ++end;
        double value = 0;
        TryStrToFloat(text.substr(i, end - i), value);
        out += FloatToTextTrim(15, 10, value * factor);
        i = end;
    }
    return out;
}

} // namespace metricform

inline ScourFormTexts inMetricUnits(ScourFormTexts f) {
    using metricform::scaled;
    const struct {
        UnitQuantity quantity;
        const char *names[8];
    } fields[] = {
        {uqLength, {"WLEd", "WCEd", "WREd", "d1LEd", "d1CEd", "d1REd", "WSELEd", "WSELUEd"}},
        {uqLength,
         {"D50LEd", "D50CEd", "D50REd", "D50BLEd", "D50BCEd", "D50BREd", "SetbackLEd", "SetbackREd"}},
        {uqLength, {"WBLEd", "WBCEd", "WBREd", "HdLEd", "HdCEd", "HdREd", "HcLEd", "HcCEd"}},
        {uqLength, {"HcREd", "HhLEd", "HhCEd", "HhREd", "UbLEd", "UbCEd", "UbREd", "DegradeLEd"}},
        {uqLength,
         {"DegradeCEd", "DegradeREd", "LAbutOffEd", "WSELAEd", "LeftAPtEd", "RightAPtEd", "LeftBPtEd",
          "RightBPtEd"}},
        {uqDischarge, {"QLEd", "QCEd", "QREd", "Q2hLEd", "Q2hCEd", "Q2hREd", "Q2oLEd", "Q2oCEd"}},
        {uqDischarge, {"Q2oREd"}},
        {uqArea, {"ALEd", "AcEd", "ArEd"}},
        {uqVelocity, {"VuLEd", "VuCEd", "VuREd", "VCLEd", "VCCEd", "VCREd", "VfaceLEd", "VFaceREd"}},
        {uqVelocity, {"VaveLEd", "VaveREd"}},
        {uqUnitDischarge, {"Q2LEd", "Q2CEd", "Q2REd"}},
        {uqShear, {"TcLEd", "TcCEd", "TcREd", "T1LEd", "T1CEd", "T1REd"}},
    };
    for (const auto &group : fields) {
        const double factor = UnitFactors[group.quantity][2];
        for (const char *name : group.names)
            if (name)
                f.setText(name, scaled(f.text(name), factor));
    }
    const double foot = UnitFactors[uqLength][2];
    const std::pair<GridTexts *, int> lengths[] = {
        {&f.StringGrid2, 1}, {&f.StringGrid2, 2}, {&f.StringGrid3, 1}, {&f.StringGrid3, 2},
        {&f.StringGrid4, 1}, {&f.StringGrid4, 2}, {&f.StringGrid4, 3}};
    for (auto [grid, col] : lengths)
        for (int r = 1; r < grid->rowCount(); ++r)
            grid->setCell(col, r, scaled(grid->cell(col, r), foot));
    f.MetricUnits = true;
    return f;
}
