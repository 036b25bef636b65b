// Fuzz target: the HEC-RAS project and plan file readers.
#include "fuzz/FuzzSupport.h"
#include "hydraulics/HecRasU.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    fuzzsupport::refusesOnlyWithMessage([&] {
        // Here the split runs inside the wrapper, so a refusal while splitting counts as expected
        // input handling rather than a bug.
        const auto lines = hecras::splitLines(text);
        (void)hecras::readProjectInfo(lines);
        (void)hecras::readPlanGeometryId(lines);
    });
    return 0;
}
