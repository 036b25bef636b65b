// The safe save and the checked open: a failure at any step of a save leaves the old file whole
// and no temporary behind, links and modes survive, access lists, extended attributes and the
// group survive (in a set-group-id folder too), a colleague's or the owner's save of a shared
// project leaves everyone named in it their access, a watcher the file shuts out can open no
// temporary at any step, a file never ends up more open than it was,
// the save goes on where modes cannot be changed and with the longest names, a killed save's
// temporary goes with the next save while a fresh one of another computer stays, and an open
// drops a byte-order mark and refuses a missing, unreadable, oversized or foreign file with the
// reason.
#include "platform/SafeFile.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <thread>
#include <atomic>

#include <fcntl.h>
#include <grp.h>
#include <dirent.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace platform;
using testsupport::readFile;
using testsupport::tempFolder;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

using testsupport::errorOf;
using testsupport::AclGroupOwner, testsupport::AclMask, testsupport::AclOthers, testsupport::AclOwner,
    testsupport::AclUser;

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

namespace {

// The temporary left by a save of file killed just before its rename, as a real kill leaves it.
std::string killedSaveTemporary(const std::string &file) {
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    const std::vector<std::string> before = filesIn(folder);
    const pid_t child = ::fork();
    if (child == 0) {
        setSaveFaultForTesting([](SaveStep s) {
            if (s == SaveStep::Rename)
                ::_exit(0);
            return 0;
        });
        try {
            writeFileSafely(file, "half");
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach its rename";
    for (const std::string &name : filesIn(folder))
        if (std::find(before.begin(), before.end(), name) == before.end())
            return folder + name;
    ADD_FAILURE() << "no temporary left by the killed save of " << file;
    return folder + "none";
}

// Where the "<space>-<process id>-<random>" of a temporary's name begins.
std::size_t tailOf(const std::string &temporary) {
    return temporary.rfind('.', temporary.size() - std::string(".saving~").size() - 1) + 1;
}

// The temporary with one field of its tail replaced (0 the space, 1 the process id): renamed on
// the disk, the new name returned.
std::string withField(const std::string &temporary, int field, const std::string &value) {
    std::size_t from = tailOf(temporary);
    if (field == 1)
        from = temporary.find('-', from) + 1;
    const std::size_t to = temporary.find('-', from);
    const std::string renamed = temporary.substr(0, from) + value + temporary.substr(to);
    fs::rename(temporary, renamed);
    return renamed;
}

// Another computer's id: the writer's own with its first digit changed.
std::string otherComputer(const std::string &temporary) {
    std::string other = temporary.substr(tailOf(temporary), 8);
    other[0] = other[0] == '0' ? '1' : '0';
    return other;
}

void makeTwoDaysOld(const std::string &path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(48));
}

bool wholeCharacters(const std::string &utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > utf8.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

// The file systems and folders engineers keep projects on, as the save meets them: what the
// file system does, and what the save then does. A temporary of another computer sharing the
// folder names a process that means nothing here.
TEST(SafeSave, FileSystemsLongNamesAndSharedFolders) {
    using Arrange = std::function<std::vector<std::string>(const std::string &file)>; // the temporaries kept
    auto modesRefused = [](int error) -> Arrange {
        return [error](const std::string &) {
            setSaveFaultForTesting([error](SaveStep s) { return s == SaveStep::ChangeMode ? error : 0; });
            return std::vector<std::string>{};
        };
    };
    const Arrange killedHere = [](const std::string &file) {
        const std::string other = killedSaveTemporary(file.substr(0, file.find_last_of('/') + 1) + "other.asc");
        EXPECT_TRUE(wholeCharacters(killedSaveTemporary(file)));
        return std::vector<std::string>{other}; // another file's temporaries are that file's business
    };
    const std::string longName = std::string(251, 'n') + ".asc";
    std::string longTwoByteName;
    for (int i = 0; i < 125; ++i)
        longTwoByteName += "\xC3\xA9"; // e acute
    longTwoByteName += "x.asc";
    struct Case {
        const char *behaviour;
        std::string name;
        unsigned mode;
        Arrange arrange;
        std::string reason; // of the refusal; empty when the save succeeds
    };
    const Case cases[] = {
        {"modes cannot be changed (ENOSYS)", "bridge.asc", 0640, modesRefused(ENOSYS), ""},
        {"a change of mode is refused (EPERM)", "bridge.asc", 0600, modesRefused(EPERM), ""},
        {"a read-only file where modes cannot be changed", "bridge.asc", 0444, modesRefused(ENOSYS),
         "Permission denied"},
        {"the folder refuses the name (EINVAL)", "a?b.asc", 0644,
         [](const std::string &) {
             setSaveFaultForTesting([](SaveStep s) { return s == SaveStep::CreateTemporary ? EINVAL : 0; });
             return std::vector<std::string>{};
         },
         "Invalid argument"},
        {"a killed save of this computer", "bridge.asc", 0644, killedHere, ""},
        {"a name of 255 bytes, and a killed save of it", longName, 0644, killedHere, ""},
        {"a name of 255 bytes in two-byte characters", longTwoByteName, 0644, killedHere, ""},
        {"a save running on this computer", "bridge.asc", 0644,
         [](const std::string &file) {
             return std::vector<std::string>{withField(killedSaveTemporary(file), 1, std::to_string(::getpid()))};
         },
         ""},
        {"a fresh temporary of another computer", longName, 0644,
         [](const std::string &file) {
             const std::string t = killedSaveTemporary(file);
             return std::vector<std::string>{withField(t, 0, otherComputer(t))};
         },
         ""},
        {"a temporary of another computer, two days old", longName, 0644,
         [](const std::string &file) {
             const std::string t = killedSaveTemporary(file);
             makeTwoDaysOld(withField(t, 0, otherComputer(t)));
             return std::vector<std::string>{};
         },
         ""},
        {"temporaries of earlier versions, fresh and two days old", "bridge.asc", 0644,
         [](const std::string &file) {
             writeFile(file + ".saving~", "half");
             writeFile(file + ".4321-1a2b.saving~", "half");
             makeTwoDaysOld(file + ".4321-1a2b.saving~");
             return std::vector<std::string>{file + ".saving~"};
         },
         ""},
    };
    const mode_t mask = ::umask(022);
    for (const Case &c : cases) {
        const std::string folder = tempFolder(), file = folder + c.name;
        writeFile(file, "old");
        ::chmod(file.c_str(), c.mode);
        std::vector<std::string> expected{c.name};
        for (const std::string &kept : c.arrange(file))
            expected.push_back(kept.substr(folder.size()));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }),
                  c.reason.empty() ? "" : "Could not save " + file + ": " + c.reason)
            << c.behaviour;
        setSaveFaultForTesting(nullptr);
        EXPECT_EQ(readFile(file), c.reason.empty() ? "new" : "old") << c.behaviour;
        EXPECT_EQ(modeOf(file), c.mode) << c.behaviour;
        EXPECT_EQ(filesIn(folder), expected) << c.behaviour;
    }
    ::umask(mask);
}

// Who may use a file after a save, as getfacl and getfattr show it: a colleague named in the
// file's access list keeps that access and the user's attributes stay; the group's bits do not
// become the list's mask for the whole group. Where the folder's default list would give more
// than the old file had, the new file is never more open, nor is the temporary before it has the
// old file's access; where the list cannot be given, the file is written in place and keeps it.
TEST(SafeSave, AccessListAndExtendedAttributesAreKept) {
    using testsupport::AclEntry;
    std::string reason;
    if (testsupport::folderWithAccessLists(reason).empty())
        GTEST_SKIP() << reason;
    const std::string colleague = testsupport::colleagueAccessList();
    // A folder's default list that names someone the file does not.
    const std::string stranger =
        testsupport::accessList({{AclOwner, 7}, {AclUser, 7, 1002}, {AclGroupOwner, 5}, {AclMask, 7}, {AclOthers, 5}});
    struct Case {
        const char *behaviour;
        bool fileList;      // the old file has the colleague's list (else mode 0640)
        bool folderDefault; // the folder has the default list naming another user
        bool copyFails;     // the file system refuses to copy the list
        unsigned mode;      // after the save
        bool listKept;
    };
    const Case cases[] = {
        {"a list naming a colleague", true, false, false, 0660, true},
        {"a list, in a folder with a default list", true, true, false, 0660, true},
        {"no list, in a folder with a default list", false, true, false, 0640, false},
        // Written in place: the file keeps its list, and no one named in it is shut out.
        {"a list that cannot be copied", true, false, true, 0660, true},
        {"a list that cannot be copied, in a folder with a default list", true, true, true, 0660, true},
    };
    for (const Case &c : cases) {
        const std::string folder = testsupport::folderWithAccessLists(reason), file = folder + "bridge.asc";
        writeFile(file, "old");
        ::chmod(file.c_str(), 0640);
        ASSERT_EQ(::setxattr(file.c_str(), "user.project", "Mill Creek", 10, 0), 0);
        ASSERT_EQ(::setxattr(file.c_str(), "user.checked-by", "", 0, 0), 0) << "an empty value";
        if (c.fileList) {
            ASSERT_EQ(
                ::setxattr(file.c_str(), "system.posix_acl_access", colleague.data(), colleague.size(), 0),
                0);
        }
        if (c.folderDefault) {
            ASSERT_EQ(
                ::setxattr(folder.c_str(), "system.posix_acl_default", stranger.data(), stranger.size(), 0),
                0);
        }
        std::map<std::string, std::string> expected = testsupport::accessAttributesOf(file);
        ASSERT_EQ(expected.size(), c.fileList ? 3u : 2u) << c.behaviour;
        if (!c.listKept)
            expected.erase("system.posix_acl_access");
        // The temporary as it is made, before it is given the old file's access.
        std::vector<unsigned> made;
        setSaveFaultForTesting([&](SaveStep s) {
            if (s == SaveStep::CopyAccessList && made.empty())
                for (const std::string &name : filesIn(folder))
                    if (name != "bridge.asc")
                        made.push_back(modeOf(folder + name));
            return s == SaveStep::CopyAccessList && c.copyFails ? EIO : 0;
        });
        EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }), "") << c.behaviour;
        setSaveFaultForTesting(nullptr);
        // Made for the users of the folder's list, or of the file's (the mask, not the group's
        // rights, is the mode's group bits), it is the saver's alone until then: no one can open
        // it and read the text once it is written.
        ASSERT_EQ(made.size(), 1u) << c.behaviour;
        EXPECT_EQ(made[0] & 0077, 0u) << c.behaviour;
        EXPECT_EQ(readFile(file), "new") << c.behaviour;
        EXPECT_EQ(testsupport::accessAttributesOf(file), expected) << c.behaviour;
        EXPECT_EQ(modeOf(file), c.mode) << c.behaviour;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.behaviour;
    }
}

