// Small helpers shared by the tests: fixture paths, temporary folders, whole-file reads, what a
// folder holds, the message of a raised error.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Folder of the project's own fixtures (tests/data), with a trailing '/'.
std::string testData(const std::string &name = "");
// Folder of the shared outside files, with a trailing '/': SCOUR_SHARED_DATA when it is set,
// else the folder ctest names (../shared/data beside the project).
std::string sharedData(const std::string &name = "");
// True when the shared outside files are there; a clone of the project alone does not have them.
bool haveSharedData();
// A fresh empty temporary folder, with a trailing '/'; removed at program exit.
std::string tempFolder();
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &text);
// Permission bits of a file or folder (07777); 0 when it is not there.
unsigned modeOf(const std::string &path);
// Names of the entries of a folder, sorted.
std::vector<std::string> filesIn(const std::string &folder);
// Runs f and gives the message of the program's exception (platform::Exception) it raises; None
// when it raises none. Any other exception passes on to the test.
std::string errorOf(const std::function<void()> &f, const std::string &None = "");

} // namespace testsupport

// Skips the running test, naming what is missing, when the shared outside files are not there.
#define SKIP_WITHOUT_SHARED_DATA()                                                                     \
    do {                                                                                               \
        if (!testsupport::haveSharedData())                                                            \
            GTEST_SKIP() << "shared example data not found at " << testsupport::sharedData()           \
                         << " (set SCOUR_SHARED_DATA to the folder that holds hecras/)";                \
    } while (0)
