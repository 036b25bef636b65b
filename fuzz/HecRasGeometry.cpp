// Fuzz target: the HEC-RAS geometry file: the index, every cross section and every bridge deck.
// The index finds each section's lowest elevation without reading every point in full; it must
// be, to the bit, the lowest of the points the section reads.
#include "fuzz/FuzzSupport.h"
#include "hydraulics/HecRasU.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using fuzzsupport::refusesOnlyWithMessage;
using fuzzsupport::requireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    // The lines are split outside refusesOnlyWithMessage, so any exception from splitLines, even
    // the program's own, escapes the wrapper and ends the run as a bug.
    const auto lines = hecras::splitLines(text);
    refusesOnlyWithMessage([&] {
        const auto index = hecras::indexGeometry(lines, "fuzz.g01");
        for (const auto &r : index.records) {
            requireFinite(r.station, "station");
            requireFinite(r.reachLength, "reach length");
        }
        // Each section is read under its own nested wrapper, so a section that is refused does not
        // stop the remaining sections from being checked.
        for (int s : index.sections)
            refusesOnlyWithMessage([&] {
                const auto sec = hecras::readSection(lines, index.records[s], "fuzz.g01");
                // With no points the lowest value stays 1e20, so the index must also report 1e20
                // for an empty section.
                double lowest = 1e20;
                for (const auto &p : sec.points) {
                    requireFinite(p.station, "section station");
                    requireFinite(p.elevation, "section elevation");
                    lowest = std::min(lowest, p.elevation);
                }
                const double indexed = index.records[s].minElevation;
                // Bit patterns are compared rather than values, so 0.0 against -0.0 counts as a
                // mismatch, and the index must reach its minimum by the same arithmetic as
                // readSection.
                if (std::memcmp(&lowest, &indexed, sizeof lowest) != 0) {
                    std::fprintf(stderr, "lowest elevation %.17g, indexed %.17g\n", lowest, indexed);
                    std::abort();
                }
                for (double v : {sec.leftBank, sec.rightBank, sec.nL, sec.nC, sec.nR})
                    requireFinite(v, "bank or n");
            });
        // Every bridge has its deck read twice, once with upstream false and once with it true,
        // and each read can be refused on its own.
        for (int b : index.bridges)
            for (bool upstream : {false, true})
                refusesOnlyWithMessage([&] {
                    for (const auto &p : hecras::readDeck(lines, index.records[b], upstream, "fuzz.g01")) {
                        requireFinite(p.station, "deck station");
                        requireFinite(p.highChord, "high chord");
                        requireFinite(p.lowChord, "low chord");
                    }
                    (void)hecras::downstreamSection(index, b, "fuzz.g01");
                    (void)hecras::upstreamSection(index, b, "fuzz.g01");
                });
    });
    return 0;
}