namespace {

// The ordinary users for the saves below, and the groups of their world (ids no one else uses).
// The engineer (group EngineersGroup, also in Team) owns the shared projects; the colleague
// (group OtherTeam) is named in their access lists.
constexpr uid_t Engineer = 60001, Colleague = 60005, Outsider = 60006;
constexpr gid_t EngineersGroup = 60001, Team = 60002, Staff = 60003, OtherTeam = 60004;

struct User {
    uid_t uid;
    gid_t gid;
    gid_t otherGroup; // the one more group the user is in
};
constexpr User TheEngineer{Engineer, EngineersGroup, Team};
constexpr User TheColleague{Colleague, OtherTeam, OtherTeam};

// The environment by which actAs asks this test program, run again as another user, to save or
// read one file: the file, the text to save (none: read it), the descriptor that takes the
// message, and optionally the wait for a file another program holds (in ms) and the answer to the
// question about an unfinished save ("Yes", "No" or "Cancel").
constexpr const char *ActOnFile = "SCOUR_TEST_ACT_ON";
constexpr const char *ActSaves = "SCOUR_TEST_ACT_SAVES";
constexpr const char *ActReportsTo = "SCOUR_TEST_ACT_REPORT";
constexpr const char *ActWaits = "SCOUR_TEST_ACT_WAIT_MS";
constexpr const char *ActAnswers = "SCOUR_TEST_ACT_ANSWERS";
constexpr const char *ActingTest = "SafeSave.GroupIsKeptInASetGroupIdFolder";
// What the acting program reports, before its message, when it begins to wait for the file.
constexpr const char *Waited = "waited; ";

// In the program run by actAs: saves or reads as asked, writes the message (empty when that
// went well) and ends the process. Nothing when the program was not run so.
void actAsAskedAndExit() {
    const char *file = std::getenv(ActOnFile);
    if (!file)
        return;
    const char *text = std::getenv(ActSaves);
    const int report = std::atoi(std::getenv(ActReportsTo));
    if (const char *wait = std::getenv(ActWaits))
        setFileWaitForTesting(std::chrono::milliseconds(std::atoi(wait)));
    setFileWaitHook([report](FileWait wait, const std::string &) {
        if (wait == FileWait::Begins)
            (void)!::write(report, Waited, std::strlen(Waited));
    });
    ScriptedDialogs dialogs;
    if (const char *answer = std::getenv(ActAnswers))
        dialogs.answer(std::strcmp(answer, "Yes") == 0 ? MsgResult::Yes
                       : std::strcmp(answer, "No") == 0 ? MsgResult::No
                                                         : MsgResult::Cancel);
    std::string message;
    try {
        message = errorOf([&] {
            if (text)
                writeFileSafely(file, text);
            else
                readFileChecked(file);
        });
    } catch (const std::exception &e) {
        message = std::string("unexpected: ") + e.what();
    }
    (void)!::write(report, message.data(), message.size());
    ::_exit(0);
}

// This test program run again under a user's ids, saving or reading one file (see actAs).
class Acting {
  public:
    // Starts the user's save of Text to File (a read of File, where Text is null), with the
    // settings given (ActWaits, ActAnswers) as "NAME=value".
    Acting(const User &user, const std::string &file, const char *text, const std::vector<std::string> &settings = {}) {
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            m_message = "no pipe";
            return;
        }
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        std::error_code error;
        const std::string program = fs::read_symlink("/proc/self/exe", error).string();
        const std::string filter = std::string("--gtest_filter=") + ActingTest;
        std::vector<std::string> environment = {std::string(ActOnFile) + "=" + file,
                                                std::string(ActReportsTo) + "=" + std::to_string(pipeEnds[1])};
        if (text)
            environment.push_back(std::string(ActSaves) + "=" + text);
        environment.insert(environment.end(), settings.begin(), settings.end());
        for (char **e = environ; *e; ++e)
            if (std::strncmp(*e, "SCOUR_TEST_ACT_", 15) != 0)
                environment.emplace_back(*e);
        std::vector<char *> envp,
            argv = {const_cast<char *>(program.c_str()), const_cast<char *>(filter.c_str()), nullptr};
        for (std::string &e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const gid_t groups[] = {user.otherGroup};
        static const char cannotBecome[] = "could not become the user";
        static const char cannotRun[] = "could not run the test program as the user";

        // Everything the child needs is made before the fork: after it, the child only changes
        // its ids and starts the program (async-signal-safe calls only, safe whatever threads this
        // process has).
        m_child = ::fork();
        if (m_child == 0) {
            // The report's descriptor stays open in the program; its output goes nowhere.
            if (::fcntl(pipeEnds[1], F_SETFD, 0) != 0 || (quiet >= 0 && ::dup2(quiet, STDOUT_FILENO) < 0) ||
                ::setgroups(1, groups) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
                (void)!::write(pipeEnds[1], cannotBecome, sizeof cannotBecome - 1);
                ::_exit(1);
            }
            ::execve(program.c_str(), argv.data(), envp.data());
            (void)!::write(pipeEnds[1], cannotRun, sizeof cannotRun - 1);
            ::_exit(1);
        }
        ::close(pipeEnds[1]);
        if (quiet >= 0)
            ::close(quiet);
        if (m_child < 0) {
            m_message = "no child process";
            ::close(pipeEnds[0]);
        } else {
            m_report = pipeEnds[0];
        }
    }
    Acting(const Acting &) = delete;
    Acting &operator=(const Acting &) = delete;
    ~Acting() { finish(); }

    // Waits until the user's program reports that it waits for the file, or has ended.
    void untilWaiting() {
        while (m_message.find(Waited) == std::string::npos && readSome()) {
        }
    }

    // Waits until the user's program has ended: what it reported (empty when it went well).
    const std::string &finish() {
        while (readSome()) {
        }
        if (m_child > 0) {
            int status = 0;
            if ((::waitpid(m_child, &status, 0) != m_child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) &&
                m_message.empty())
                m_message = "the user's save ended abnormally";
            m_child = -1;
        }
        return m_message;
    }

  private:
    bool readSome() {
        char buffer[512];
        const ssize_t n = m_report >= 0 ? ::read(m_report, buffer, sizeof buffer) : 0;
        if (n > 0) {
            m_message.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (m_report >= 0)
            ::close(m_report);
        m_report = -1;
        return false;
    }

    pid_t m_child = -1;
    int m_report = -1;
    std::string m_message;
};

// Saves Text to File as User (reads File, where Text is null): this test program run again under
// the user's ids, which saves or reads and reports; the message, empty when it went well.
std::string actAs(const User &user, const std::string &file, const char *text,
                  const std::vector<std::string> &settings = {}) {
    Acting acting(user, file, text, settings);
    return acting.finish();
}

std::string saveAsEngineer(const std::string &file, const std::string &text) {
    return actAs(TheEngineer, file, text.c_str());
}

// A shared folder (root 0777, in a folder others may pass) where the users of this world may own
// files; empty, with the reason, where this system does not let them (not root, ids not mapped).
std::string sharedFolderForUsers(std::string &reason) {
    if (::geteuid() != 0) {
        reason = "needs root, to save as ordinary users";
        return "";
    }
    const std::string top = tempFolder(), folder = top + "shared/";
    ::chmod(top.c_str(), 0755);
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0777);
    const std::string probe = folder + "probe";
    writeFile(probe, "");
    const std::pair<uid_t, gid_t> owners[] = {
        {Colleague, OtherTeam}, {Colleague, Team}, {Engineer, EngineersGroup}, {Outsider, EngineersGroup}};
    for (const auto &[user, group] : owners)
        if (::chown(probe.c_str(), user, group) != 0) {
            reason = "user " + std::to_string(user) + " and group " + std::to_string(group) +
                     " cannot own a file here: " + std::strerror(errno);
            return "";
        }
    ::chmod(probe.c_str(), 0666);
    const std::string refused = saveAsEngineer(probe, "");
    if (!refused.empty()) {
        reason = "an ordinary user cannot save in " + folder + ": " + refused;
        return "";
    }
    fs::remove(probe);
    return folder;
}

} // namespace

