// Fuzz target: the abutment and culvert project file reader, in every layout it accepts.
#include "abutment/ScourFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (bool culvert : {false, true})
        fuzzsupport::refusesOnlyWithMessage([&] { (void)scour::readProjectText(text, culvert, "fuzz.asc"); });
    return 0;
}
