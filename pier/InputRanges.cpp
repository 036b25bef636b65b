// The input ranges of the pier-side windows and their messages.
#include "pier/InputRanges.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"

#include <cmath>

namespace pier {

namespace {

// A limit as the message shows it: 10000, 0.00000001.
std::string limitText(double Limit) {
    return FloatToTextTrim(15, 8, Limit);
}

} // namespace

// The switch checks the lower end: NonNegative, Positive and AboveOne break out to the shared
// upper-end test below, while AttackAngle, Any and Layers return from inside. Each test is a
// negated comparison. A NaN makes every comparison false, so it is refused rather than passed.
std::string RangeFault(double Value, const FieldRange &Range) {
    switch (Range.Low) {
    case InputRange::NonNegative:
        if (!(Value >= 0.0))
            return " can not be negative";
        break;
    case InputRange::Positive:
        if (!(Value > 0.0))
            return " must be greater than 0";
        // Only a range with a nonzero Smallest refuses tiny values. With DepthRange a value of
        // 1e-9 is refused, while CountRange leaves Smallest at 0 and takes any positive count.
        if (Value < Range.Smallest)
            return " may not be below " + limitText(Range.Smallest);
        break;
    case InputRange::AboveOne:
        if (!(Value > 1.0))
            return " must be greater than 1";
        break;
    case InputRange::AttackAngle:
        // The size of the angle is compared, so -30 passes and -95 is refused against AngleRange's
        // High of 90.
        if (!(std::fabs(Value) <= Range.High))
            return " must be from 0 to 90 degrees; an angle above 90 degrees is the same pier seen "
                   "from its other end, enter 180 minus the angle";
        return {};
    // Any is symmetric about 0, and the sign of the value picks which end the message names. With
    // ElevationRange, -2e5 gets the " may not be below -" form.
    case InputRange::Any:
        if (!(std::fabs(Value) <= Range.High))
            return Value < 0 ? " may not be below -" + limitText(Range.High)
                             : " may not be above " + limitText(Range.High);
        return {};
    case InputRange::Layers:
        return {};
    }
    // This is the shared upper end of the one-sided ranges. With SlopeRange, 1.5 is refused as
    // above its limit of 1.
    if (!(Value <= Range.High))
        return " may not be above " + limitText(Range.High);
    return {};
}

std::string LayerTextFault(const std::string &Text, const FieldRange &Range) {
    // The text is split at '+', giving one more field than there are '+' signs. "2*0.5+1" gives
    // "2*0.5" (thickness 2 before '*', size 0.5 after) and "1" (a size only). A part that does not
    // read as a number is skipped here.
    const int n = CharCount(Text, "+") + 1;
    std::string fault;
    for (int i = 1; i <= n; ++i) {
        const std::string field = GetField(Text, "+", i);
        const bool thick = field.find('*') != std::string::npos;
        double size = 0, thickness = 0;
        const bool sizeRead = TryStrToFloat(thick ? GetField(field, "*", 2) : field, size);
        const bool thicknessRead = thick && TryStrToFloat(GetField(field, "*", 1), thickness);
        // A sign fault returns at once, even after a limit fault found in an earlier field. Of the
        // limit faults, only the first one found is kept.
        if ((sizeRead && !(size > 0.0)) || (thicknessRead && thickness < 0.0))
            return ": every grain size must be greater than 0 and no layer thickness negative";
        if (!fault.empty())
            continue;
        if (sizeRead && size < Range.Smallest)
            fault = ": a grain size may not be below " + limitText(Range.Smallest);
        else if ((sizeRead && size > Range.High) || (thicknessRead && thickness > Range.High))
            fault = ": a grain size or layer thickness may not be above " + limitText(Range.High);
    }
    return fault;
}

std::string InputDataError(const std::string &FieldName, const std::string &Why) {
    // InputDataError keeps Why only for these two notation messages. Any other reason is dropped,
    // and the message names the field alone.
    const bool notation = Why == "Maximum soil layer can not exceed 3" ||
                          Why == "The soil layer requires Thickness*D50 of the upper layers";
    return "Input data error: " + FieldName + (notation ? ": " + Why : std::string());
}

std::string InputRangeMessage(const std::string &LabelCaption, const std::string &Fault) {
    return "Error in input: " + QuotedCaption(LabelCaption) + Fault;
}

void CheckInputRange(double Value, const FieldRange &Range, const std::string &LabelCaption) {
    const std::string fault = RangeFault(Value, Range);
    if (!fault.empty())
        RaiseError(InputRangeMessage(LabelCaption, fault));
}

} // namespace pier
