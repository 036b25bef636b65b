// Shared by the fuzz targets: the program's own exception is the expected way to refuse bad
// input; anything else escaping, a crash, a sanitizer report or a non-finite value read is a bug.
#pragma once

#include "platform/Exception.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzsupport {

inline void requireFinite(double v, const char *what) {
    if (!std::isfinite(v)) {
        std::fprintf(stderr, "non-finite value read: %s\n", what);
        std::abort();
    }
}

template <class F> void refusesOnlyWithMessage(F &&f) {
    try {
        f();
    } catch (const platform::Exception &e) {
        if (e.message().empty()) {
            std::fprintf(stderr, "refused with an empty message\n");
            std::abort();
        }
    }
}

} // namespace fuzzsupport
