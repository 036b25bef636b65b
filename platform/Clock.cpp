// The replaceable clock.
#include "platform/Clock.h"

#include <ctime>

namespace platform {

namespace {
std::function<DateTime()> g_clock;
}

// An installed clock wins; otherwise local time is read and tm's year-since-1900 and zero-based
// month are converted to calendar values.
DateTime now() {
    if (g_clock)
        return g_clock();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void setClock(std::function<DateTime()> clock) { g_clock = std::move(clock); }

} // namespace platform
