// The abutment module at its largest: a project with every grid full (50 piers, 500 approach and
// 500 bridge-section points, 500 deck points) and three soil layers under each part. Timed: a run
// of each method from the input check to the report lines and marks, and opening and saving the
// project file (file text, control texts, module data and back), and the bridge waterway areas of
// the flow-geometry dialog over the full bridge section and deck.
#include "bench/BenchSupport.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourFile.h"
#include "abutment/ScourInput.h"
#include "abutment/ScourReport.h"
#include "abutment/SectionTools.h"
#include "platform/SafeFile.h"
#include "tests/abutment/ScourFormFixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The control texts of the largest project: the valid project of the tests as a bridge over a
// wide flood plain in English units, three soil layers under each part, every option left to the
// program, all four grids filled to their last row.
ScourFormTexts largestProject() {
    ScourFormTexts f;
    for (auto [name, text] : ValidScourEdits)
        f.setText(name, text);
    for (auto [name, text] : ValidScourChoices)
        f.setText(name, text);
    const std::pair<const char *, const char *> values[] = {
        {"PRNameEd", "Bridge over the Long River flood plain"},
        {"PRNOEd", "B-2041"},
        {"Desc1Ed", "Twin spans on a skewed crossing"},
        {"Desc2Ed", "Design flood, full grids"},
        {"D50BLEd", "1*0.002+2*0.004+0.01"},
        {"D50BCEd", "2*0.002+3*0.005+0.02"},
        {"D50BREd", "1*0.001+2*0.003+0.008"},
        {"LAbutOffEd", "10"},
        {"WSELAEd", "101"},
        {"LeftAPtEd", "1800"},
        {"RightAPtEd", "3200"},
        {"nLAEd", "0.06"},
        {"nCAEd", "0.035"},
        {"nRAEd", "0.06"},
        {"LeftBPtEd", "1900"},
        {"RightBPtEd", "3100"},
        {"nLBEd", "0.05"},
        {"nCBEd", "0.03"},
        {"nRBEd", "0.05"}};
    for (auto [name, text] : values)
        f.setText(name, text);

    scour::setGridHeadings(f);
    using bench::number;
    for (int r = 1; r <= MaxPierRows; ++r) {
        f.StringGrid1.setCell(1, r, "Pier " + std::to_string(r));
        f.StringGrid1.setCell(2, r, number(84.0 + 0.01 * r, 2));
        f.StringGrid1.setCell(3, r, number(60.0 + 40.0 * r, 1));
    }
    // A flood plain falling to a channel in the middle of 5,000 ft.
    auto ground = [](double station) {
        const double fromCentre = std::fabs(station - 2500.0);
        return fromCentre < 300 ? 90.0 + fromCentre / 60.0 : 95.0 + (fromCentre - 300.0) / 440.0;
    };
    for (int r = 1; r <= MaxSectionPoints; ++r) {
        const double station = 10.0 * (r - 1);
        f.StringGrid2.setCell(1, r, number(station, 1));
        f.StringGrid2.setCell(2, r, number(ground(station) + 0.5, 2));
        f.StringGrid3.setCell(1, r, number(station, 1));
        f.StringGrid3.setCell(2, r, number(ground(station), 2));
        f.StringGrid4.setCell(1, r, number(station, 1));
        f.StringGrid4.setCell(2, r, "105");
        f.StringGrid4.setCell(3, r, "102");
    }
    return f;
}

// The engine as the window drives it, without the window: the input check reads the control
// texts, and the report goes into a line sink.
class BenchEngine : public ScourEngine {
  public:
    explicit BenchEngine(const ScourFormTexts &form) : m_form(form) {}

    void ReadInput() override { scour::readInput(m_form, {}); }
    void ClearOutput() override { Report.Clear(); }
    void WriteReports() override { WriteScourReport(Report, m_form, "1/2/2024 9:30:00 AM"); }
    ReportSink Report;

  private:
    const ScourFormTexts &m_form;
};

void AbutmentRun(benchmark::State &state) {
    const int mode = static_cast<int>(state.range(0));
    const ScourFormTexts form = largestProject();
    bench::SilentDialogs dialogs;
    ResetScourData();
    BenchEngine engine(form);
    try {
        engine.RunMethod(mode); // a failing run stops here, before any timing
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        engine.RunMethod(mode);
        benchmark::DoNotOptimize(ScourRun().ResultsValid);
    }
    state.counters["report_lines"] = static_cast<double>(engine.Report.lineCount());
    state.counters["marked"] = static_cast<double>(engine.Report.MarkedLines.size());
    if (dialogs.Inputs != 0)
        state.SkipWithError("the run asked for input");
}
BENCHMARK(AbutmentRun)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The project file of the largest project, as the window would save it.
std::string largestProjectText() {
    const ScourFormTexts form = largestProject();
    ResetScourData();
    scour::readInput(form, {});
    return scour::writeProjectText(form, Scour(), false);
}

void ProjectOpen(benchmark::State &state) {
    const std::string path = bench::scratchFolder() + "open.asc";
    platform::writeFileSafely(path, largestProjectText());
    for (auto _ : state) {
        const std::string text = platform::readFileChecked(path);
        const ScourFormTexts form = scour::readProjectText(text, false, "bench.asc");
        ResetScourData();
        scour::readInput(form, {});
        benchmark::DoNotOptimize(Scour().ApproachPointCount);
    }
    state.counters["bytes"] = static_cast<double>(platform::readFileChecked(path).size());
}
BENCHMARK(ProjectOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProjectSave(benchmark::State &state) {
    const std::string path = bench::scratchFolder() + "save.asc";
    const ScourFormTexts form = scour::readProjectText(largestProjectText(), false, "bench.asc");
    for (auto _ : state) {
        // Saving checks the inputs first, as the window does, then writes what it read.
        scour::readInput(form, {});
        platform::writeFileSafely(path, scour::writeProjectText(form, Scour(), false));
    }
    // What was saved opens to the same text.
    const std::string saved = platform::readFileChecked(path);
    if (scour::writeProjectText(scour::readProjectText(saved, false, path), Scour(), false) != saved)
        state.SkipWithError("the saved project does not read back to the same text");
}
BENCHMARK(ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The flow-geometry dialog's bridge waterway areas on 500 ground and 500 deck points, from
// reading the grids to the result texts: one pass over the stations of both lines.
void BridgeWaterwayAreas(benchmark::State &state) {
    const ScourFormTexts form = largestProject();
    ResetScourData();
    for (auto _ : state) {
        scour::readBridgeGrid(form);
        const scour::FlowGeometryTexts texts = scour::flowGeometryTexts(2, "101", 1);
        benchmark::DoNotOptimize(texts.Value[2]);
    }
}
BENCHMARK(BridgeWaterwayAreas)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
