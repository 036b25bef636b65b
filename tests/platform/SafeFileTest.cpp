// The safe save and the checked open: a failure at any step of a save leaves the old file whole
// and no temporary behind, links and modes survive, a killed save's temporary goes with the next
// save, and an open refuses a missing, unreadable, oversized or foreign file with the reason.
#include "platform/SafeFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::readFile;
using testsupport::tempFolder;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

using testsupport::errorOf;

using testsupport::filesIn;
using testsupport::modeOf;

// Fails the step given with the error number given.
struct FaultScope {
    FaultScope(SaveStep step, int error) {
        setSaveFaultForTesting([step, error](SaveStep s) { return s == step ? error : 0; });
    }
    ~FaultScope() { setSaveFaultForTesting(nullptr); }
};

} // namespace

TEST(SafeSave, FailureAtEveryStepKeepsTheOldFileAndNamesTheReason) {
    struct Case {
        SaveStep step;
        int error;
        const char *reason;
    };
    const Case cases[] = {
        {SaveStep::CreateTemporary, EACCES, "Permission denied"},
        {SaveStep::WriteData, ENOSPC, "No space left on device"},
        {SaveStep::SyncData, EIO, "Input/output error"},
        {SaveStep::Rename, EXDEV, "Invalid cross-device link"},
    };
    for (const Case &c : cases) {
        const std::string folder = tempFolder();
        const std::string file = folder + "bridge.asc";
        writeFile(file, "ABUTSCOUR:V033004\nold\n");
        ::chmod(file.c_str(), 0640);
        FaultScope fault(c.step, c.error);
        EXPECT_EQ(errorOf([&] { writeFileSafely(file, "ABUTSCOUR:V033004\nnew\n"); }),
                  "Could not save " + file + ": " + c.reason);
        EXPECT_EQ(readFile(file), "ABUTSCOUR:V033004\nold\n");
        EXPECT_EQ(modeOf(file), 0640u);
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.reason;
    }
    // A folder that cannot be synced after the rename: the new text is in place, and the save
    // still says it could not make sure of it.
    const std::string folder = tempFolder();
    writeFile(folder + "a.psf", "old");
    FaultScope fault(SaveStep::SyncFolder, EIO);
    EXPECT_EQ(errorOf([&] { writeFileSafely(folder + "a.psf", "new"); }),
              "Could not save " + folder + "a.psf: Input/output error");
    EXPECT_EQ(readFile(folder + "a.psf"), "new");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"a.psf"});
}

TEST(SafeSave, NewFileReplacedFileFolderAndMissingFolder) {
    const std::string folder = tempFolder();
    const mode_t mask = ::umask(022);
    writeFileSafely(folder + "new.rsf", "one\n");
    EXPECT_EQ(modeOf(folder + "new.rsf"), 0644u); // as any program creates a file
    ::umask(mask);
    writeFileSafely(folder + "new.rsf", "");
    EXPECT_EQ(readFile(folder + "new.rsf"), "");

    fs::create_directory(folder + "sub");
    EXPECT_EQ(errorOf([&] { writeFileSafely(folder + "sub", "x"); }),
              "Could not save " + folder + "sub: Is a directory");
    EXPECT_EQ(errorOf([&] { writeFileSafely(folder + "gone/a.asc", "x"); }),
              "Could not save " + folder + "gone/a.asc: No such file or directory");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"new.rsf", "sub"}));
}

TEST(SafeSave, LinksAreWrittenThroughToTheirFile) {
    const std::string folder = tempFolder();
    fs::create_directories(folder + "real/deeper");
    writeFile(folder + "real/deeper/p.asc", "old");
    ::chmod((folder + "real/deeper/p.asc").c_str(), 0600);
    // A relative link to a relative link: each is taken from its own folder.
    fs::create_symlink("deeper/p.asc", folder + "real/inner.asc");
    fs::create_symlink("real/inner.asc", folder + "outer.asc");
    writeFileSafely(folder + "outer.asc", "new");
    EXPECT_TRUE(fs::is_symlink(folder + "outer.asc"));
    EXPECT_TRUE(fs::is_symlink(folder + "real/inner.asc"));
    EXPECT_EQ(readFile(folder + "real/deeper/p.asc"), "new");
    EXPECT_EQ(modeOf(folder + "real/deeper/p.asc"), 0600u);
    EXPECT_EQ(filesIn(folder + "real/deeper"), std::vector<std::string>{"p.asc"});

    // A link to a file not yet made makes the file; a loop of links is refused.
    fs::create_symlink(folder + "real/later.asc", folder + "later.asc");
    writeFileSafely(folder + "later.asc", "made");
    EXPECT_TRUE(fs::is_symlink(folder + "later.asc"));
    EXPECT_EQ(readFile(folder + "real/later.asc"), "made");
    fs::create_symlink("loop2", folder + "loop1");
    fs::create_symlink("loop1", folder + "loop2");
    EXPECT_EQ(errorOf([&] { writeFileSafely(folder + "loop1", "x"); }),
              "Could not save " + folder + "loop1: Too many levels of symbolic links");
}