// An engineer saves in a shared folder with the set-group-id bit (root:staff 2777), where a new
// file takes the folder's group: the file keeps its own group whenever the engineer may set it,
// and where the engineer may not, the folder's group gets no rights to it while the old group
// keeps its own. A colleague's file stays the colleague's.
TEST(SafeSave, GroupIsKeptInASetGroupIdFolder) {
    actAsAskedAndExit(); // this program run as another user, by actAs
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    if (::chown(folder.c_str(), 0, Staff) != 0 || ::chmod(folder.c_str(), 02777) != 0)
        GTEST_SKIP() << "group " << Staff
                     << " cannot own a set-group-id folder here: " << std::strerror(errno);
    struct Case {
        const char *behaviour;
        uid_t owner;
        gid_t group;
        unsigned mode;
        uid_t ownerAfter;
        gid_t groupAfter;
        unsigned modeAfter;
        bool colleagueReads;   // after the save (the colleague is in OtherTeam)
        std::string listAfter; // "" for none
    };
    using testsupport::AclGroup;
    const Case cases[] = {
        {"the engineer's own group", Engineer, EngineersGroup, 0640, Engineer, EngineersGroup, 0640, false, ""},
        {"another group of the engineer", Engineer, Team, 0640, Engineer, Team, 0640, false, ""},
        // Written in place: a new file would be the engineer's, and the colleague could lose it.
        {"a colleague's file the team may write", Colleague, Team, 0660, Colleague, Team, 0660, true, ""},
        // The old group cannot be kept: the folder's group is given nothing, the old group keeps
        // its rights by name.
        {"a group the engineer has left", Engineer, OtherTeam, 0660, Engineer, Staff, 0660, true,
         testsupport::accessList({{AclOwner, 6},
                                  {AclGroupOwner, 0},
                                  {AclGroup, 6, OtherTeam},
                                  {AclMask, 6},
                                  {AclOthers, 0}})},
    };
    for (const Case &c : cases) {
        const std::string file = folder + "bridge.asc";
        writeFile(file, "old");
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        EXPECT_EQ(saveAsEngineer(file, "new"), "") << c.behaviour;
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(readFile(file), "new") << c.behaviour;
        EXPECT_EQ(st.st_uid, c.ownerAfter) << c.behaviour;
        EXPECT_EQ(st.st_gid, c.groupAfter) << c.behaviour;
        EXPECT_EQ(st.st_mode & 07777, c.modeAfter) << c.behaviour;
        EXPECT_EQ(testsupport::accessAttributesOf(file)["system.posix_acl_access"], c.listAfter) << c.behaviour;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.behaviour;
        EXPECT_EQ(actAs(TheColleague, file, nullptr).empty(), c.colleagueReads) << c.behaviour;
        fs::remove(file);
    }
}

// A shared project whose access list names a colleague, saved by the colleague (who is not in the
// file's group and cannot give a new file back to its owner) and by the owner (who has left the
// file's group): after each save both can still read it and save it again, the list names them
// as before, and no one else may open it.
TEST(SafeSave, SharedProjectKeepsEveryonesAccess) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string shared = testsupport::accessList(
        {{AclOwner, 6}, {AclUser, 6, Colleague}, {AclGroupOwner, 4}, {AclMask, 6}, {AclOthers, 0}});
    const std::string sharedWithStaffNamed = testsupport::accessList({{AclOwner, 6},
                                                                      {AclUser, 6, Colleague},
                                                                      {AclGroupOwner, 0},
                                                                      {testsupport::AclGroup, 4, Staff},
                                                                      {AclMask, 6},
                                                                      {AclOthers, 0}});
    const User engineersGroupMember{Outsider, EngineersGroup, EngineersGroup}, staffMember{Outsider, Staff, Staff};
    struct Case {
        const char *behaviour;
        gid_t group; // of the file, owned by the engineer
        User saver;
        gid_t groupAfter;
        std::string listAfter;
        const User &reader;  // a member of the file's group before the save, who may read it after
        const User &shutOut; // a member of the other group, who may not
    };
    const Case cases[] = {
        {"the colleague saves", EngineersGroup, TheColleague, EngineersGroup, shared, engineersGroupMember,
         staffMember},
        // The new file takes the engineer's group, which gets no rights; the list still names the
        // colleague, and now the old group.
        {"the owner saves a file of a group she has left", Staff, TheEngineer, EngineersGroup,
         sharedWithStaffNamed, staffMember, engineersGroupMember},
    };
    for (const Case &c : cases) {
        const std::string file = folder + "bridge.asc";
        writeFile(file, "old");
        ASSERT_EQ(::chown(file.c_str(), Engineer, c.group), 0);
        ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", shared.data(), shared.size(), 0), 0);
        EXPECT_EQ(actAs(c.saver, file, "new"), "") << c.behaviour;
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(readFile(file), "new") << c.behaviour;
        EXPECT_EQ(st.st_uid, Engineer) << c.behaviour;
        EXPECT_EQ(st.st_gid, c.groupAfter) << c.behaviour;
        EXPECT_EQ(st.st_mode & 07777, 0660u) << c.behaviour;
        EXPECT_EQ(testsupport::accessAttributesOf(file)["system.posix_acl_access"], c.listAfter) << c.behaviour;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.behaviour;
        for (const User &user : {TheEngineer, TheColleague})
            EXPECT_EQ(actAs(user, file, nullptr), "") << c.behaviour << ": user " << user.uid << " reads";
        EXPECT_EQ(actAs(c.reader, file, nullptr), "") << c.behaviour << ": a member of the old group";
        EXPECT_EQ(actAs(c.shutOut, file, nullptr), "Could not open " + file + ": Permission denied")
            << c.behaviour << ": a member of another group";
        EXPECT_EQ(actAs(TheEngineer, file, "again"), "") << c.behaviour;
        EXPECT_EQ(actAs(TheColleague, file, "and again"), "") << c.behaviour;
        EXPECT_EQ(actAs(TheEngineer, file, nullptr), "") << c.behaviour;
        EXPECT_EQ(readFile(file), "and again") << c.behaviour;
        fs::remove(file);
    }
}

namespace {

// Text in File as the colleague's file that everyone may write: the engineer, who cannot give a
// new file back to the colleague, saves it in place.
void writeColleaguesFile(const std::string &file, const std::string &text) {
    writeFile(file, text);
    ASSERT_EQ(::chown(file.c_str(), Colleague, Team), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
}

// Runs Body in a child of this process under the engineer's ids, which ends with Body's result
// (2 where it could not take the ids); the child's process id.
pid_t forkAsEngineer(const std::function<int()> &body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(EngineersGroup) != 0 || ::setuid(Engineer) != 0)
            ::_exit(2);
        ::_exit(body());
    }
    return child;
}

} // namespace

namespace {

// A child of this process under a user's ids, running Body, which reports a text. Body may stop at
// a point of its own (atPoint) until this process lets it go on: the moment at which a test does
// what another user or program does beside the save.
class Child {
  public:
    Child(const User &user, const std::function<std::string(Child &)> &body) {
        int report[2], ready[2], go[2];
        if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0)
            return;
        const gid_t groups[] = {user.otherGroup};
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(report[0]);
            ::close(ready[0]);
            ::close(go[1]);
            m_ready = ready[1];
            m_go = go[0];
            if (::setgroups(1, groups) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(2);
            const std::string told = body(*this);
            (void)!::write(report[1], told.data(), told.size());
            ::_exit(0);
        }
        ::close(report[1]);
        ::close(ready[1]);
        ::close(go[0]);
        m_report = report[0];
        m_ready = ready[0];
        m_go = go[1];
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child() {
        goOn();
        finish();
    }

    // In the child: stands at its point until the parent lets it go on.
    void atPoint() {
        char c = 'r';
        if (::write(m_ready, &c, 1) == 1)
            (void)!::read(m_go, &c, 1);
    }
    // In the parent: waits until the child stands at its point; false where it ended before.
    bool untilAtPoint() {
        char c;
        return m_ready >= 0 && ::read(m_ready, &c, 1) == 1;
    }
    void goOn() {
        if (m_go >= 0)
            ::close(m_go);
        m_go = -1;
    }
    // In the parent: what Body reported, or "ended by <signal or status>" where it did not return.
    std::string finish() {
        if (m_pid <= 0)
            return m_told;
        char buffer[512];
        for (ssize_t n; (n = ::read(m_report, buffer, sizeof buffer)) > 0;)
            m_told.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            m_told = "ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ::close(m_report);
        ::close(m_ready);
        m_ready = -1;
        m_pid = -1;
        return m_told;
    }

