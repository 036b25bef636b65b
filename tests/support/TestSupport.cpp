// Small helpers shared by the tests.
#include "tests/support/TestSupport.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {
std::string env(const char *name, const char *fallback) {
    const char *v = std::getenv(name);
    std::string s = v && *v ? v : fallback;
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

struct TempFolders {
    std::vector<fs::path> made;
    ~TempFolders() {
        for (auto &p : made) {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    }
} g_temps;
} // namespace

std::string testData(const std::string &name) { return env("SCOUR_TEST_DATA", "tests/data") + name; }
std::string sharedData(const std::string &name) {
    const char *chosen = std::getenv("SCOUR_SHARED_DATA");
    return env(chosen && *chosen ? "SCOUR_SHARED_DATA" : "SCOUR_SHARED_DATA_DEFAULT", "../shared/data") + name;
}

bool haveSharedData() {
    std::error_code ec;
    return fs::is_directory(sharedData("hecras"), ec);
}

std::string tempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "scourtest-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot make a temporary folder");
    g_temps.made.emplace_back(buf.data());
    return std::string(buf.data()) + "/";
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << text;
}

unsigned modeOf(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::vector<std::string> filesIn(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string errorOf(const std::function<void()> &f, const std::string &None) {
    try {
        f();
    } catch (const platform::Exception &e) {
        return e.message();
    }
    return None;
}

} // namespace testsupport
