// Fuzz target: the pier scour project file reader in both layouts, and the writer over what it
// read: a text that reads must write and read back to the same texts.
#include "pier/PierFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    fuzzsupport::refusesOnlyWithMessage([&] {
        const pier::PierFileContents r = pier::readPierFileText(text, "fuzz.psf");
        // Written again, the project reads back as written (when every word item can be stored).
        const std::string again = pier::writePierFileText(r.Form);
        const pier::PierFileContents back = pier::readPierFileText(again, "fuzz.psf");
        if (pier::writePierFileText(back.Form) != again) {
            std::fprintf(stderr, "pier file does not read back as written\n");
            std::abort();
        }
    });
    return 0;
}
