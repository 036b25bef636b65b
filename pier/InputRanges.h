// The ranges a pier-side input may take, written as data beside each window's field list, and
// the one check that refuses a value outside its range with "Error in input: " + the caption of
// the field's label, before anything is computed. Elevations and aggradation/degradation take
// any value; sizes, depths, velocities and factors may not be negative (or zero where a formula
// needs them positive); the flow attack angle is limited to 0..90 degrees.
#pragma once

#include <string>

namespace pier {

enum class InputRange {
    Any,         // elevations, aggradation/degradation, the tanh argument
    NonNegative, // may be 0, never negative
    Positive,    // must be greater than 0
    AboveOne,    // specific gravity of a grain or a rock: greater than 1
    AttackAngle, // size of the flow attack angle: 0 to 90 degrees (its sign only tells the side)
    Layers,      // layer text "T1*D1+T2*D2+D3": every size above 0, no thickness negative
};

// A label's caption as the message shows it: trailing blanks and the closing ":" removed.
std::string InputCaption(const std::string &LabelCaption);
// The message of a value outside its range: "Error in input: " + the caption, with the range.
std::string InputRangeMessage(InputRange Range, const std::string &LabelCaption);
// True when Value lies in Range (Layers: not checked here, see LayerTextInRange).
bool InRange(double Value, InputRange Range);
// True when every grain size of a layer text is above 0 and no thickness is negative; parts that
// are not numbers are left to the text's reader.
bool LayerTextInRange(const std::string &Text);
// The first input of a window found outside its range: the control that holds it and the message.
// Control is empty when every input lies in its range.
struct InputFault {
    std::string Control;
    std::string Message;
    explicit operator bool() const { return !Control.empty(); }
};

// Raises InputRangeMessage when Value lies outside Range.
void CheckInputRange(double Value, InputRange Range, const std::string &LabelCaption);

} // namespace pier
