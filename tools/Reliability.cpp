// The harsh trials of the program's save, repeated and counted (run by tools/reliability.sh):
//
//  kill    for each kind of file the program writes, a child process saves the file over and
//          over (the old text, then the new, in turn) and is killed with SIGKILL at a random
//          moment; the file must then hold the whole old or the whole new text, and the next
//          save must leave no temporary behind.
//  in place  the same, for a project saved in place by a colleague (who may write it through its
//          group but cannot give a new file back to its owner; needs root, to take the two users'
//          ids, and is skipped without it): a kill may leave the file torn, but then always with
//          the whole old text kept beside it, which the next open finds, asks about and puts back.
//  race    two processes save one file as fast as they can while a third reads it, for a set
//          time; every read must find one writer's whole text, never an empty or torn file, and
//          no save may fail. Run twice: the writers in this process space, then each in a
//          process-id namespace of its own, as two computers or containers sharing a folder
//          (where the process ids in the other's temporaries name nothing here; the second run
//          needs the right to make namespaces, and is skipped with a note without it).
//
// Usage: reliability [kill-trials-per-kind (200)] [race-seconds (30, for each run)] [folder (a new one in /tmp)]
#include "platform/SafeFile.h"
#include "platform/ScriptedDialogs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The kinds of file with a size typical of each.
struct Kind {
    const char *what;
    const char *name;
    std::size_t size;
};
const Kind Kinds[] = {
    {"abutment project", "bridge.asc", 6000},   {"culvert project", "culvert.csf", 5000},
    {"pier file", "pier.psf", 600},             {"rock file", "rock.rsf", 250},
    {"coarse-bed data", "Coarse.data", 80},     {"saved report", "report.txt", 60000},
    {"DXF drawing", "plot.dxf", 400000},        {"printed PDF", "report.pdf", 40000},
    {"recent-file list", "HISTORY.HST", 400},
};

// A text that names its writer and sequence number in its first line and can be rebuilt from
// them, so a reader can tell a whole text from a torn one.
std::string textOf(int writer, long sequence, std::size_t size) {
    std::string t = "SAVE " + std::to_string(writer) + " " + std::to_string(sequence) + " " +
                    std::to_string(size) + "\n";
    std::size_t line = 0;
    while (t.size() < size) {
        t += std::to_string(writer * 7919 + sequence * 31 + static_cast<long>(line++)) + " 1.25 -3.5 ABC\n";
    }
    t += "END\n";
    return t;
}

// Whole text of a writer, or the reason it is not.
std::string judge(const std::string &got) {
    if (got.empty())
        return "empty";
    int writer = 0;
    long sequence = 0;
    unsigned long size = 0;
    if (std::sscanf(got.c_str(), "SAVE %d %ld %lu", &writer, &sequence, &size) != 3)
        return "torn (no header)";
    return got == textOf(writer, sequence, size) ? std::string() : "torn";
}

std::string readAll(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "";
    std::string s;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        s.append(buffer, n);
    std::fclose(f);
    return s;
}

// The files in Folder whose names hold Part: ".saving~" the temporaries, ".kept~" the copies of
// the old text kept by saves in place.
int filesNamedIn(const std::string &folder, const char *part = ".saving~") {
    int n = 0;
    for (const auto &e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(part) != std::string::npos)
            ++n;
    return n;
}

// What Path holds after a child process (as Become makes it) saved it over and over, the old
// text, then the new, in turn, and was killed with SIGKILL at a random moment within its first
// few saves.
std::string savedAndKilled(std::mt19937 &random, const std::string &path, const std::string &oldText,
                           const std::string &newText, const std::function<void()> &become = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (become)
            become();
        for (;;) {
            platform::writeFileSafely(path, newText);
            platform::writeFileSafely(path, oldText);
        }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return readAll(path);
}

