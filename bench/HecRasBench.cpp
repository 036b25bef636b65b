// The HEC-RAS reader over a model of 10,000 cross sections that is generated here: two reaches,
// sections of 20 to 60 points in fixed fields of 8 columns, descriptions, cut lines, Manning's n
// and bank stations, and a bridge with its decks and piers every 50 sections. Timed: splitting and
// indexing the geometry text, reading every section and deck, opening the model from disk, the
// import as the engineer makes it (open the model, then read the one section picked into a grid),
// and, for information, opening it and reading every section and bridge; beside `wc -l` on the
// same file and a plain read of it that counts its lines. Also opened: a model of real size
// (about 100 MB) and the model followed by 200 MB of blank lines, with the peak memory.
#include "bench/BenchSupport.h"

#include "hydraulics/HecRasU.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int SectionCount = 10000;
constexpr int BridgeEvery = 50;

using bench::field;
using bench::number;

// Appends each piece in turn (no temporaries of joined strings).
template <class... Parts> void put(std::string &out, const Parts &...parts) {
    (out.append(parts), ...);
}

// A small deterministic generator, so every run times the same file.
class Random {
  public:
    std::uint32_t next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 2147483648.0); }

  private:
    std::uint64_t m_state = 20240102;
};

void section(std::string &out, Random &rnd, double station, int serial) {
    const std::string rs = number(station, 2);
    put(out, "Type RM Length L Ch R = 1 ,", rs, std::string(8 - std::min<std::size_t>(8, rs.size()), ' '));
    const std::string overbank = std::to_string(rnd.between(300, 1200)),
                      channel = std::to_string(rnd.between(250, 1000));
    put(out, ",", overbank, ",", channel, ",", overbank, "\n");
    put(out, "BEGIN DESCRIPTION:\nSurveyed section ", std::to_string(serial), ", river mile ",
        number(station / 5280, 3), "\nEND DESCRIPTION:\n");
    out += "XS GIS Cut Line=2\n";
    for (int k = 0; k < 4; ++k)
        out += field(rnd.uniform(1000, 900000), 7, 16);
    out += "\nNode Last Edited Time=Feb/09/1998 17:58:24\n";

    // Ground: flood plain, banks, a channel, and the other bank, with some roughness.
    const int points = rnd.between(20, 60);
    const double width = rnd.uniform(800, 3000), invert = rnd.uniform(5, 400);
    const int leftBank = points / 3, rightBank = 2 * points / 3;
    put(out, "#Sta/Elev= ", std::to_string(points), " \n");
    double bankStation[2] = {0, 0};
    for (int p = 0; p < points; ++p) {
        const double s = width * p / (points - 1);
        double depth;
        if (p < leftBank || p > rightBank)
            depth = 12.0 - 10.0 * std::abs(p - (points - 1) / 2.0) / (points / 2.0);
        else
            depth = 12.0 + 6.0 * (1.0 - std::abs(p - (leftBank + rightBank) / 2.0) /
                                            ((rightBank - leftBank) / 2.0 + 1));
        if (p == leftBank)
            bankStation[0] = s;
        if (p == rightBank)
            bankStation[1] = s;
        put(out, field(s, 1), field(invert + 20.0 - depth + rnd.uniform(-0.3, 0.3), 2));
        if (p % 5 == 4 || p == points - 1)
            out += "\n";
    }
    out += "#Mann= 3 , 0 , 0 \n";
    put(out, field(0, 0), field(rnd.uniform(0.04, 0.08), 3), field(0, 0), field(bankStation[0], 1),
        field(rnd.uniform(0.025, 0.04), 3), field(0, 0), field(bankStation[1], 1),
        field(rnd.uniform(0.04, 0.08), 3), field(0, 0), "\n");
    put(out, "Bank Sta=", number(bankStation[0], 1), ",", number(bankStation[1], 1), "\n");
    out += "XS Rating Curve= 0 ,0\nExp/Cntr=0.3,0.1\n\n";
}

// A row of up to ten values a line, fields of 8.
void rows(std::string &out, int count, const auto &value) {
    for (int i = 0; i < count; ++i) {
        out += field(value(i), 2);
        if (i % 10 == 9 || i == count - 1)
            out += "\n";
    }
}

