// Fuzz target: the recent-file list reader. What it takes is a list of names within its limits.
#include "document/ProjectDocument.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    fuzzsupport::refusesOnlyWithMessage([&] {
        const std::vector<std::string> names = scour::recentListNames(text);
        if (names.size() > static_cast<std::size_t>(scour::MaxRecentListLines))
            std::abort();
        for (const std::string &name : names)
            for (const char c : name)
                if (name.size() > scour::MaxRecentNameBytes || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    std::abort();
    });
    return 0;
}
