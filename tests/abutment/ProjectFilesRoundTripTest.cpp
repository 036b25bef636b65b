// Every abutment and culvert project file the program ships or its tests and fuzz targets read,
// opened and saved again: what the reader gives and what the save writes stay exactly as they are.
// A file saves back byte for byte unless tests/data/roundtrip/ holds the text its save gives (an
// older layout, a file the input check refuses); what the reader gives, every control text, choice
// and grid cell, and what the riprap window imports from the file are kept for all of them in one
// reference file. tests/data/abutment/ holds a project with every option and every grid, and blank
// chords, in each layout, so that every field's place in the file is pinned.
#include "abutment/AbutRip.h"
#include "abutment/CulvertScour.h"
#include "abutment/ScourData.h"
#include "abutment/ScourFile.h"
#include "abutment/ScourInput.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::sourceFolder;

bool isCulvertFile(const std::string &path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".csf") == 0;
}

// Every text, choice and grid cell the reader gives, one per line (the headings and row numbers
// of the grids left out: every file gives the same).
std::string readerTexts(const ScourFormTexts &f) {
    std::string out;
    for (const auto &[name, text] : f.Texts)
        out += name + "=" + text + "\n";
    for (int i = 1; i <= 7; ++i)
        out += "CheckBox" + std::to_string(i) + "=" + (f.Checked[i] ? "1" : "0") + "\n";
    out += "ClearWaterItem=" + std::to_string(f.ClearWaterItem) +
           "\nMetricUnits=" + (f.MetricUnits ? "1" : "0") +
           "\nOrientationItem=" + std::to_string(f.OrientationItem) + "\n";
    const std::pair<const char *, const GridTexts *> grids[] = {{"StringGrid1", &f.StringGrid1},
                                                                {"StringGrid2", &f.StringGrid2},
                                                                {"StringGrid3", &f.StringGrid3},
                                                                {"StringGrid4", &f.StringGrid4}};
    for (const auto &[name, grid] : grids) {
        out += std::string(name) + " rows=" + std::to_string(grid->rowCount()) + "\n";
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 1; c < static_cast<int>(grid->Rows[r].size()); ++c)
                if (!grid->cell(c, r).empty())
                    out += std::string(name) + "[" + std::to_string(c) + "," + std::to_string(r) +
                           "]=" + grid->cell(c, r) + "\n";
    }
    return out;
}

// What the riprap window takes from the file.
std::string riprapImport(const std::string &text, bool culvert, const std::string &path) {
    scour::RiprapTexts riprap;
    const std::string refused =
        testsupport::errorOf([&] { riprap = scour::importRiprapProject(text, !culvert, path); });
    if (!refused.empty())
        return "refused: " + refused + "\n";
    std::string out = std::string("Metric=") + (riprap.Metric ? "1" : "0") + "\n";
    for (const auto &[name, value] : riprap.Texts)
        out += name + "=" + value + "\n";
    return out;
}

// What the window's save writes after the input check, or the check's message.
std::string savedText(const ScourFormTexts &f, bool culvert) {
    ResetScourData();
    const std::string refused = testsupport::errorOf([&] {
        if (culvert)
            scour::readCulvertInput(f);
        else
            scour::readInput(f, {});
    });
    if (!refused.empty())
        return "refused: " + refused + "\n";
    return scour::writeProjectText(f, Scour(), culvert);
}

} // namespace

TEST(ProjectFilesRoundTrip, EveryFixtureReadsAndSavesAsBefore) {
    const std::vector<std::string> files = testsupport::sourceFiles(
        {"examples", "tests/data/abutment", "fuzz/corpus/ProjectFile", "fuzz/corpus/RiprapImport"},
        {".asc", ".csf"});
    ASSERT_GE(files.size(), 22u);
    std::string read;
    for (const std::string &path : files) {
        SCOPED_TRACE(path);
        const std::string text = testsupport::readFile(sourceFolder(path));
        const bool culvert = isCulvertFile(path);
        ScourFormTexts form;
        const std::string refused =
            testsupport::errorOf([&] { form = scour::readProjectText(text, culvert, path); });
        read += "== " + path + "\n" + (refused.empty() ? readerTexts(form) : "refused: " + refused + "\n");
        read += "-- riprap import\n" + riprapImport(text, culvert, path);
        if (!refused.empty())
            continue;
        testsupport::expectWrittenAsBefore(path, savedText(form, culvert));
    }
    testsupport::expectSameAsFile(read, testsupport::testData("roundtrip/abutment-files-read.txt"));
}
