// Fuzz target: the rock scour project file reader, and writing back what it read.
#include "pier/RockFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    fuzzsupport::refusesOnlyWithMessage([&] {
        const RockFormTexts form = ReadRockText(text, "fuzz.rsf");
        if (form.PierShape < 1 || form.PierShape > 3 || form.UnitsOption < 1 || form.UnitsOption > 2)
            std::abort();
        (void)WriteRockText(form);
    });
    return 0;
}
