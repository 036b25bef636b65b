// The program folder and its writable stand-in.
#include "platform/Paths.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {
// Folders are kept with a trailing '/', so callers can append a name directly (programFolder() +
// "help/").
std::string g_programFolder = "./";
std::string g_userFolder;
std::string g_documentsFolder;
std::map<std::string, std::string> g_lastFolders;

std::string withSlash(std::string s) {
    // An empty folder stays empty, so names appended to it stay relative.
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

bool writable(const std::string &folder) { return ::access(folder.c_str(), W_OK) == 0; }

bool isFolder(const std::string &folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

// The folder where it exists, else the nearest folder above it that does ("" stays ""): a file
// dialog offered a folder that does not exist takes the name for one relative to the last folder
// it showed.
std::string existingFolder(std::string folder) {
    // Each pass drops the last folder: "/home/u/Documents/" is missing, the '/' is popped, and the
    // cut after the last slash gives "/home/u/". A name with no slash left ends as "", which stops
    // the loop.
    while (!folder.empty() && !isFolder(folder)) {
        folder.pop_back(); // the trailing '/'
        const auto slash = folder.find_last_of('/');
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    }
    return folder;
}
} // namespace

const std::string &programFolder() { return g_programFolder; }
void setProgramFolder(const std::string &folder) { g_programFolder = withSlash(folder); }
void setUserDataFolder(const std::string &folder) { g_userFolder = withSlash(folder); }

std::string writableDataFolder() {
    // The program folder is also returned when it is not writable but no user folder is set. A
    // failure to create the user folder is ignored, and its name is returned anyway.
    if (writable(g_programFolder) || g_userFolder.empty())
        return g_programFolder;
    std::error_code ec;
    fs::create_directories(g_userFolder, ec);
    return g_userFolder;
}

// The name is appended to writableDataFolder(), so the program folder's copy is used whenever that
// folder is writable.
std::string dataFilePath(const std::string &name) { return writableDataFolder() + name; }

std::string documentsFolder() { return existingFolder(g_documentsFolder); }
void setDocumentsFolder(const std::string &folder) {
    g_documentsFolder = folder.empty() ? std::string() : withSlash(folder);
    // Remembered folders are dropped, so every kind starts again in the new documents folder.
    g_lastFolders.clear();
}

std::string lastFolderFor(const std::string &kind) {
    auto it = g_lastFolders.find(kind);
    // A remembered folder that no longer exists falls back to the documents folder. The entry
    // itself is kept.
    return it == g_lastFolders.end() || !isFolder(it->second) ? documentsFolder() : it->second;
}

void rememberFolderFor(const std::string &kind, const std::string &fileName) {
    // A file name without any separator leaves the kind's previous folder as it was.
    const auto slash = fileName.find_last_of("/\\");
    if (slash != std::string::npos)
        g_lastFolders[kind] = fileName.substr(0, slash + 1);
}

std::string suggestedFileName(const std::string &kind, const std::string &name) {
    return lastFolderFor(kind) + name;
}

std::string fileNamePart(const std::string &path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string baseNamePart(const std::string &path) {
    std::string name = fileNamePart(path);
    const auto dot = name.find_last_of('.');
    // The check dot > 0 keeps a name that begins with its only dot (".bashrc") whole. "a.tar.gz"
    // gives "a.tar".
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace platform
