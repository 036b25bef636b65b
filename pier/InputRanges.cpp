// The input ranges of the pier-side windows and their messages.
#include "pier/InputRanges.h"

#include "engineering/StringU.h"
#include "platform/Exception.h"

#include <cmath>

namespace pier {

std::string InputCaption(const std::string &LabelCaption) {
    std::string c = LabelCaption;
    while (!c.empty() && (c.back() == ' ' || c.back() == ':'))
        c.pop_back();
    return c;
}

std::string InputRangeMessage(InputRange Range, const std::string &LabelCaption) {
    const std::string head = "Error in input: " + InputCaption(LabelCaption);
    switch (Range) {
    case InputRange::NonNegative:
        return head + " can not be negative";
    case InputRange::Positive:
        return head + " must be greater than 0";
    case InputRange::AboveOne:
        return head + " must be greater than 1";
    case InputRange::AttackAngle:
        return head + " must be from 0 to 90 degrees; an angle above 90 degrees is the same pier seen "
                      "from its other end, enter 180 minus the angle";
    case InputRange::Layers:
        return head + ": every grain size must be greater than 0 and no layer thickness negative";
    case InputRange::Any:
        break;
    }
    return head;
}

bool InRange(double Value, InputRange Range) {
    switch (Range) {
    case InputRange::NonNegative:
        return Value >= 0.0;
    case InputRange::Positive:
        return Value > 0.0;
    case InputRange::AboveOne:
        return Value > 1.0;
    case InputRange::AttackAngle:
        return std::fabs(Value) <= 90.0;
    case InputRange::Any:
    case InputRange::Layers:
        break;
    }
    return true;
}

bool LayerTextInRange(const std::string &Text) {
    const int n = CharCount(Text, "+") + 1;
    for (int i = 1; i <= n; ++i) {
        const std::string field = GetField(Text, "+", i);
        const bool thick = field.find('*') != std::string::npos;
        double size = 0, thickness = 0;
        if (TryStrToFloat(thick ? GetField(field, "*", 2) : field, size) && !(size > 0.0))
            return false;
        if (thick && TryStrToFloat(GetField(field, "*", 1), thickness) && thickness < 0.0)
            return false;
    }
    return true;
}

void CheckInputRange(double Value, InputRange Range, const std::string &LabelCaption) {
    if (!InRange(Value, Range))
        RaiseError(InputRangeMessage(Range, LabelCaption));
}

} // namespace pier
