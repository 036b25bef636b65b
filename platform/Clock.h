// The clock the program reads for report time stamps; tests replace it with a fixed time.
#pragma once

#include <functional>

namespace platform {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime &) const = default;
};

DateTime now();
// Replaces the clock; an empty function restores the system clock.
void setClock(std::function<DateTime()> clock);

} // namespace platform