void bridge(std::string &out, Random &rnd, double station, int serial) {
    put(out, "Type RM Length L Ch R = 3 ,", number(station, 2), "   ,,,\n");
    put(out, "BEGIN DESCRIPTION:\nBridge ", std::to_string(serial), "\nEND DESCRIPTION:\n");
    out += "Node Last Edited Time=Feb/09/1998 17:58:24\n";
    out += "Bridge Culvert--1,-1,-1,-1, 0 \n";
    out += "Deck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n";
    const int deck = rnd.between(6, 24);
    put(out, "10,50,2.6,0, ", std::to_string(deck), ", ", std::to_string(deck), ", , , 0.95, 0, ,,,\n");
    const double span = rnd.uniform(300, 2500), top = rnd.uniform(30, 420);
    for (int face = 0; face < 2; ++face) {
        rows(out, deck, [&](int i) { return span * i / (deck - 1); });
        rows(out, deck, [&](int) { return top; });
        rows(out, deck, [&](int i) { return i == 0 || i == deck - 1 ? 0.0 : top - 4.0; });
    }
    for (int pier = 1; pier <= 3; ++pier) {
        const std::string at = number(span * pier / 4, 1);
        put(out, "Pier Skew, UpSta & Num, DnSta & Num=  ,", at, ", 2 ,", at, ", 2 , 0 , 0 , 0 ,,\n");
        out += "       5       5\n       0      20\n       5       5\n       0      20\n";
    }
    out += "BR Coef=-1 ,-1 , 0 ,, 0 ,,,0.8,0,1.33,0,\n";
    out += "WSPro=,,,, 1 ,,,, 0 ,,,, 0 ,,,,-1 ,-1 ,-1 , 0 , 0 , 0 , 0 , 0 \n";
    out += "BC Design=,, 0 ,, 0 ,,,,,,\nBC HTab HWMax=20.42\n\n";
}

std::string geometryText(int &bridges) {
    Random rnd;
    std::string out;
    out.reserve(40u << 20);
    out += "Geom Title=Long River benchmark model\nProgram Version=4.01\n"
           "Viewing Rectangle=-0.0905 , 0.8805 , 1.0543 , 0.0353 \n\n";
    bridges = 0;
    const int perReach = SectionCount / 2;
    for (int reach = 0; reach < 2; ++reach) {
        out += reach == 0 ? "River Reach=Long River      ,Upper           \n"
                          : "River Reach=Long River      ,Lower           \n";
        put(out, "Reach XY= 2 \n", field(0.1177249, 7, 16), field(0.8911248, 7, 16), field(0.6947977, 7, 16),
            field(0.2343129, 7, 16), "\nRch Text X Y=0.5299146,0.6488295\nReverse River Text= 0 \n\n");
        for (int i = 0; i < perReach; ++i) {
            const double station = (perReach - i) * 10.0 + (reach == 0 ? 60000 : 0);
            section(out, rnd, station, reach * perReach + i + 1);
            if (i % BridgeEvery == BridgeEvery / 2 && i + 1 < perReach)
                bridge(out, rnd, station - 5.0, ++bridges);
        }
    }
    return out;
}

struct Model {
    std::string ProjectFile, GeometryFile, Text;
    int Bridges = 0;
};

// The model's three files in the scratch folder, written on first use.
const Model &model() {
    static const Model m = [] {
        Model m;
        const std::string folder = bench::scratchFolder();
        m.ProjectFile = folder + "Long.prj";
        m.GeometryFile = folder + "Long.g01";
        m.Text = geometryText(m.Bridges);
        std::ofstream(m.ProjectFile, std::ios::binary)
            << "Proj Title=Long River benchmark model\nCurrent Plan=p01\nDefault Exp/Contr=0.3,0.1\n"
               "English Units\nGeom File=g01\nFlow File=f01\nPlan File=p01\n";
        std::ofstream(folder + "Long.p01", std::ios::binary)
            << "Plan Title=Benchmark plan\nProgram Version=4.00\nGeom File=g01\nFlow File=f01\n";
        std::ofstream(m.GeometryFile, std::ios::binary) << m.Text;
        return m;
    }();
    return m;
}

void setCounters(benchmark::State &state) {
    state.counters["sections"] = SectionCount;
    state.counters["bridges"] = model().Bridges;
    state.counters["MB"] = static_cast<double>(model().Text.size()) / 1e6;
}

