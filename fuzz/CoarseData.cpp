// Fuzz target: the coarse-bed data file reader, and writing back what it read.
#include "fuzz/FuzzSupport.h"
#include "pier/CoarseDataFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    fuzzsupport::refusesOnlyWithMessage([&] {
        const CoarseFormTexts form = ReadCoarseDataText(text, "Coarse.data");
        if (form.UnitsItem != 0 && form.UnitsItem != 1)
            std::abort();
        (void)WriteCoarseDataText(form);
    });
    return 0;
}
