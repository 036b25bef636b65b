// Fuzz target: the riprap window's import of an abutment or culvert project file, which also turns
// the waterway areas into depths and takes the depths older layouts store.
#include "abutment/AbutRip.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (bool abutment : {true, false})
        fuzzsupport::refusesOnlyWithMessage(
            [&] { (void)scour::importRiprapProject(text, abutment, "fuzz.asc"); });
    return 0;
}
