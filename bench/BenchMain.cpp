// The benchmark program: runs every benchmark (or those --benchmark_filter picks), prints Google
// Benchmark's table, then the figures the program is held to, each beside its target: a run with
// its report, the HEC-RAS import (open a model, read one section) as a multiple of the time `wc -l`
// takes on the same file, the refusal of an oversized file, and the redraw of a 10,000-object
// drawing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the real time per iteration (milliseconds) of each benchmark while printing as usual: the
// median when the benchmark was repeated, its single run otherwise.
class FigureReporter : public benchmark::ConsoleReporter {
  public:
    explicit FigureReporter(OutputOptions options) : ConsoleReporter(options) {}

    std::map<std::string, double> Milliseconds;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = baseName(run);
            if (!median && m_fromMedian.count(name))
                continue;
            if (median)
                m_fromMedian.insert(name);
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Milliseconds[name] = run.GetAdjustedRealTime() / perSecond * 1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool has(const std::string &name) const { return Milliseconds.count(name) != 0; }
    double ms(const std::string &name) const { return Milliseconds.at(name); }

  private:
    // "AbutmentRun/1" of "AbutmentRun/1/real_time" or "AbutmentRun/1/real_time_median".
    static std::string baseName(const Run &run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        return name;
    }
    std::set<std::string> m_fromMedian;
};

void printFigures(const FigureReporter &r) {
    std::printf("\nFigures (wall-clock time per iteration)\n");
    std::printf("%-50s %24s  %-10s %s\n", "figure", "measured", "target", "");
    auto row = [](const std::string &what, const std::string &value, const std::string &target, bool met) {
        std::printf("%-50s %24s  %-10s %s\n", what.c_str(), value.c_str(), target.c_str(),
                    target.empty() ? "" : (met ? "met" : "MISSED"));
    };
    auto msText = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f ms", v);
        return std::string(buf);
    };

    const char *methods[5] = {"", "agency method", "NCHRP 24-20", "cohesive soil", "modified Laursen"};
    for (int mode = 1; mode <= 4; ++mode) {
        const std::string name = "AbutmentRun/" + std::to_string(mode);
        if (r.has(name))
            row("Abutment run with its report, " + std::string(methods[mode]), msText(r.ms(name)), "< 20 ms",
                r.ms(name) < 20.0);
    }
    if (r.has("ProjectOpen"))
        row("Open a project file (file to module data)", msText(r.ms("ProjectOpen")), "", true);
    if (r.has("ProjectSave"))
        row("Save a project file (input check, text, file)", msText(r.ms("ProjectSave")), "", true);
    if (r.has("BM_RefuseOversizeFile"))
        row("Refuse a 200 MB file in three windows' opens", msText(r.ms("BM_RefuseOversizeFile")), "< 100 ms",
            r.ms("BM_RefuseOversizeFile") < 100.0);

    if (r.has("WcLines")) {
        const double wc = r.ms("WcLines");
        row("wc -l on the 10,000-section geometry file", msText(wc), "", true);
        auto ratio = [&](const char *name, const std::string &what, bool held) {
            if (!r.has(name))
                return;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.3f ms = %.1f x wc", r.ms(name), r.ms(name) / wc);
            row(what, buf, held ? "<= 3 x wc" : "", r.ms(name) <= 3.0 * wc);
        };
        ratio("HecRasOpen", "HEC-RAS open and index", false);
        ratio("HecRasImport", "HEC-RAS import: open, index, one section", true);
        ratio("HecRasImportEvery", "HEC-RAS open, then every section and bridge", false);
    }
    if (r.has("DrawingRedraw"))
        row("Redraw of a 10,000-object drawing", msText(r.ms("DrawingRedraw")), "<= 16 ms",
            r.ms("DrawingRedraw") <= 16.0);
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printFigures(reporter);
    return 0;
}
