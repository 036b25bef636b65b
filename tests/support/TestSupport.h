// Small helpers shared by the tests: fixture paths, temporary folders, whole-file reads.
#pragma once

#include <string>

namespace testsupport {

// Folder of the project's own fixtures (tests/data), with a trailing '/'.
std::string testData(const std::string &name = "");
// Folder of the shared outside files (../shared/data beside the project), with a trailing '/'.
std::string sharedData(const std::string &name = "");
// A fresh empty temporary folder, with a trailing '/'; removed at program exit.
std::string tempFolder();
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &text);

} // namespace testsupport
