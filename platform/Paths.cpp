// The program folder and its writable stand-in.
#include "platform/Paths.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string g_programFolder = "./";
std::string g_userFolder;

std::string withSlash(std::string s) {
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

bool writable(const std::string &folder) { return ::access(folder.c_str(), W_OK) == 0; }
} // namespace

const std::string &programFolder() { return g_programFolder; }
void setProgramFolder(const std::string &folder) { g_programFolder = withSlash(folder); }
void setUserDataFolder(const std::string &folder) { g_userFolder = withSlash(folder); }

std::string writableDataFolder() {
    if (writable(g_programFolder) || g_userFolder.empty())
        return g_programFolder;
    std::error_code ec;
    fs::create_directories(g_userFolder, ec);
    return g_userFolder;
}

std::string dataFilePath(const std::string &name) { return writableDataFolder() + name; }

} // namespace platform