  private:
    pid_t m_pid = -1;
    int m_report = -1, m_ready = -1, m_go = -1;
    std::string m_told;
};

// The people of a shared project: its owner (the colleague of the tests above, here also in the
// project's group, Team; TheColleague is the same user outside it), the engineer who saves it in
// place (through Team), another member of Team, and a user outside it.
constexpr User TheOwner{Colleague, OtherTeam, Team};
const User &InPlaceSaver = TheEngineer;
constexpr User TeamMember{Outsider, Team, Team};
constexpr User NotInTheTeam{Outsider, Staff, Staff};

// Text in File as the owner's project that the team may read and write (0660): the engineer,
// who cannot give a new file back to the owner, saves it in place.
void writeSharedProject(const std::string &file, const std::string &text) {
    writeFile(file, text);
    ASSERT_EQ(::chown(file.c_str(), TheOwner.uid, Team), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
}

// The project as it should stay, whoever saved it: the owner's, the team's, 0660; the owner and the
// team read it, the others may not.
void expectSharedProject(const std::string &file, const std::string &behaviour) {
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0) << behaviour;
    EXPECT_EQ(st.st_uid, TheOwner.uid) << behaviour;
    EXPECT_EQ(st.st_gid, Team) << behaviour;
    EXPECT_EQ(st.st_mode & 07777, 0660u) << behaviour;
    EXPECT_EQ(actAs(TheOwner, file, nullptr), "") << behaviour;
    EXPECT_EQ(actAs(TeamMember, file, nullptr), "") << behaviour;
    EXPECT_EQ(actAs(NotInTheTeam, file, nullptr), "Could not open " + file + ": Permission denied") << behaviour;
}

// The copies of File's old text kept beside it.
std::vector<std::string> keptCopiesBeside(const std::string &file) {
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    std::vector<std::string> copies;
    for (const std::string &name : filesIn(folder))
        if (isKeptCopyOf(file, name))
            copies.push_back(folder + name);
    return copies;
}

// The colleague's save in place of NewText over File, killed once the first page (4096 bytes) of
// the new text is in the file: what her process reported ("ended with status 9").
std::string savedInPlaceKilledAfterFirstPage(const std::string &file, const std::string &newText) {
    Child colleague(InPlaceSaver, [&](Child &) {
        int writes = 0;
        setSaveFaultForTesting([&](SaveStep s) {
            if (s == SaveStep::WriteData && ++writes == 2) { // the first page of the new text, then killed
                const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
                (void)!::pwrite(fd, newText.data(), 4096, 0);
                ::_exit(9);
            }
            return 0;
        });
        return errorOf([&] { writeFileSafely(file, newText); });
    });
    return colleague.finish();
}

// Whether Copy has the name that a save in place of File by process Pid gives its copy.
bool namedAsKeptCopy(const std::string &copy, const std::string &file, pid_t pid) {
    const std::string name = copy.substr(copy.find_last_of('/') + 1), fileName = file.substr(file.find_last_of('/') + 1);
    const std::string tail = "-" + std::to_string(pid) + "-";
    const std::size_t dot = name.rfind('.', name.size() - std::strlen(".kept~") - 1);
    if (name.size() > 255 || dot == std::string::npos || name.compare(name.size() - 6, 6, ".kept~") != 0 ||
        fileName.compare(0, dot, name, 0, dot) != 0)
        return false;
    const std::string fields = name.substr(dot + 1, name.size() - dot - 1 - std::strlen(".kept~"));
    return fields.size() == 8 + tail.size() + 8 && fields.compare(8, tail.size(), tail) == 0 &&
           fields.find_first_not_of("0123456789abcdef-") == std::string::npos;
}

} // namespace

// A colleague's save written in place that fails: the old text is put back exactly, also after a
// longer new text was written; where even that fails, the copy of the old text stays, named after
// the file and the saver, readable by whoever could read the file, and the message names it.
TEST(SafeSave, ColleaguesSaveInPlaceThatFailsKeepsTheOldText) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string oldText = "the old text\n", newText = std::string(9000, 'n');
    struct Case {
        const char *behaviour;
        std::string name;
        SaveStep step;
        int failAt;      // the failing one of that step (0: each from failAt on, with failFrom)
        bool failOn;     // and every later one of that step
        std::string reason;
    };
    const std::string longName = std::string(251, 'n') + ".asc";
    const Case cases[] = {
        {"the new text cannot be written", "bridge.asc", SaveStep::WriteData, 2, false, "No space left on device"},
        {"the longer new text is written and cannot reach the disk", "bridge.asc", SaveStep::SyncData, 2, false,
         "Input/output error"},
        {"the copy cannot reach the disk", "bridge.asc", SaveStep::SyncData, 1, false, "Input/output error"},
        {"the old text cannot be put back", "bridge.asc", SaveStep::WriteData, 2, true, "No space left on device"},
        {"the old text of a file with the longest name cannot be put back", longName, SaveStep::WriteData, 2, true,
         "No space left on device"},
    };
    for (const Case &c : cases) {
        const std::string file = folder + c.name;
        writeSharedProject(file, oldText);
        pid_t saver = 0;
        Child child(InPlaceSaver, [&](Child &) {
            int count = 0;
            setSaveFaultForTesting([&](SaveStep s) {
                if (s != c.step)
                    return 0;
                ++count;
                return count == c.failAt || (c.failOn && count > c.failAt) ? (s == SaveStep::SyncData ? EIO : ENOSPC) : 0;
            });
            return errorOf([&] { writeFileSafely(file, newText); }) + "|" + std::to_string(::getpid());
        });
        const std::string told = child.finish();
        const std::string message = told.substr(0, told.rfind('|'));
        saver = static_cast<pid_t>(std::atol(told.substr(told.rfind('|') + 1).c_str()));
        const std::vector<std::string> copies = keptCopiesBeside(file);
        if (!c.failOn) {
            EXPECT_EQ(message, "Could not save " + file + ": " + c.reason) << c.behaviour;
            EXPECT_EQ(readFile(file), oldText) << c.behaviour;
            EXPECT_EQ(filesIn(folder), std::vector<std::string>{c.name}) << c.behaviour;
        } else {
            ASSERT_EQ(copies.size(), 1u) << c.behaviour;
            EXPECT_EQ(message, "Could not save " + file + ": " + c.reason + "; the old text is kept whole in " + copies[0])
                << c.behaviour;
            EXPECT_TRUE(namedAsKeptCopy(copies[0], file, saver)) << copies[0];
            EXPECT_EQ(readFile(copies[0]), oldText) << c.behaviour;
            EXPECT_EQ(actAs(TheColleague, copies[0], nullptr), "") << c.behaviour << ": the owner, outside the team, reads the copy";
            EXPECT_EQ(actAs(TeamMember, copies[0], nullptr), "") << c.behaviour << ": the team reads the copy";
            EXPECT_EQ(actAs(NotInTheTeam, copies[0], nullptr), "Could not open " + copies[0] + ": Permission denied")
                << c.behaviour;
            fs::remove(copies[0]);
        }
        expectSharedProject(file, c.behaviour);
        fs::remove(file);
    }
}

// A colleague named in the project's access list (its group has no rights, the list's mask has
// them) writes it in place and cannot put the old text back; the folder refuses the copy its
// access list. The copy stays, and no one the file shuts out may read it: not the group, through
// the mask that the group's bits of the mode show.
TEST(SafeSave, KeptCopyWithoutItsAccessListIsNeverMoreOpenThanTheFile) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string list = testsupport::accessList(
        {{AclOwner, 6}, {AclUser, 6, InPlaceSaver.uid}, {AclGroupOwner, 0}, {AclMask, 6}, {AclOthers, 0}});
    const std::string file = folder + "bridge.asc";
    writeFile(file, "the old text");
    ASSERT_EQ(::chown(file.c_str(), TheOwner.uid, Team), 0);
    ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    Child colleague(InPlaceSaver, [&](Child &) {
        int writes = 0;
        setSaveFaultForTesting([&](SaveStep s) {
            if (s == SaveStep::CopyAccessList)
                return EIO;
            return s == SaveStep::WriteData && ++writes >= 2 ? ENOSPC : 0;
        });
        return errorOf([&] { writeFileSafely(file, "the new text"); });
    });
    const std::string told = colleague.finish();
    const std::vector<std::string> copies = keptCopiesBeside(file);
    ASSERT_EQ(copies.size(), 1u) << told;
    EXPECT_EQ(told, "Could not save " + file + ": No space left on device; the old text is kept whole in " + copies[0]);
    EXPECT_EQ(readFile(copies[0]), "the old text");
    EXPECT_EQ(actAs(TeamMember, file, nullptr), "Could not open " + file + ": Permission denied");
    EXPECT_EQ(actAs(TeamMember, copies[0], nullptr), "Could not open " + copies[0] + ": Permission denied")
        << "the group reads the copy, not the file";
    EXPECT_EQ(actAs(NotInTheTeam, copies[0], nullptr), "Could not open " + copies[0] + ": Permission denied");
    fs::remove(copies[0]);
    fs::remove(file);
}

