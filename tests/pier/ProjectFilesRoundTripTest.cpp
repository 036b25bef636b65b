// Every pier, erodible-rock and coarse-bed project file the program ships or its tests and fuzz
// targets read, read and written again: a file comes back byte for byte unless
// tests/data/roundtrip/ holds the text its writing gives (an older layout, Windows line ends, a
// file the reader refuses).
#include "pier/CoarseDataFile.h"
#include "pier/PierFile.h"
#include "pier/RockFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Reads each file and writes it again through Again; a refusal stands for what it wrote.
void expectEveryFileWrittenAsBefore(
    const std::vector<std::string> &folders, const std::string &extension,
    const std::function<std::string(const std::string &, const std::string &)> &again) {
    const std::vector<std::string> files = testsupport::sourceFiles(folders, {extension});
    ASSERT_FALSE(files.empty());
    for (const std::string &path : files) {
        SCOPED_TRACE(path);
        const std::string text = testsupport::readFile(testsupport::sourceFolder(path));
        std::string written;
        const std::string refused = testsupport::errorOf([&] { written = again(text, path); });
        if (!refused.empty())
            written = "refused: " + refused + "\n";
        testsupport::expectWrittenAsBefore(path, written);
    }
}

} // namespace

TEST(ProjectFilesRoundTrip, PierFiles) {
    expectEveryFileWrittenAsBefore({"examples", "tests/data/pier", "fuzz/corpus/PierFile"}, ".psf",
                                   [](const std::string &text, const std::string &path) {
                                       return pier::writePierFileText(
                                           pier::readPierFileText(text, path).Form);
                                   });
}

TEST(ProjectFilesRoundTrip, RockFiles) {
    expectEveryFileWrittenAsBefore({"examples", "fuzz/corpus/RockFile"}, ".rsf",
                                   [](const std::string &text, const std::string &path) {
                                       return WriteRockText(ReadRockText(text, path));
                                   });
}

TEST(ProjectFilesRoundTrip, CoarseBedFiles) {
    expectEveryFileWrittenAsBefore({"examples", "fuzz/corpus/CoarseData"}, ".data",
                                   [](const std::string &text, const std::string &path) {
                                       return WriteCoarseDataText(ReadCoarseDataText(text, path));
                                   });
}
