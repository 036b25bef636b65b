// The scour-parameter table of the abutment window: the approach-section velocities, Froude
// numbers, shear stresses, scour types and k2 that a run would use, computed from the current
// input on a copy of the module data, so that looking at them never changes the last run.
#pragma once

#include "abutment/ScourEngine.h"
#include "abutment/ScourInput.h"

#include <functional>

struct ScourParameterTable {
    Triple Velocity{}; // ft/s
    Triple Froude{};
    Triple CriticalShear{};     // psf
    Triple BoundaryShear{};     // psf
    BoolTriple Live{};          // true = live bed
    Triple SedimentParameter{}; // k2
};

// Reads what the approach hydraulics use (discharges, widths, depths, upstream water surface,
// D50s, the user's shears, scour types and k2, energy slope, upstream chords and bed) into the
// module data; a failure raises "Error in input: " followed by the field's name, in the culvert
// window's words when IsCulvert.
void ReadScourParameterInput(const ScourFormTexts &Form, bool IsCulvert = false);

// Reads the input and runs the steps of a run of method RunMode up to its approach hydraulics as
// the window would: SetMethodDefaults (the k2, scour-type rule and safety factor a method other
// than the first sets itself), then ComputeApproach; so the table shows what that method uses.
// Then puts the module data and the run's results back as they were, whatever happened.
ScourParameterTable ComputeScourParameters(const ScourFormTexts &Form, int RunMode,
                                           const std::function<void()> &SetMethodDefaults,
                                           const std::function<void()> &ComputeApproach,
                                           bool IsCulvert = false);
