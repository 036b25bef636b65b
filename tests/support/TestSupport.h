// Small helpers shared by the tests: fixture paths, temporary folders, whole-file reads, what a
// folder holds, comparison with a reference file, the message of a raised error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Folder of the project's own fixtures (tests/data), with a trailing '/'.
std::string testData(const std::string &name = "");
// The project's source folder (the one holding tests/data), with a trailing '/'.
std::string sourceFolder(const std::string &name = "");
// The files in the given folders of the source folder whose extension (".asc") is one of
// Extensions, as paths relative to the source folder, sorted.
std::vector<std::string> sourceFiles(const std::vector<std::string> &folders,
                                     const std::vector<std::string> &extensions);
// Expects Actual to be the text of the reference file Reference. On a mismatch Actual is left in the
// current folder as <name of Reference>.actual and the failure names it, so the two can be
// compared and, where the new text is the right one, copied over the reference.
void expectSameAsFile(const std::string &actual, const std::string &reference);
// Expects Written, what reading the source file Path (relative to the source folder) and writing it
// again gave, to be the file itself, or the text of its reference where there is one:
// tests/data/roundtrip/<Path with each '/' as '-'>.saved (an older layout, Windows line ends, a
// file that is refused).
void expectWrittenAsBefore(const std::string &path, const std::string &written);
// Folder of the shared outside files, with a trailing '/': SCOUR_SHARED_DATA when it is set,
// else the folder ctest names (../shared/data beside the project).
std::string sharedData(const std::string &name = "");
// True when the shared outside files are there; a clone of the project alone does not have them.
bool haveSharedData();
// A fresh empty temporary folder, with a trailing '/'; removed at program exit.
std::string tempFolder();
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &text);
// A HEC-RAS model in Folder written from the lines of its geometry file: project M.prj (in SI
// units when Metric), plan m.p01 and geometry m.g01. Returns the project's path.
std::string writeHecRasModel(const std::string &folder, const std::vector<std::string> &geometry,
                             bool metric = false);
// Permission bits of a file or folder (07777); 0 when it is not there.
unsigned modeOf(const std::string &path);
// Names of the entries of a folder, sorted.
std::vector<std::string> filesIn(const std::string &folder);
// A fresh empty folder, with a trailing '/', on a file system that keeps access lists and user
// extended attributes: a temporary folder, or else one in the current folder (the build folder;
// the system's temporary folder may be a tmpfs, which keeps user attributes only since Linux 6.6).
// Empty where neither does, and Reason then says why.
std::string folderWithAccessLists(std::string &reason);
// One entry of an access list: its kind (AclUser for a named user, AclGroup for a named group,
// and so on), its permission bits (4 read, 2 write, 1 execute) and the user or group it names.
enum AclTag : std::uint16_t {
    AclOwner = 0x01,
    AclUser = 0x02,
    AclGroupOwner = 0x04,
    AclGroup = 0x08,
    AclMask = 0x10,
    AclOthers = 0x20
};
struct AclEntry {
    AclTag tag;
    unsigned permissions;
    std::uint32_t id = 0xFFFFFFFFu; // none for the owner, owning group, mask and others
};
// An access list as the file system keeps it (the value of "system.posix_acl_access" or, on a
// folder, "system.posix_acl_default"); entries in the order the system wants: by kind, then id.
std::string accessList(const std::vector<AclEntry> &entries);
// The access list of a shared project: a colleague (user 1001) may read and write, the group only
// read, others nothing; the mode shows the mask (read and write) as the group's bits.
std::string colleagueAccessList();
// The access list and the user extended attributes of a file, name to raw value.
std::map<std::string, std::string> accessAttributesOf(const std::string &path);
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
