// Small helpers shared by the tests.
#include "tests/support/TestSupport.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>

namespace testsupport {

namespace fs = std::filesystem;

namespace {
// Gives the variable's value, or Fallback when it is unset or empty, with a '/' added unless the
// text already ends in one. An unset SCOUR_TEST_DATA gives "tests/data/".
std::string env(const char *name, const char *fallback) {
    const char *v = std::getenv(name);
    std::string s = v && *v ? v : fallback;
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

// Records each folder that folderIn made. At static destruction it removes them all, with an
// error_code so a failed removal never throws.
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
// Two levels above the test data folder: by default "tests/data/../../".
std::string sourceFolder(const std::string &name) { return testData("../../") + name; }

// Lists each folder without recursion and keeps only regular files whose extension, dot included,
// matches exactly. Paths keep their folder prefix and are sorted across all folders, so the order
// never depends on directory iteration.
std::vector<std::string> sourceFiles(const std::vector<std::string> &folders,
                                     const std::vector<std::string> &extensions) {
    std::vector<std::string> paths;
    for (const std::string &folder : folders)
        for (const auto &e : fs::directory_iterator(sourceFolder(folder))) {
            const std::string extension = e.path().extension().string();
            if (e.is_regular_file() && std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
                paths.push_back(folder + "/" + e.path().filename().string());
        }
    std::sort(paths.begin(), paths.end());
    return paths;
}

namespace {
// Expected is the text of Reference, or of what stands for it where it is absent.
void expectSameAsReference(const std::string &actual, const std::string &expected, const std::string &reference) {
    // On a match nothing is written. Otherwise Actual goes to the current folder as the
    // reference's file name plus ".actual" ("tests/data/x.txt" gives "x.txt.actual"), and a
    // non-fatal failure names it.
    if (actual == expected)
        return;
    const std::string left = fs::path(reference).filename().string() + ".actual";
    writeFile(left, actual);
    ADD_FAILURE() << "differs from " << reference << ": what it gave is in " << (fs::current_path() / left).string();
}
} // namespace

void expectSameAsFile(const std::string &actual, const std::string &reference) {
    std::error_code ec;
    // A missing reference compares as empty text, so only an empty Actual passes.
    expectSameAsReference(actual, fs::is_regular_file(reference, ec) ? readFile(reference) : std::string(), reference);
}

void expectWrittenAsBefore(const std::string &path, const std::string &written) {
    std::string name = path;
    // "abutment/a.asc" becomes tests/data/roundtrip/abutment-a.asc.saved. Without that file the
    // written text must equal the source file itself.
    std::replace(name.begin(), name.end(), '/', '-');
    const std::string reference = testData("roundtrip/" + name + ".saved");
    std::error_code ec;
    expectSameAsReference(written, readFile(fs::is_regular_file(reference, ec) ? reference : sourceFolder(path)),
                          reference);
}

std::string sharedData(const std::string &name) {
    const char *chosen = std::getenv("SCOUR_SHARED_DATA");
    // A non-empty SCOUR_SHARED_DATA wins; otherwise SCOUR_SHARED_DATA_DEFAULT is used, then
    // "../shared/data".
    return env(chosen && *chosen ? "SCOUR_SHARED_DATA" : "SCOUR_SHARED_DATA_DEFAULT", "../shared/data") + name;
}

bool haveSharedData() {
    std::error_code ec;
    // Presence is judged by the hecras subfolder alone, and a failed check counts as absent.
    return fs::is_directory(sharedData("hecras"), ec);
}

namespace {
std::string folderIn(const fs::path &parent) {
    // mkdtemp rewrites the XXXXXX in place, so the template is copied into a writable,
    // null-terminated buffer.
    std::string tmpl = (parent / "scourtest-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot make a temporary folder in " + parent.string());
    g_temps.made.emplace_back(buf.data());
    return std::string(buf.data()) + "/";
}

// The reason Folder's file system keeps no access lists or no user attributes; empty when it
// keeps both.
std::string withoutAccessLists(const std::string &folder) {
    // The user attribute is tried first, and the access list only when it succeeds. The probe file
    // is removed either way.
    const std::string probe = folder + "probe";
    writeFile(probe, "");
    std::string reason;
    // The named user 1001 makes this an extended list, which needs the mask entry.
    const std::string list =
        accessList({{AclOwner, 6}, {AclUser, 6, 1001}, {AclGroupOwner, 4}, {AclMask, 6}, {AclOthers, 0}});
    if (::setxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0)
        reason = std::string("no user extended attributes (") + std::strerror(errno) + ")";
    else if (::setxattr(probe.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        reason = std::string("no access lists (") + std::strerror(errno) + ")";
    fs::remove(probe);
    if (reason.empty())
        return reason;
    // The file system's type number goes into the message in hex.
    struct statfs system {};
    char type[32] = "unknown";
    if (::statfs(folder.c_str(), &system) == 0)
        std::snprintf(type, sizeof type, "type 0x%lx", static_cast<unsigned long>(system.f_type));
    return folder + " is on a file system (" + type + ") with " + reason;
}
} // namespace

std::string tempFolder() {
    return folderIn(fs::temp_directory_path());
}

// Tries the temporary folder, then the current folder. Each rejected folder still stays registered
// for removal at exit. Reasons are joined with "; ".
std::string folderWithAccessLists(std::string &reason) {
    reason.clear();
    for (const fs::path &parent : {fs::temp_directory_path(), fs::current_path()}) {
        const std::string folder = folderIn(parent);
        const std::string why = withoutAccessLists(folder);
        if (why.empty())
            return folder;
        reason += (reason.empty() ? "" : "; ") + why;
    }
    return "";
}

// The version 2 comes first in 4 bytes, then each entry as a 2-byte tag, 2-byte permissions and
// 4-byte id. {AclOwner, 6} with its default id gives 01 00 06 00 FF FF FF FF. Entries are written
// in the caller's order, not sorted.
std::string accessList(const std::vector<AclEntry> &entries) {
    std::string value;
    // Writes the low byte first, keeping only the lowest Bytes bytes of N.
    auto put = [&value](std::uint32_t n, int bytes) { // little-endian, as the kernel keeps it
        for (int i = 0; i < bytes; ++i)
            value += static_cast<char>((n >> (8 * i)) & 0xFF);
    };
    put(2, 4); // the form's version
    for (const AclEntry &e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return value;
}

std::string colleagueAccessList() {
    return accessList({{AclOwner, 6}, {AclUser, 6, 1001}, {AclGroupOwner, 4}, {AclMask, 6}, {AclOthers, 0}});
}

std::map<std::string, std::string> accessAttributesOf(const std::string &path) {
    std::map<std::string, std::string> found;
    char names[4096];
    // The names come back null-separated, and the loop steps past each name and its terminator. On
    // failure the size is -1, so the map stays empty.
    const ssize_t size = ::listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        const std::string name = names + at;
        if (name.rfind("user.", 0) != 0 && name != "system.posix_acl_access")
            continue;
        char value[4096];
        const ssize_t n = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
        // Only user attributes and the access list are kept. A value that getxattr cannot read is
        // recorded as "(unreadable)".
        found[name] = n >= 0 ? std::string(value, static_cast<std::size_t>(n)) : "(unreadable)";
    }
    return found;
}

std::string readFile(const std::string &path) {
    // Binary mode leaves line ends as they are, which the reference comparisons rely on.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string &path, const std::string &text) {
    // Truncates any existing file.
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << text;
}

std::string writeHecRasModel(const std::string &folder, const std::vector<std::string> &geometry,
                             bool metric) {
    // The project names plan p01, and the plan names geometry g01. Each geometry line gets its own
    // "\n".
    writeFile(folder + "M.prj",
              std::string("Proj Title=M\nCurrent Plan=p01\n") + (metric ? "SI Units\n" : "English Units\n"));
    writeFile(folder + "m.p01", "Plan Title=P\nGeom File=g01\n");
    std::string text;
    for (const std::string &line : geometry)
        text += line + "\n";
    writeFile(folder + "m.g01", text);
    return folder + "M.prj";
}

unsigned modeOf(const std::string &path) {
    struct stat st {};
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    // A failed stat gives 0, like a mode-0 file.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::vector<std::string> filesIn(const std::string &folder) {
    std::vector<std::string> names;
    // Directory order is unspecified, hence the sort. Subfolders are listed too.
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only platform::Exception is caught. Any other exception reaches the test, and a normal return
// gives None.
std::string errorOf(const std::function<void()> &f, const std::string &None) {
    try {
        f();
    } catch (const platform::Exception &e) {
        return e.message();
    }
    return None;
}

} // namespace testsupport