TEST(SafeSave, KilledSavesLeaveNothingAfterTheNextSave) {
    const std::string folder = tempFolder();
    const std::string file = folder + "pier.psf";
    writeFile(file, "old");
    // A process that has ended: its temporary is stale.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = file + "." + std::to_string(child) + "-1a2b.saving~";
    const std::string earlier = file + ".saving~"; // the fixed name of earlier versions
    const std::string live = file + "." + std::to_string(::getppid()) + "-77.saving~";
    const std::string other = folder + "other.psf." + std::to_string(child) + "-1.saving~";
    for (const std::string &t : {dead, earlier, live, other})
        writeFile(t, "half");
    writeFileSafely(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_TRUE(fs::exists(live)) << "a save in progress in another program keeps its temporary";
    EXPECT_TRUE(fs::exists(other)) << "another file's temporaries are that file's business";
}

TEST(CheckedOpen, MissingFolderUnreadableAndPipe) {
    const std::string folder = tempFolder();
    EXPECT_EQ(errorOf([&] { readFileChecked(folder + "none.asc"); }), "File " + folder + "none.asc does not exists!");
    EXPECT_EQ(errorOf([&] { readFileChecked(folder); }), "Could not open " + folder + ": Is a directory");
    ::mkfifo((folder + "pipe.asc").c_str(), 0600);
    EXPECT_EQ(errorOf([&] { readFileChecked(folder + "pipe.asc"); }),
              "Could not open " + folder + "pipe.asc: it is not a regular file");
}

TEST(CheckedOpen, UnreadableFileGivesTheSystemsReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "run as root: every file can be read, so the unreadable case is not tried";
    const std::string folder = tempFolder();
    writeFile(folder + "locked.asc", "ABUTSCOUR");
    ::chmod((folder + "locked.asc").c_str(), 0);
    EXPECT_EQ(errorOf([&] { readFileChecked(folder + "locked.asc"); }),
              "Could not open " + folder + "locked.asc: Permission denied");
}

TEST(CheckedOpen, SignatureAndSize) {
    const std::string folder = tempFolder();
    writeFile(folder + "p.psf", "PIERSCOUR:V031902\r\nrest\n");
    EXPECT_EQ(readFileChecked(folder + "p.psf", "PIERSCOUR", "Not a PIER SCOUR file"), "PIERSCOUR:V031902\r\nrest\n");
    for (const char *text : {"", "PIER", "ABUTSCOUR:V033004\n"}) {
        writeFile(folder + "q.psf", text);
        EXPECT_EQ(errorOf([&] { readFileChecked(folder + "q.psf", "PIERSCOUR", "Not a PIER SCOUR file"); }),
                  "Error reading " + folder + "q.psf, line 1: Not a PIER SCOUR file")
            << text;
    }

    // A 200 MB file (sparse, so the test costs no disk) is refused at once, and so is one just
    // over the limit; one at the limit is read.
    const std::string huge = folder + "huge.asc";
    writeFile(huge, "ABUTSCOUR:V033004\n");
    fs::resize_file(huge, 200u * 1024 * 1024);
    EXPECT_EQ(errorOf([&] { readFileChecked(huge, "ABUTSCOUR", "Not a ABUTMENT SCOUR file"); }),
              "File " + huge + " is too large to be opened: 200.0 MB (209715200 bytes) (at most 16 MB)");
    fs::resize_file(huge, MaxOpenFileSize + 1);
    EXPECT_NE(errorOf([&] { readFileChecked(huge); }), "");
    fs::resize_file(huge, MaxOpenFileSize);
    EXPECT_EQ(readFileChecked(huge, "ABUTSCOUR", "Not a ABUTMENT SCOUR file").size(), MaxOpenFileSize);
}