// A colleague who may write the project through its group but not read it (0620) cannot keep a
// copy of its old text: the save in place is refused with the reason, and the file is as it was.
TEST(SafeSave, SaveInPlaceOfAFileTheSaverCannotReadIsRefused) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc";
    writeSharedProject(file, "the old text");
    ASSERT_EQ(::chmod(file.c_str(), 0620), 0);
    EXPECT_EQ(actAs(InPlaceSaver, file, "the new text"), "Could not save " + file + ": Permission denied");
    EXPECT_EQ(readFile(file), "the old text");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
}

// The copy of the old text reaches the disk, and its name with the folder, before the save in place
// touches the file.
TEST(SafeSave, SaveInPlaceTouchesTheFileOnlyOnceTheCopyIsOnTheDisk) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc", oldText = std::string(5000, 'o');
    writeSharedProject(file, oldText);
    Child child(InPlaceSaver, [&](Child &) {
        std::string steps;
        bool touched = false;
        const char *names[] = {"CreateTemporary", "ChangeMode", "CopyAccessList", "WriteData", "SyncData",
                               "Rename",          "SyncFolder", "OpenFile",       "WrittenInPlace",
                               "WaitForTurn",     "Finishing"};
        setSaveFaultForTesting([&](SaveStep s) {
            touched = touched || readFile(file) != oldText;
            if (!touched)
                steps += std::string(steps.empty() ? "" : " ") + names[static_cast<int>(s)];
            return 0;
        });
        const std::string failed = errorOf([&] { writeFileSafely(file, "the new text"); });
        return failed.empty() ? steps : failed;
    });
    // The file is opened and has its turn; the copy is written, given its readers, synced and named;
    // then the file.
    EXPECT_EQ(child.finish(), "OpenFile CreateTemporary WriteData CopyAccessList SyncData SyncFolder WriteData");
    EXPECT_EQ(readFile(file), "the new text");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
}

// A colleague writes the project in place; at that moment its owner saves it (by rename, with
// this program), or another program replaces it without taking turns. The owner's save waits
// until the colleague's has ended and then lands, both told that all went well; a replacement
// that did not wait makes the colleague's save say so, its text kept unsaved in the window.
TEST(SafeSave, TwoSavesAtOnceEachSaverIsToldTheTruth) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc", owners = "the owner's text",
                      colleagues = std::string(5000, 'c');
    struct Case {
        const char *behaviour;
        bool ownerTakesTurns;
        std::string colleagueTold, ownerTold;
    };
    const Case cases[] = {
        {"the owner saves with this program", true, "", Waited},
        {"another program replaces the file without taking turns", false,
         "Could not save " + file + ": another save replaced it while this one was written", ""},
    };
    for (const Case &c : cases) {
        writeSharedProject(file, std::string(6000, 'o'));
        Child colleague(InPlaceSaver, [&](Child &self) {
            int writes = 0;
            setSaveFaultForTesting([&](SaveStep s) {
                if (s == SaveStep::WriteData && ++writes == 2) // the new text, over the old
                    self.atPoint();
                return 0;
            });
            return errorOf([&] { writeFileSafely(file, colleagues); });
        });
        ASSERT_TRUE(colleague.untilAtPoint()) << c.behaviour;
        std::string ownerTold;
        if (c.ownerTakesTurns) {
            Acting owner(TheOwner, file, owners.c_str());
            owner.untilWaiting();
            colleague.goOn();
            EXPECT_EQ(colleague.finish(), c.colleagueTold) << c.behaviour;
            ownerTold = owner.finish();
        } else {
            writeSharedProject(folder + "other", owners);
            fs::rename(folder + "other", file);
            colleague.goOn();
            EXPECT_EQ(colleague.finish(), c.colleagueTold) << c.behaviour;
        }
        EXPECT_EQ(ownerTold, c.ownerTold) << c.behaviour;
        EXPECT_EQ(readFile(file), owners) << c.behaviour;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.behaviour;
        expectSharedProject(file, c.behaviour);
        fs::remove(file);
    }
}

// Another user of the shared folder swaps the project for a link to a file of the colleague's own
// while the colleague saves it: before the save opens the file, or while it writes it. The save
// writes no file but the one it checked, and says that it did not save.
TEST(SafeSave, NoWriteThroughALinkThatAppearedAfterTheCheck) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc", moved = folder + "bridge.moved", mine = folder + "mine.txt";
    struct Case {
        const char *behaviour;
        SaveStep step;
        int at; // the step's count at which the link is swapped in
        std::string told, movedHolds;
    };
    const Case cases[] = {
        {"before the file is opened", SaveStep::OpenFile, 1,
         "Could not save " + file + ": it was replaced by a link or another file while it was saved", "the old text"},
        {"while the new text is written", SaveStep::WriteData, 2,
         "Could not save " + file + ": another save replaced it while this one was written", "the new text"},
    };
    for (const Case &c : cases) {
        writeSharedProject(file, "the old text");
        writeFile(mine, "the colleague's own text");
        ASSERT_EQ(::chown(mine.c_str(), InPlaceSaver.uid, InPlaceSaver.gid), 0);
        ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
        Child colleague(InPlaceSaver, [&](Child &self) {
            int count = 0;
            setSaveFaultForTesting([&](SaveStep s) {
                if (s == c.step && ++count == c.at)
                    self.atPoint();
                return 0;
            });
            return errorOf([&] { writeFileSafely(file, "the new text"); });
        });
        ASSERT_TRUE(colleague.untilAtPoint()) << c.behaviour;
        fs::rename(file, moved);
        fs::create_symlink("mine.txt", file);
        colleague.goOn();
        EXPECT_EQ(colleague.finish(), c.told) << c.behaviour;
        EXPECT_EQ(readFile(mine), "the colleague's own text") << c.behaviour;
        EXPECT_EQ(readFile(moved), c.movedHolds) << c.behaviour;
        EXPECT_TRUE(fs::is_symlink(file)) << c.behaviour;
        EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"bridge.asc", "bridge.moved", "mine.txt"})) << c.behaviour;
        expectSharedProject(moved, c.behaviour);
        EXPECT_EQ(actAs(TheOwner, mine, nullptr), "Could not open " + mine + ": Permission denied")
            << c.behaviour;
        for (const std::string &f : {file, moved, mine})
            fs::remove(f);
    }
}

// A colleague's save in place killed after the first page of the new text: the file is neither
// text, and the whole old text is kept beside it, where the owner and the team may read it. The
// owner's next open says that the last save did not finish; the owner puts the whole text back,
// opens the file as it is, or does not open it. A later save that finishes leaves no copy.
TEST(SafeSave, SaveInPlaceCutShortIsNeverOpenedAsWhole) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc";
    std::string oldText, newText;
    for (int i = 0; oldText.size() < 10000; ++i)
        oldText += "old line " + std::to_string(i) + "\n";
    for (int i = 0; newText.size() < 9000; ++i)
        newText += "new line " + std::to_string(i) + "\n";
    const std::string torn = newText.substr(0, 4096) + oldText.substr(4096);
    struct Case {
        const char *answer;
        std::string holds; // after the owner's open
        bool copyStays;
    };
    const Case cases[] = {{"Cancel", torn, true}, {"No", torn, true}, {"Yes", oldText, false}};
    // A folder where only the owner of a file may remove it (the sticky bit, as /tmp): the copy is
    // the colleague's, and the owner's saves cannot remove it.
    for (const bool sticky : {false, true})
    for (const Case &c : cases) {
        SCOPED_TRACE(sticky ? "in a sticky folder" : "in a shared folder");
        ASSERT_EQ(::chmod(folder.c_str(), sticky ? 01777 : 0777), 0);
        writeSharedProject(file, oldText);
        EXPECT_EQ(savedInPlaceKilledAfterFirstPage(file, newText), "ended with status 9") << c.answer;
        ASSERT_EQ(readFile(file), torn) << c.answer;
        const std::vector<std::string> copies = keptCopiesBeside(file);
        ASSERT_EQ(copies.size(), 1u) << c.answer;
        EXPECT_EQ(readFile(copies[0]), oldText) << c.answer;
        EXPECT_EQ(actAs(TheColleague, copies[0], nullptr), "") << "the owner, outside the team, reads the copy";
        EXPECT_EQ(actAs(TeamMember, copies[0], nullptr), "") << "the team reads the copy";
        EXPECT_EQ(actAs(NotInTheTeam, copies[0], nullptr), "Could not open " + copies[0] + ": Permission denied");

        const std::string refusal =
            "The last save of " + file + " did not finish: the whole text from before it is kept in " + copies[0];
        EXPECT_EQ(actAs(TheOwner, file, nullptr, {std::string(ActAnswers) + "=" + c.answer}),
                  std::string(c.answer) == "Cancel" ? refusal : "")
            << c.answer;
        EXPECT_EQ(readFile(file), c.holds) << c.answer;
        // A copy the owner may not remove stays beside the file, never again offered.
        EXPECT_EQ(keptCopiesBeside(file), c.copyStays || sticky ? copies : std::vector<std::string>{}) << c.answer;
        EXPECT_EQ(actAs(TeamMember, file, nullptr, {std::string(ActAnswers) + "=Cancel"}), c.copyStays ? refusal : "")
            << c.answer << ": asked again while the copy is there";
        // The next save that finishes, the colleague's (the owner's, in a sticky folder), leaves
        // the file whole and no copy, and the next open asks nothing.
        EXPECT_EQ(actAs(sticky ? TheOwner : InPlaceSaver, file, "the next text"), "") << c.answer;
        EXPECT_EQ(actAs(TeamMember, file, nullptr, {std::string(ActAnswers) + "=Cancel"}), "") << c.answer;
        EXPECT_EQ(readFile(file), "the next text") << c.answer;
        EXPECT_EQ(keptCopiesBeside(file), sticky ? copies : std::vector<std::string>{}) << c.answer;
        expectSharedProject(file, c.answer);
        if (sticky) { // the colleague's next save removes the colleague's copy
            EXPECT_EQ(actAs(InPlaceSaver, file, "the last text"), "") << c.answer;
            EXPECT_EQ(actAs(TheOwner, file, nullptr), "") << c.answer;
            EXPECT_EQ(readFile(file), "the last text") << c.answer;
        }
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.answer;
        fs::remove(file);
    }
}