void HecRasSplitIndex(benchmark::State &state) {
    const Model &m = model();
    for (auto _ : state) {
        const hecras::Lines lines = hecras::splitLines(m.Text);
        const hecras::GeometryIndex index = hecras::indexGeometry(lines, m.GeometryFile);
        benchmark::DoNotOptimize(index.sections.size());
    }
    state.counters["lines"] = static_cast<double>(hecras::splitLines(m.Text).size());
    setCounters(state);
}
BENCHMARK(HecRasSplitIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

void HecRasReadSections(benchmark::State &state) {
    const Model &m = model();
    const hecras::Lines lines = hecras::splitLines(m.Text);
    const hecras::GeometryIndex index = hecras::indexGeometry(lines, m.GeometryFile);
    if (static_cast<int>(index.sections.size()) != SectionCount ||
        static_cast<int>(index.bridges.size()) != m.Bridges) {
        state.SkipWithError("the generated model does not index as written");
        return;
    }
    for (auto _ : state) {
        std::size_t points = 0;
        for (int r : index.sections)
            points += hecras::readSection(lines, index.records[static_cast<std::size_t>(r)], m.GeometryFile)
                          .points.size();
        for (int r : index.bridges)
            for (bool upstream : {true, false})
                points += hecras::readDeck(lines, index.records[static_cast<std::size_t>(r)], upstream,
                                           m.GeometryFile)
                              .size();
        benchmark::DoNotOptimize(points);
    }
    setCounters(state);
}
BENCHMARK(HecRasReadSections)->Unit(benchmark::kMillisecond)->UseRealTime();

void HecRasOpen(benchmark::State &state) {
    const Model &m = model();
    for (auto _ : state) {
        THECRasGeometry geometry(m.ProjectFile);
        benchmark::DoNotOptimize(geometry.RiverStations.Count());
    }
    setCounters(state);
}
BENCHMARK(HecRasOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The generated model opens with every section and bridge it was written with.
bool opensAsWritten(benchmark::State &state) {
    const Model &m = model();
    const THECRasGeometry geometry(m.ProjectFile);
    if (geometry.RiverStations.Count() != SectionCount || geometry.BridgeStations.Count() != m.Bridges ||
        !geometry.HasSeveralReaches()) {
        state.SkipWithError("the generated model does not open as written");
        return false;
    }
    return true;
}

// The import as the engineer makes it: open the model in the project's units and read the one
// cross section picked (one in the middle of the file) into a point list.
void HecRasImport(benchmark::State &state) {
    const Model &m = model();
    if (!opensAsWritten(state))
        return;
    for (auto _ : state) {
        THECRasGeometry geometry(m.ProjectFile);
        geometry.SetTargetUnits(hecras::kEnglishUnits);
        TVertList points;
        double lb, rb, nl, nc, nr;
        geometry.ReadSectionAt(SectionCount / 2, points, lb, rb, nl, nc, nr);
        benchmark::DoNotOptimize(points.Count());
    }
    setCounters(state);
}
BENCHMARK(HecRasImport)->Unit(benchmark::kMillisecond)->UseRealTime();

// For information: open the model, then read every section and every bridge.
void HecRasImportEvery(benchmark::State &state) {
    const Model &m = model();
    if (!opensAsWritten(state))
        return;
    for (auto _ : state) {
        THECRasGeometry geometry(m.ProjectFile);
        TVertList points, high, low;
        double lb, rb, nl, nc, nr;
        for (int i = 0; i < geometry.RiverStations.Count(); ++i) {
            points.ClearVertices();
            geometry.ReadSectionAt(i, points, lb, rb, nl, nc, nr);
        }
        for (int b = 1; b <= geometry.BridgeStations.Count(); ++b) {
            points.ClearVertices();
            high.ClearVertices();
            low.ClearVertices();
            geometry.ReadBridge(b, high, low, points, lb, rb, nl, nc, nr);
        }
        benchmark::DoNotOptimize(points.Count());
    }
    setCounters(state);
}
BENCHMARK(HecRasImportEvery)->Unit(benchmark::kMillisecond)->UseRealTime();

// A model of real size, about 100 MB: the generated geometry nine times over, and the same
// model followed by 200 MB of blank lines. Each is opened as the engineer opens it; the peak
// resident memory of the program so far is given beside the time.
std::string largeProject(const std::string &name, std::size_t blankLines) {
    const Model &m = model();
    const std::string folder = bench::scratchFolder();
    const std::string project = folder + name + ".prj";
    if (!std::ifstream(project)) {
        std::ofstream(project, std::ios::binary) << "Proj Title=" << name << "\nCurrent Plan=p01\nEnglish Units\n";
        std::ofstream(folder + name + ".p01", std::ios::binary) << "Plan Title=Large\nGeom File=g01\n";
        std::ofstream geometry(folder + name + ".g01", std::ios::binary);
        for (int copy = 0; copy < (blankLines == 0 ? 9 : 1); ++copy)
            geometry << m.Text;
        const std::string blanks(1u << 20, '\n');
        for (std::size_t written = 0; written < blankLines; written += blanks.size())
            geometry << blanks;
    }
    return project;
}

void openLarge(benchmark::State &state, const std::string &project) {
    int sections = 0;
    for (auto _ : state) {
        THECRasGeometry geometry(project);
        sections = geometry.RiverStations.Count();
        benchmark::DoNotOptimize(sections);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["sections"] = sections;
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void HecRasOpenRealSize(benchmark::State &state) {
    openLarge(state, largeProject("RealSize", 0));
}
BENCHMARK(HecRasOpenRealSize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void HecRasOpenWithBlankLines(benchmark::State &state) {
    openLarge(state, largeProject("BlankLines", 200u << 20));
}
BENCHMARK(HecRasOpenWithBlankLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// `wc -l` on the geometry file as its own process, its output thrown away.
void WcLines(benchmark::State &state) {
    const Model &m = model();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = m.GeometryFile;
    char wc[] = "wc", dashL[] = "-l";
    char *argv[] = {wc, dashL, path.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("wc -l could not be run");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    setCounters(state);
}
BENCHMARK(WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the file once in this process and counting its lines: the floor of any import.
void ReadFileOnce(benchmark::State &state) {
    const Model &m = model();
    std::string buffer(1u << 16, '\0');
    for (auto _ : state) {
        const int fd = ::open(m.GeometryFile.c_str(), O_RDONLY);
        std::size_t lines = 0;
        ssize_t n;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            for (const char *p = buffer.data(), *end = p + n;
                 (p = static_cast<const char *>(std::memchr(p, '\n', end - p))); ++p)
                ++lines;
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
    setCounters(state);
}
BENCHMARK(ReadFileOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
