// The checked open of a file far over the size limit: a 200 MB file (sparse, so it costs no disk)
// must be refused from its size alone, without being read, by each of the project windows' opens
// (the abutment project through its document, the pier project with its signature, the rock file
// without one); the figure, the three refusals together, should stay well under 100 ms.
#include "bench/BenchSupport.h"

#include "document/ProjectDocument.h"
#include "platform/SafeFile.h"
#include "tests/support/QuietDocumentHost.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

void BM_RefuseOversizeFile(benchmark::State &state) {
    const std::string huge = bench::scratchFolder() + "/huge.asc";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "ABUTSCOUR:V033004\n";
    }
    std::filesystem::resize_file(huge, 200u * 1024 * 1024);
    // The abutment window's side of its document: the signature it opens with, nothing loaded.
    testsupport::QuietDocumentHost host("ABUTSCOUR", "Not a ABUTMENT SCOUR file");
    scour::ProjectDocument abutment(host);
    const std::function<void()> opens[] = {
        [&] { abutment.openFile(huge); },
        [&] { platform::readFileChecked(huge, "PIERSCOUR", "Not a PIER SCOUR file"); },
        [&] { platform::readFileChecked(huge); },
    };
    for (auto _ : state) {
        int refused = 0;
        for (const auto &open : opens) {
            try {
                open();
            } catch (const std::exception &) {
                ++refused;
            }
        }
        if (refused != 3)
            state.SkipWithError("a 200 MB file was read");
        benchmark::DoNotOptimize(refused);
    }
    std::filesystem::remove(huge);
}
BENCHMARK(BM_RefuseOversizeFile)->Unit(benchmark::kMillisecond);

} // namespace