namespace {

// A file system of Type mounted on a new folder for the length of a test, open to everyone (0777);
// empty, with the reason, where it cannot be mounted (not root, or no such file system).
class MountedFolder {
  public:
    // Options: the file system's own ("size=64k"), or none.
    MountedFolder(const char *type, std::string &reason, const char *options = nullptr) {
        const std::string top = tempFolder(), folder = top + "mounted";
        ::chmod(top.c_str(), 0755);
        fs::create_directory(folder);
        if (::mount("none", folder.c_str(), type, 0, options) != 0) {
            reason = std::string("cannot mount a ") + type + ": " + std::strerror(errno);
            return;
        }
        ::chmod(folder.c_str(), 0777);
        m_folder = folder + "/";
    }
    MountedFolder(const MountedFolder &) = delete;
    MountedFolder &operator=(const MountedFolder &) = delete;
    ~MountedFolder() {
        if (!m_folder.empty())
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    const std::string &folder() const { return m_folder; }

  private:
    std::string m_folder;
};

} // namespace

// The shared project on file systems in memory, one with access lists (tmpfs) and one with none
// and no extended attributes (ramfs): the colleague saves it in place, and a save of hers killed
// after the first page leaves the whole old text to the team (on ramfs through the copy's mode:
// the team reads it, the others not, nor the owner outside the team, whom only a list can name);
// the owner's next open asks and puts it back.
TEST(SafeSave, SharedProjectOnFileSystemsInMemory) {
    for (const char *type : {"tmpfs", "ramfs"}) {
        SCOPED_TRACE(type);
        std::string reason;
        MountedFolder mounted(type, reason);
        if (mounted.folder().empty() || sharedFolderForUsers(reason).empty())
            GTEST_SKIP() << reason;
        const std::string file = mounted.folder() + "bridge.asc";
        const std::string oldText(6000, 'o'), newText(5000, 'n');
        writeSharedProject(file, oldText);
        EXPECT_EQ(actAs(InPlaceSaver, file, "saved in place"), "");
        EXPECT_EQ(readFile(file), "saved in place");
        expectSharedProject(file, type);
        writeSharedProject(file, oldText);
        EXPECT_EQ(savedInPlaceKilledAfterFirstPage(file, newText), "ended with status 9");
        const std::vector<std::string> copies = keptCopiesBeside(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), oldText);
        EXPECT_EQ(actAs(TeamMember, copies[0], nullptr), "");
        EXPECT_EQ(actAs(NotInTheTeam, copies[0], nullptr), "Could not open " + copies[0] + ": Permission denied");
        // The owner outside the team is named only in a list: without lists, the copy's mode
        // cannot name her.
        EXPECT_EQ(actAs(TheColleague, copies[0], nullptr),
                  std::string(type) == "tmpfs" ? "" : "Could not open " + copies[0] + ": Permission denied");
        EXPECT_EQ(actAs(TheOwner, file, nullptr, {std::string(ActAnswers) + "=Yes"}), "");
        EXPECT_EQ(readFile(file), oldText);
        EXPECT_EQ(filesIn(mounted.folder()), std::vector<std::string>{"bridge.asc"});
        expectSharedProject(file, type);
    }
}

// A colleague's save in place of a longer text on a nearly full disk: the room for the new text is
// taken before the old text is touched, so the save fails before it writes the file (a kill at its
// first write of the new text never comes), the file keeps its old text and no copy is left.
TEST(SafeSave, SaveInPlaceTakesRoomBeforeItTouchesTheFile) {
    std::string reason;
    MountedFolder mounted("tmpfs", reason, "size=64k");
    if (mounted.folder().empty() || sharedFolderForUsers(reason).empty())
        GTEST_SKIP() << reason;
    const std::string file = mounted.folder() + "bridge.asc", filler = mounted.folder() + "filler";
    const std::string oldText(8192, 'o');
    writeSharedProject(file, oldText);
    writeFile(filler, std::string(32768, 'f')); // 24 KB left: the copy, and not the new text
    const std::string told = savedInPlaceKilledAfterFirstPage(file, std::string(40960, 'n'));
    EXPECT_EQ(told, "Could not save " + file + ": No space left on device");
    EXPECT_EQ(readFile(file), oldText);
    EXPECT_EQ(filesIn(mounted.folder()), (std::vector<std::string>{"bridge.asc", "filler"}));
}

// Another program holds the project longer than the program waits: the colleague's save in place,
// the owner's save and the owner's open each say that it is in use, after showing that they wait,
// and leave it as it was; a program that lets it go while they wait lets them go on.
TEST(SafeSave, FileInUseByAnotherProgramIsNamed) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc";
    const std::string inUse = std::string(Waited) + file + " is in use by another program: close it there and try again";
    const std::string wait = std::string(ActWaits) + "=300";
    struct Case {
        const char *behaviour;
        const User &user;
        const char *text;
    };
    const Case cases[] = {{"the colleague saves", InPlaceSaver, "new"},
                          {"the owner saves", TheOwner, "new"},
                          {"the owner opens", TheOwner, nullptr}};
    for (const Case &c : cases) {
        writeSharedProject(file, "old");
        {
            const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(other, LOCK_EX), 0);
            EXPECT_EQ(actAs(c.user, file, c.text, {wait}), inUse) << c.behaviour;
            ::close(other);
        }
        EXPECT_EQ(readFile(file), "old") << c.behaviour;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"}) << c.behaviour;
        expectSharedProject(file, c.behaviour);

        const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        Acting acting(c.user, file, c.text);
        acting.untilWaiting();
        ::close(other);
        EXPECT_EQ(acting.finish(), Waited) << c.behaviour << ", let go while it waits";
        EXPECT_EQ(readFile(file), c.text ? c.text : "old") << c.behaviour;
        expectSharedProject(file, c.behaviour);
        fs::remove(file);
    }
}