int killTrials(const std::string &root, int trials) {
    std::mt19937 random(12345);
    int failures = 0;
    std::printf("SIGKILL during repeated saves, %d trials per kind\n", trials);
    std::printf("%-18s %8s %8s %8s %8s %12s %12s %10s\n", "kind", "size", "trials", "old", "new", "torn/empty",
                "mid-save", "left after");
    for (const Kind &k : Kinds) {
        const std::string folder = root + "/kill-" + k.name + "/";
        fs::create_directories(folder);
        const std::string path = folder + k.name;
        const std::string oldText = textOf(1, 0, k.size), newText = textOf(2, 0, k.size);
        platform::writeFileSafely(path, oldText);
        int whole[2] = {0, 0}, bad = 0, midSave = 0, left = 0;
        for (int t = 0; t < trials; ++t) {
            const std::string got = savedAndKilled(random, path, oldText, newText);
            if (got == oldText)
                ++whole[0];
            else if (got == newText)
                ++whole[1];
            else
                ++bad;
            if (filesNamedIn(folder) > 0)
                ++midSave;
            platform::writeFileSafely(path, oldText); // the next save cleans up after the killed one
            left += filesNamedIn(folder);
        }
        failures += bad + left;
        std::printf("%-18s %8zu %8d %8d %8d %12d %12d %10d\n", k.what, k.size, trials, whole[0], whole[1], bad,
                    midSave, left);
    }
    return failures;
}

// The colleague's save in place, killed at random: after each kill the file is whole, or torn with
// the whole old text kept beside it; the next open (as the owner, who answers Yes) puts it back.
int inPlaceKillTrials(const std::string &root, int trials) {
    if (::geteuid() != 0) {
        std::printf("\nSIGKILL during a colleague's saves in place: skipped (needs root)\n");
        return 0;
    }
    constexpr uid_t Owner = 60005, Colleague = 60001;
    constexpr gid_t Team = 60002;
    const std::string folder = root + "/kill-in-place/", path = folder + "bridge.asc";
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    ::chmod(root.c_str(), 0755);
    const std::string oldText = textOf(1, 0, 60000), newText = textOf(2, 0, 50000);
    std::mt19937 random(4242);
    platform::ScriptedDialogs answers; // the owner's, for the open after a kill
    int whole[2] = {0, 0}, tornTold = 0, tornUntold = 0, putBackWrong = 0;
    for (int t = 0; t < trials; ++t) {
        platform::writeFileSafely(path, oldText);
        for (const auto &e : fs::directory_iterator(folder))
            if (e.path() != path)
                fs::remove(e.path());
        ::chown(path.c_str(), Owner, Team);
        ::chmod(path.c_str(), 0660);
        const std::string got = savedAndKilled(random, path, oldText, newText, [] {
            const gid_t groups[] = {Team};
            if (::setgroups(1, groups) != 0 || ::setgid(Colleague) != 0 || ::setuid(Colleague) != 0)
                ::_exit(2);
        });
        const bool kept = filesNamedIn(folder, ".kept~") > 0;
        if (got == oldText || got == newText) {
            ++whole[got == oldText ? 0 : 1];
        } else {
            ++(kept ? tornTold : tornUntold);
        }
        if (kept) { // the owner's open asks and puts the whole text back
            answers.clear();
            answers.answer(platform::MsgResult::Yes);
            std::string opened;
            try {
                opened = platform::readFileChecked(path);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "open after a kill: %s\n", e.what());
            }
            if (!answers.scriptDone() || (opened != oldText && opened != newText) || filesNamedIn(folder, ".kept~") > 0)
                ++putBackWrong;
        }
    }
    std::printf("\nSIGKILL during a colleague's saves in place (60,000 and 50,000 bytes), %d trials\n", trials);
    std::printf("whole old: %d, whole new: %d, torn with the old text kept (asked at the next open): %d, "
                "torn with nothing kept: %d, put back wrong: %d\n",
                whole[0], whole[1], tornTold, tornUntold, putBackWrong);
    return tornUntold + putBackWrong;
}

