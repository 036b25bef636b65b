// The checked open of a file far over the size limit: a 200 MB file (sparse, so it costs no disk)
// must be refused from its size alone, without being read; the figure should stay well under
// 100 ms.
#include "bench/BenchSupport.h"

#include "platform/SafeFile.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_RefuseOversizeFile(benchmark::State &state) {
    const std::string huge = bench::scratchFolder() + "/huge.asc";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "ABUTSCOUR:V033004\n";
    }
    std::filesystem::resize_file(huge, 200u * 1024 * 1024);
    for (auto _ : state) {
        bool refused = false;
        try {
            platform::readFileChecked(huge, "ABUTSCOUR", "Not a ABUTMENT SCOUR file");
        } catch (const std::exception &) {
            refused = true;
        }
        if (!refused)
            state.SkipWithError("a 200 MB file was read");
        benchmark::DoNotOptimize(refused);
    }
    std::filesystem::remove(huge);
}
BENCHMARK(BM_RefuseOversizeFile)->Unit(benchmark::kMillisecond);

} // namespace
