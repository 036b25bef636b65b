// The ranges a pier-side input may take, written as data beside each window's field list, and
// the one check that refuses a value outside its range with "Error in input: " + the caption of
// the field's label and why, before anything is computed. Elevations, aggradation/degradation
// and the footing top may be negative; sizes, depths, velocities and factors may not be (nor zero
// where a formula needs them positive); the flow attack angle is limited to 0..90 degrees. Every
// range also has an upper end far beyond any bridge, so that a mistyped exponent is refused
// instead of filling a report with numbers of no meaning, and a positive size, depth or factor a
// smallest value, so that a formula dividing by it cannot overflow.
#pragma once

#include <limits>
#include <string>

namespace pier {

// The lower end of a range.
enum class InputRange {
    Any,         // elevations, aggradation/degradation, the tanh argument
    NonNegative, // may be 0, never negative
    Positive,    // must be greater than 0
    AboveOne,    // specific gravity of a grain or a rock: greater than 1
    AttackAngle, // size of the flow attack angle: 0 to 90 degrees (its sign only tells the side)
    Layers,      // layer text "T1*D1+T2*D2+D3": every size above 0, no thickness negative
};

// The range of one input, for the value as typed: the limits hold in feet and in metres alike,
// since they lie so far beyond any bridge that the unit makes no difference.
struct FieldRange {
    InputRange Low;
    double High;         // largest value accepted (for Any the largest size either way; for a
                         // layer text the largest grain size and thickness)
    double Smallest = 0; // a positive value (a layer text's grain size) below it is refused
};

// Ranges by kind of quantity.
inline constexpr double SmallestPositiveInput = 1e-8;
inline constexpr FieldRange DepthRange{InputRange::Positive, 1e4, SmallestPositiveInput}; // flow depths
inline constexpr FieldRange SizeRange{InputRange::Positive, 1e4, SmallestPositiveInput}; // pier, cap and pile sizes
inline constexpr FieldRange LengthRange{InputRange::NonNegative, 1e4};  // lengths, spacings, scour depths
inline constexpr FieldRange SignedLengthRange{InputRange::Any, 1e4};    // footing top, aggradation
inline constexpr FieldRange ElevationRange{InputRange::Any, 1e5};
inline constexpr FieldRange VelocityRange{InputRange::NonNegative, 1e3};
inline constexpr FieldRange PositiveVelocityRange{InputRange::Positive, 1e3, SmallestPositiveInput};
inline constexpr FieldRange GrainSizeRange{InputRange::Positive, 1e4, SmallestPositiveInput};
inline constexpr FieldRange LayersRange{InputRange::Layers, 1e4, SmallestPositiveInput};
inline constexpr FieldRange FactorRange{InputRange::Positive, 100, SmallestPositiveInput}; // K factors
inline constexpr FieldRange CountRange{InputRange::Positive, 1000};                       // piles
inline constexpr FieldRange AngleRange{InputRange::AttackAngle, 90};
inline constexpr FieldRange SpecificGravityRange{InputRange::AboveOne, 10};
inline constexpr FieldRange SlopeRange{InputRange::NonNegative, 1};
inline constexpr FieldRange PercentRange{InputRange::Positive, 100, SmallestPositiveInput};
inline constexpr FieldRange RockNumberRange{InputRange::Positive, 1000, SmallestPositiveInput};
inline constexpr FieldRange AnyNumberRange{InputRange::Any, std::numeric_limits<double>::max()};

// Why Value lies outside Range, as it follows the caption in the message (" must be greater than
// 0", " may not be above 10000"); empty when it lies inside (a layer text: see LayerTextFault).
std::string RangeFault(double Value, const FieldRange &Range);
// Why a layer text lies outside Range (": every grain size must be greater than 0 and no layer
// thickness negative", ": a grain size may not be below 0.00000001", ...); empty when every size
// and thickness lies inside. Parts that are not numbers are left to the text's reader.
std::string LayerTextFault(const std::string &Text, const FieldRange &Range);
// The message of a text that cannot be read: "Input data error: " + FieldName, and, when Why is a
// layer text's breach of the notation (more than 3 layers, an upper layer without its thickness),
// ": " + Why.
std::string InputDataError(const std::string &FieldName, const std::string &Why);
// The message of a fault: "Error in input: " + the caption + the fault.
std::string InputRangeMessage(const std::string &LabelCaption, const std::string &Fault);
// The first input of a window found outside its range: the control that holds it and the message.
// Control is empty when every input lies in its range.
struct InputFault {
    std::string Control;
    std::string Message;
    explicit operator bool() const { return !Control.empty(); }
};

// Raises InputRangeMessage when Value lies outside Range.
void CheckInputRange(double Value, const FieldRange &Range, const std::string &LabelCaption);

} // namespace pier