// A colleague's save written in place killed while it copies the old text: the file is as it
// was, no half copy is left under the name of a whole one, and the next save clears what the
// killed one left.
TEST(SafeSave, ColleaguesSaveInPlaceKilledWhileCopyingLeavesNothingBehind) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc";
    writeColleaguesFile(file, "the old text");
    const pid_t child = forkAsEngineer([&] {
        setSaveFaultForTesting([](SaveStep s) {
            if (s == SaveStep::WriteData)
                ::_exit(9); // killed as the copy of the old text is written
            return 0;
        });
        writeFileSafely(file, "the new text");
        return 0;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    EXPECT_EQ(readFile(file), "the old text");
    for (const std::string &left : filesIn(folder))
        EXPECT_FALSE(left.size() > 6 && left.compare(left.size() - 6, 6, ".kept~") == 0) << left;
    EXPECT_EQ(saveAsEngineer(file, "the next text"), "");
    EXPECT_EQ(readFile(file), "the next text");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
}

// Two colleagues saving the same file in place at once, while its owner reads it over and over:
// every read gives one whole text (the old one or one of the two saved), never a mixture of them
// or a file cut short or padded with zeros, and the file ends whole.
TEST(SafeSave, ColleaguesSavingInPlaceAtOnceNeverTearTheFile) {
    std::string reason;
    const std::string folder = sharedFolderForUsers(reason);
    if (folder.empty())
        GTEST_SKIP() << reason;
    const std::string file = folder + "bridge.asc";
    writeColleaguesFile(file, "the old text");
    const std::string texts[] = {std::string(5000, 'a'), std::string(1000, 'b')};
    std::vector<pid_t> savers;
    for (const std::string &text : texts) {
        const pid_t child = forkAsEngineer([&] {
            for (int i = 0; i < 400; ++i)
                if (!errorOf([&] { writeFileSafely(file, text); }).empty())
                    return 1;
            return 0;
        });
        ASSERT_GT(child, 0);
        savers.push_back(child);
    }
    int torn = 0, reads = 0;
    std::string seen;
    std::vector<int> statuses(savers.size(), -1);
    for (std::size_t running = savers.size(); running > 0; ++reads) {
        const std::string text = readFileChecked(file);
        if (text != "the old text" && text != texts[0] && text != texts[1] && torn++ == 0)
            seen = std::to_string(text.size()) + " bytes";
        running = 0;
        for (std::size_t i = 0; i < savers.size(); ++i)
            if (statuses[i] == -1 && ::waitpid(savers[i], &statuses[i], WNOHANG) == 0) {
                statuses[i] = -1;
                ++running;
            }
    }
    for (const int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads; the first: " << seen;
    const std::string last = readFile(file);
    EXPECT_TRUE(last == texts[0] || last == texts[1]) << last.size() << " bytes";
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
}

namespace {

// A user the saved file shuts out, watching the folder as the file is saved over and over: a
// child process under the user's ids opens every file made in the folder as it appears (inotify),
// and every file there when asked (at each step of a save). It counts the files it could open.
class Watcher {
  public:
    Watcher(const std::string &folder, uid_t uid, gid_t gid) {
        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const gid_t none[] = {gid};
            if (::setgroups(1, none) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(2);
            watch(folder, toChild[0], fromChild[1]);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_ask = toChild[1];
        m_answer = fromChild[0];
    }
    // Has the user try every file in the folder now, and waits until that is done.
    void tryNow() {
        char c = 't';
        if (::write(m_ask, &c, 1) == 1)
            (void)!::read(m_answer, &c, 1);
    }
    // Ends the watch: the number of files the user opened; -1 when the watch did not run.
    int opened() {
        char c = 'q';
        int count = -1;
        if (m_child > 0 && ::write(m_ask, &c, 1) == 1 && ::read(m_answer, &count, sizeof count) != sizeof count)
            count = -1;
        ::close(m_ask);
        ::close(m_answer);
        int status = 0;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
        return count;
    }

  private:
    [[noreturn]] static void watch(const std::string &folder, int ask, int answer) {
        const int events = ::inotify_init1(IN_CLOEXEC);
        if (events < 0 || ::inotify_add_watch(events, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            ::_exit(3);
        int count = 0;
        auto tryOpen = [&](const char *name) {
            char path[4096];
            std::snprintf(path, sizeof path, "%s%s", folder.c_str(), name);
            const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd >= 0) {
                ++count;
                ::close(fd);
            }
        };
        for (;;) {
            pollfd waits[2] = {{events, POLLIN, 0}, {ask, POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0)
                continue;
            if (waits[0].revents & POLLIN) {
                alignas(inotify_event) char buffer[8192];
                const ssize_t n = ::read(events, buffer, sizeof buffer);
                for (ssize_t at = 0; at < n;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                    if (event->len > 0)
                        tryOpen(event->name);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            if (waits[1].revents & (POLLIN | POLLHUP)) {
                char c = 'q';
                if (::read(ask, &c, 1) != 1 || c == 'q') {
                    (void)!::write(answer, &count, sizeof count);
                    ::_exit(0);
                }
                if (DIR *dir = ::opendir(folder.c_str())) {
                    while (const dirent *entry = ::readdir(dir))
                        if (entry->d_name[0] != '.')
                            tryOpen(entry->d_name);
                    ::closedir(dir);
                }
                (void)!::write(answer, &c, 1);
            }
        }
    }

    pid_t m_child = -1;
    int m_ask = -1, m_answer = -1;
};

} // namespace

// The owner saves a shared project over and over while a user the file shuts out watches the
// folder: a member of the file's group whose list gives the group nothing, and a user that the
// folder's default list names but the file's list does not. At no step of any save can the
// watcher open the temporary, nor the file.
TEST(SafeSave, TemporaryIsNeverMoreOpenThanTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to watch the saves as another user";
    std::string reason;
    if (testsupport::folderWithAccessLists(reason).empty())
        GTEST_SKIP() << reason;
    const std::string fileList = testsupport::accessList(
        {{AclOwner, 6}, {AclUser, 6, Colleague}, {AclGroupOwner, 0}, {AclMask, 6}, {AclOthers, 0}});
    const std::string folderDefault = testsupport::accessList(
        {{AclOwner, 7}, {AclUser, 7, Outsider}, {AclGroupOwner, 0}, {AclMask, 7}, {AclOthers, 0}});
    struct Case {
        const char *behaviour;
        gid_t watcherGroup; // the watcher is the outsider
        bool folderDefaultList;
    };
    const Case cases[] = {
        {"a member of the file's group, to whom its list gives nothing", ::getegid(), false},
        {"a user named in the folder's default list", OtherTeam, true},
    };
    for (const Case &c : cases) {
        const std::string folder = testsupport::folderWithAccessLists(reason), file = folder + "bridge.asc";
        ::chmod(folder.c_str(), 0755);
        for (fs::path up = fs::path(folder).parent_path().parent_path(); up != up.root_path(); up = up.parent_path())
            if (modeOf(up.string()) != 0 && (modeOf(up.string()) & 0001) == 0)
                GTEST_SKIP() << up << " cannot be passed by other users";
        writeFile(file, "old");
        ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", fileList.data(), fileList.size(), 0), 0);
        if (c.folderDefaultList) {
            ASSERT_EQ(::setxattr(folder.c_str(), "system.posix_acl_default", folderDefault.data(),
                                 folderDefault.size(), 0),
                      0);
        }
        Watcher watcher(folder, Outsider, c.watcherGroup);
        setSaveFaultForTesting([&](SaveStep s) {
            if (s != SaveStep::CreateTemporary)
                watcher.tryNow();
            return 0;
        });
        std::string failed;
        for (int i = 0; i < 100 && failed.empty(); ++i)
            failed = errorOf([&] { writeFileSafely(file, "the owner's text " + std::to_string(i)); });
        setSaveFaultForTesting(nullptr);
        EXPECT_EQ(failed, "") << c.behaviour;
        EXPECT_EQ(watcher.opened(), 0) << c.behaviour;
        EXPECT_EQ(testsupport::accessAttributesOf(file)["system.posix_acl_access"], fileList) << c.behaviour;
    }
}

// A file that another program holds: a save and an open wait for it, showing the wait through the
// hook the windows set, and then say that it is in use, leaving it as it was; a file let go while
// they wait lets them go on.
TEST(SafeSave, WaitForAFileInUseIsShownAndEnds) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "old");
    const auto previousWait = setFileWaitForTesting(std::chrono::milliseconds(200));
    std::vector<FileWait> shown;
    std::string named;
    setFileWaitHook([&](FileWait wait, const std::string &name) {
        if (shown.empty() || shown.back() != wait)
            shown.push_back(wait);
        named = name;
    });
    int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const std::string inUse = file + " is in use by another program: close it there and try again";
    const std::vector<FileWait> waited = {FileWait::Begins, FileWait::Goes, FileWait::Ends};
    EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }), inUse);
    EXPECT_EQ(shown, waited);
    EXPECT_EQ(named, file);
    shown.clear();
    EXPECT_EQ(errorOf([&] { readFileChecked(file); }), inUse);
    EXPECT_EQ(shown, waited);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});

    setFileWaitForTesting(std::chrono::seconds(10));
    setFileWaitHook([&](FileWait wait, const std::string &) {
        if (wait == FileWait::Goes && other >= 0) {
            ::close(other); // the other program lets the file go
            other = -1;
        }
    });
    EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }), "");
    EXPECT_EQ(other, -1) << "the save did not wait";
    EXPECT_EQ(readFile(file), "new");
    setFileWaitHook(nullptr);
    setFileWaitForTesting(previousWait);
}

// The system refuses the lock a save or an open waits for (no locks left, a network folder's
// lock service gone): the save writes nothing and the open reads nothing while another program
// holds the file, and each says why.
TEST(SafeSave, WaitForAFileThatTheSystemCannotLockFails) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "old");
    const auto previousWait = setFileWaitForTesting(std::chrono::seconds(10));
    const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    setSaveFaultForTesting([](SaveStep s) { return s == SaveStep::WaitForTurn ? ENOLCK : 0; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }), "Could not save " + file + ": No locks available");
    EXPECT_EQ(errorOf([&] { readFileChecked(file); }), "Could not open " + file + ": No locks available");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "waited for nothing";
    setSaveFaultForTesting(nullptr);
    ::close(other);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
    setFileWaitForTesting(previousWait);
}

// Another program saves the file over and over by rename, holding each new file until the next
// replaces it: an open or a save that finds the file replaced each time it is given its turn
// still ends within the wait, saying that the file is in use; the save writes nothing.
TEST(CheckedOpen, WaitForAFileReplacedOverAndOverIsBounded) {
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "a save" : "an open");
        const std::string folder = tempFolder(), file = folder + "bridge.asc";
        writeFile(file, "text 0");
        int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        std::atomic<bool> stop{false};
        std::thread other([&] {
            for (int i = 1; !stop; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const std::string next = folder + "next";
                writeFile(next, "text " + std::to_string(i));
                const int fd = ::open(next.c_str(), O_RDONLY | O_CLOEXEC);
                (void)::flock(fd, LOCK_EX);
                ::rename(next.c_str(), file.c_str());
                ::close(held);
                held = fd;
            }
            ::close(held);
        });
        const auto previousWait = setFileWaitForTesting(std::chrono::milliseconds(200));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { saves ? writeFileSafely(file, "new") : (void)readFileChecked(file); }),
                  file + " is in use by another program: close it there and try again");
        const auto waited = std::chrono::steady_clock::now() - start;
        stop = true;
        other.join();
        setFileWaitForTesting(previousWait);
        EXPECT_LT(waited, std::chrono::milliseconds(600));
        EXPECT_NE(readFile(file), "new");
    }
}