// Runs save in a new process-id namespace, as a process whose id differs by writer (3 or 5), so
// that each writer's id names no process in the other's namespace. Returns the exit status: 3
// when no namespace could be made.
template <typename Save> int inOwnProcessSpace(int writer, Save save) {
    if (::unshare(CLONE_NEWPID) != 0)
        return 3;
    const pid_t init = ::fork(); // process 1 of the new namespace
    if (init == 0) {
        for (int i = 0; i < 1 + 2 * writer; ++i) {
            const pid_t filler = ::fork();
            if (filler == 0)
                ::_exit(0);
            ::waitpid(filler, nullptr, 0);
        }
        const pid_t saver = ::fork();
        if (saver == 0) {
            save();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(saver, &status, 0);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    int status = 0;
    ::waitpid(init, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int race(const std::string &root, int seconds, bool ownSpaces) {
    const std::string folder = root + (ownSpaces ? "/race-namespaces/" : "/race/");
    fs::create_directories(folder);
    const std::string path = folder + "bridge.asc";
    platform::writeFileSafely(path, textOf(0, 0, 6000));
    // Counters shared with the child processes.
    struct Shared {
        long saves[2];
        long saveFailures[2];
        long reads, empty, torn, missing;
    };
    auto *shared = static_cast<Shared *>(
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *shared = Shared{};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<pid_t> children;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            auto save = [&] {
                std::mt19937 random(static_cast<unsigned>(w + 1));
                for (long seq = 1; std::chrono::steady_clock::now() < end; ++seq) {
                    try {
                        platform::writeFileSafely(path, textOf(w + 1, seq, 500 + random() % 12000));
                        ++shared->saves[w];
                    } catch (const std::exception &e) {
                        if (shared->saveFailures[w]++ == 0)
                            std::fprintf(stderr, "writer %d: %s\n", w + 1, e.what());
                    }
                }
            };
            if (!ownSpaces) {
                save();
                ::_exit(0);
            }
            ::_exit(inOwnProcessSpace(w, save));
        }
        children.push_back(pid);
    }
    const pid_t reader = ::fork();
    if (reader == 0) {
        while (std::chrono::steady_clock::now() < end) {
            std::string got;
            try {
                got = platform::readFileChecked(path);
            } catch (const std::exception &e) {
                if (shared->missing++ == 0)
                    std::fprintf(stderr, "reader: %s\n", e.what());
                continue;
            }
            ++shared->reads;
            const std::string verdict = judge(got);
            if (verdict == "empty")
                ++shared->empty;
            else if (!verdict.empty())
                ++shared->torn;
        }
        ::_exit(0);
    }
    children.push_back(reader);
    bool skipped = false;
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        skipped = skipped || (WIFEXITED(status) && WEXITSTATUS(status) == 3);
    }
    if (skipped) {
        std::printf("\nTwo writers in process-id namespaces of their own: skipped (no right to make a namespace)\n");
        ::munmap(shared, sizeof(Shared));
        return 0;
    }
    std::printf("\nTwo processes%s saving one file for %d s while a third reads it\n",
                ownSpaces ? ", each in a process-id namespace of its own," : "", seconds);
    std::printf("saves: %ld + %ld, failed saves: %ld + %ld\n", shared->saves[0], shared->saves[1],
                shared->saveFailures[0], shared->saveFailures[1]);
    std::printf("reads: %ld, empty: %ld, torn: %ld, failed reads: %ld, temporaries left: %d\n", shared->reads,
                shared->empty, shared->torn, shared->missing, filesNamedIn(folder));
    const long failures = shared->saveFailures[0] + shared->saveFailures[1] + shared->empty + shared->torn +
                          shared->missing + filesNamedIn(folder);
    ::munmap(shared, sizeof(Shared));
    return static_cast<int>(failures);
}

} // namespace

int main(int argc, char **argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 200;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    std::string root;
    if (argc > 3) {
        root = argv[3];
    } else {
        char pattern[] = "/tmp/scour-reliability-XXXXXX";
        if (!::mkdtemp(pattern))
            return 2;
        root = pattern;
    }
    std::printf("Folder: %s (%s)\n\n", root.c_str(), fs::canonical(root).c_str());
    int failures = killTrials(root, trials);
    failures += inPlaceKillTrials(root, trials);
    failures += race(root, seconds, false);
    failures += race(root, seconds, true);
    if (argc <= 3)
        fs::remove_all(root);
    std::printf("\n%s\n", failures == 0 ? "All trials passed." : "FAILURES found.");
    return failures == 0 ? 0 : 1;
}