// A save or an open that gives up waiting for a file another program holds leaves nothing behind
// it waiting: no thread of the program stays blocked on the file, and the program holds no lock
// on it afterwards.
TEST(SafeSave, WaitGivenUpLeavesNoThreadBehind) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "old");
    const auto threads = [] { return filesIn("/proc/self/task/").size(); };
    const std::size_t before = threads();
    const auto previousWait = setFileWaitForTesting(std::chrono::milliseconds(50));
    const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const std::string inUse = file + " is in use by another program: close it there and try again";
    EXPECT_EQ(errorOf([&] { writeFileSafely(file, "new"); }), inUse);
    EXPECT_EQ(errorOf([&] { readFileChecked(file); }), inUse);
    EXPECT_EQ(threads(), before) << "threads left waiting for the file";
    ::close(other);
    const int probe = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "a lock left held";
    ::close(probe);
    setFileWaitForTesting(previousWait);
    EXPECT_EQ(readFile(file), "old");
}

// The copy a save in place keeps is known by its name beside the file it copies, also where the
// file's name was cut to fit the folder.
TEST(SafeSave, KeptCopyIsKnownByItsName) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    const std::string longName = std::string(251, 'n') + ".asc";
    const std::string cutTail = ".0a1b2c3d-4242-89abcdef.kept~";
    struct Case {
        std::string file, entry;
        bool copy;
    };
    const Case cases[] = {
        {file, "bridge.asc.0a1b2c3d-4242-89abcdef.kept~", true},
        {file, "bridge.asc.4242-89abcdef.kept~", true}, // without the computer's id
        {file, "bridge.asc.0a1b2c3d-4242-89abcdef.saving~", false},
        {file, "bridge.asc.kept~", false},
        {file, "bridge.asc2.0a1b2c3d-4242-89abcdef.kept~", false},
        {file, "bridge.as.0a1b2c3d-4242-89abcdef.kept~", false}, // cut, but the whole name fits
        {file, "bridge.asc.0a1b2c3d-42x2-89abcdef.kept~", false},
        {folder + longName, longName.substr(0, 255 - cutTail.size()) + cutTail, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isKeptCopyOf(c.file, c.entry), c.copy) << c.entry;
}

// Copies of the old text kept beside a file: that of a save still running (it holds the file) is
// no unfinished save, and the open waits for the save, which removes it, asking nothing. Of two
// unfinished saves, the oldest copy is offered, the one sure to be whole; putting it back removes
// both.
TEST(CheckedOpen, KeptCopiesOfRunningAndUnfinishedSaves) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "the new text");
    const std::string running = file + ".0a1b2c3d-4242-89abcdef.kept~";
    writeFile(running, "the old text");
    int save = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(save, LOCK_EX), 0);
    ScriptedDialogs dialogs; // a question not scripted fails the test
    setFileWaitHook([&](FileWait wait, const std::string &) {
        if (wait == FileWait::Goes && save >= 0) { // the save ends
            fs::remove(running);
            ::close(save);
            save = -1;
        }
    });
    EXPECT_EQ(readFileChecked(file), "the new text");
    EXPECT_EQ(save, -1) << "the open did not wait for the save";
    EXPECT_TRUE(dialogs.prompts().empty());
    setFileWaitHook(nullptr);

    const std::string older = file + ".0a1b2c3d-4242-00000001.kept~", newer = file + ".0a1b2c3d-4343-00000002.kept~";
    writeFile(older, "the whole text");
    fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(1));
    writeFile(newer, "the whole torn text");
    writeFile(file, "the wholly torn text");
    dialogs.answer(MsgResult::Yes);
    EXPECT_EQ(readFileChecked(file), "the whole text");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].rfind(
                  "The last save of " + file + " did not finish: the whole text from before it is kept in " + older, 0),
              0u)
        << dialogs.messages()[0];
    EXPECT_EQ(readFile(file), "the whole text");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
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

TEST(CheckedOpen, ByteOrderMarkIsDropped) {
    const std::string folder = tempFolder(), file = folder + "p.psf";
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string text, signature, read; // read: the text given, or the refusal
    };
    const Case cases[] = {
        {bom + "PIERSCOUR:V031902\r\nrest\n", "PIERSCOUR", "PIERSCOUR:V031902\r\nrest\n"},
        {bom + "1\n2.5\n", "", "1\n2.5\n"},
        {bom, "", ""},
        {bom, "PIERSCOUR", "Error reading " + file + ", line 1: Not a PIER SCOUR file"},
        {bom + "ABUTSCOUR:V033004\n", "PIERSCOUR", "Error reading " + file + ", line 1: Not a PIER SCOUR file"},
        {"\xEF\xBB" "1\n", "", "\xEF\xBB" "1\n"}, // not a whole mark: the text as it is
        {"1\n" + bom, "", "1\n" + bom},              // a mark only counts at the start
    };
    for (const Case &c : cases) {
        writeFile(file, c.text);
        std::string read;
        const std::string refusal =
            errorOf([&] { read = readFileChecked(file, c.signature, "Not a PIER SCOUR file"); });
        EXPECT_EQ(refusal.empty() ? read : refusal, c.read) << c.text;
    }
}

// The engineer answers Yes to put the whole text back; between the answer and the put-back (the
// open lets the file go for it) a save of another window or colleague lands whole and removes the
// copy, or, in a sticky folder where the copy is a colleague's, names it as saved over. The
// put-back must not write the old text over that save: the open reads the new save's text, and
// the copy is never offered again.
TEST(CheckedOpen, PutBackNeverOverwritesASaveThatFinishedMeanwhile) {
    // Opens File, answering Yes, while a save lands as the put-back looks at the file: what the
    // open read, or why it failed.
    const auto openWhileASaveLands = [](const std::string &file) {
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::Yes);
        bool landed = false;
        setSaveFaultForTesting([&](SaveStep s) {
            if (s == SaveStep::OpenFile && !landed) { // the put-back has looked at the file
                landed = true;
                writeFileSafely(file, "the text saved meanwhile");
            }
            return 0;
        });
        std::string read;
        const std::string failed = errorOf([&] { read = readFileChecked(file); });
        setSaveFaultForTesting(nullptr);
        return !landed ? "no put-back" : failed.empty() ? read : failed;
    };
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "the torn text");
    writeFile(file + ".0a1b2c3d-4242-00000001.kept~", "the old text");
    EXPECT_EQ(openWhileASaveLands(file), "the text saved meanwhile");
    EXPECT_EQ(readFile(file), "the text saved meanwhile");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});

    std::string reason;
    const std::string shared = sharedFolderForUsers(reason);
    if (shared.empty())
        GTEST_SKIP() << reason;
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string project = shared + "bridge.asc", kept = project + ".0a1b2c3d-4242-00000001.kept~";
    writeSharedProject(project, "the torn text");
    writeFile(kept, "the old text");
    ASSERT_EQ(::chown(kept.c_str(), InPlaceSaver.uid, InPlaceSaver.gid), 0);
    Child owner(TheOwner, [&](Child &) { return openWhileASaveLands(project); });
    EXPECT_EQ(owner.finish(), "the text saved meanwhile");
    EXPECT_EQ(readFile(project), "the text saved meanwhile");
    EXPECT_EQ(readFile(kept), "the old text") << "the colleague's copy stays";
    EXPECT_EQ(actAs(TeamMember, project, nullptr), "") << "and is not offered";
}

// A save by rename of a file beside which an unfinished save left a copy: a reader that opens the
// new file as soon as it has the file's name waits until the save has removed the copy, and reads
// the new text, asked nothing.
TEST(CheckedOpen, ReaderOfAFileJustSavedWaitsUntilTheCopiesAreGone) {
    const std::string folder = tempFolder(), file = folder + "bridge.asc";
    writeFile(file, "the torn text");
    writeFile(file + ".0a1b2c3d-4242-00000001.kept~", "the old text");
    ScriptedDialogs dialogs; // a question fails the read
    std::string read;
    std::thread reader;
    std::atomic<bool> waiting{false}, done{false};
    setFileWaitHook([&](FileWait wait, const std::string &) { waiting = waiting || wait == FileWait::Begins; });
    setSaveFaultForTesting([&](SaveStep s) {
        if (s == SaveStep::Finishing && !reader.joinable()) {
            reader = std::thread([&] {
                try {
                    read = readFileChecked(file);
                } catch (const std::exception &e) {
                    read = e.what();
                }
                done = true;
            });
            while (!waiting && !done)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    });
    EXPECT_EQ(errorOf([&] { writeFileSafely(file, "the new text"); }), "");
    setSaveFaultForTesting(nullptr);
    ASSERT_TRUE(reader.joinable());
    reader.join();
    setFileWaitHook(nullptr);
    EXPECT_EQ(read, "the new text");
    EXPECT_TRUE(waiting) << "the reader did not wait for the save";
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"bridge.asc"});
}
