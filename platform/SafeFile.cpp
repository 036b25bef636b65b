// Safe saving through a unique temporary file, and checked opening, on the POSIX file calls.
#include "platform/SafeFile.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

#include <dirent.h>
#include <pthread.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

SaveFault &saveFault() {
    static SaveFault fault;
    return fault;
}

int injected(SaveStep step) {
    const SaveFault &fault = saveFault();
    return fault ? fault(step) : 0;
}

// Closes a descriptor on every path out of a scope unless released.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

  private:
    int m_fd;
};

std::string folderPart(const std::string &path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string namePart(const std::string &path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names: symbolic links followed (relative ones from the link's own
// folder), so a save replaces the file a link points to and keeps the link. A path that does
// not exist names itself; a chain of links that does not end fails with ELOOP.
std::string followLinks(const std::string &path, int &error) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return current;
        }
        target.resize(static_cast<std::size_t>(n));
        current = !target.empty() && target[0] == '/' ? target : folderPart(current) + target;
    }
    error = ELOOP;
    return current;
}

// Temporaries are named "<name>.<space>-<process id>-<random>.saving~" beside the target, where
// <space> tells the computer and process space that wrote them (below). A name too long for the
// folder is shortened at the end of <name> (at a character boundary), so the temporary fits
// wherever the target's name fits and still begins with the target's name.
constexpr const char *TemporarySuffix = ".saving~";
// The copy of the old text kept while a file is written in place ("<name>.<space>-<process
// id>-<random>.kept~"): never taken for an abandoned temporary, since after a killed save it may
// be the only whole text.
constexpr const char *KeptCopySuffix = ".kept~";

// Process ids mean something only within one computer and one process space: a folder shared by
// two computers, or by two containers of one computer, holds temporaries whose process ids name
// processes elsewhere. This id, eight hex digits, stands for the kernel's boot (another computer,
// or this one after a restart, has another) and the process-id namespace of this process.
std::string processSpaceId() {
    static const std::string boot = [] {
        std::string id;
        const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char buffer[64];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                id.assign(buffer, static_cast<std::size_t>(n));
            ::close(fd);
        }
        if (id.empty()) {
            char host[256] = {};
            if (::gethostname(host, sizeof host - 1) == 0)
                id = host;
        }
        return id;
    }();
    // Read at each save: a process forked into a new namespace keeps the memory of its parent.
    char space[64];
    const ssize_t n = ::readlink("/proc/self/ns/pid", space, sizeof space);
    const std::string key = boot + "/" + (n > 0 ? std::string(space, static_cast<std::size_t>(n)) : std::string());
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>((hash >> 32) ^ hash));
    return text;
}

// The longest file name the folder takes, in bytes. Some file systems report their limit in other
// units (a FAT folder takes 255 characters and reports 1530), so no more than 255 is assumed.
std::size_t nameLimitOf(const std::string &folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 && limit < 255 ? static_cast<std::size_t>(limit) : 255;
}

std::string temporaryName(const std::string &target, const std::string &space, std::size_t nameLimit,
                          const char *suffix) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    char tail[64];
    const int n = std::snprintf(tail, sizeof tail, ".%s-%ld-%08x%s", space.c_str(), static_cast<long>(::getpid()),
                                static_cast<unsigned>(random() + counter++), suffix);
    std::string name = namePart(target);
    const std::size_t tailSize = static_cast<std::size_t>(n);
    if (name.size() + tailSize > nameLimit) {
        std::size_t cut = nameLimit > tailSize ? nameLimit - tailSize : 0;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 character
        name.resize(cut);
    }
    return folderPart(target) + name + std::string(tail, tailSize);
}

bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isHex(const std::string &s) {
    return !s.empty() && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool isDecimal(const std::string &s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Whether Entry, a name in the folder of the file Name, is "<name>.<tail><suffix>" of that file,
// <name> perhaps cut to fit the folder (see temporaryName); Fields then holds the fields of <tail>:
// "<space>-<process id>-<random>", or "<process id>-<random>" of earlier versions. The fixed
// name "<name><suffix>" of earlier versions is one too, with no fields.
bool isTemporaryOf(const std::string &name, const std::string &entry, const char *suffix, std::size_t nameLimit,
                   std::vector<std::string> &fields) {
    fields.clear();
    if (entry == name || !endsWith(entry, suffix)) // a file is not a temporary of itself
        return false;
    const std::string stem = entry.substr(0, entry.size() - std::strlen(suffix));
    if (stem == name)
        return true;
    const auto dot = stem.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string base = stem.substr(0, dot), tail = stem.substr(dot + 1);
    const bool shortened =
        base.size() < name.size() && name.compare(0, base.size(), base) == 0 && entry.size() + 4 > nameLimit;
    if (base != name && !shortened)
        return false;
    for (std::size_t from = 0;;) {
        const auto dash = tail.find('-', from);
        fields.push_back(tail.substr(from, dash - from));
        if (dash == std::string::npos)
            break;
        from = dash + 1;
    }
    const std::string &id = fields[fields.size() == 3 ? 1 : 0];
    return fields.size() >= 2 && fields.size() <= 3 && (fields.size() == 2 || isHex(fields[0])) && isDecimal(id) &&
           isHex(fields.back());
}

// Whether Entry, a name in the folder of the file Name, is a copy of that file kept by a save in
// place (see KeptCopySuffix), never the fixed name of earlier versions' temporaries.
bool isKeptCopyName(const std::string &name, const std::string &entry, std::size_t nameLimit) {
    std::vector<std::string> fields;
    return isTemporaryOf(name, entry, KeptCopySuffix, nameLimit, fields) && !fields.empty();
}

// The names in Folder ("" for the current one); none where it cannot be read.
std::vector<std::string> namesIn(const std::string &folder) {
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent *entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

// A temporary older than this is abandoned whoever wrote it: no save takes that long.
constexpr time_t AbandonedAfterSeconds = 24 * 60 * 60;

// Removes the temporaries of the target that are certainly abandoned: those of this computer and
// process space whose process no longer runs, and any older than a day. A fresh temporary of
// another computer (or of an earlier version, whose names do not say where they were written)
// may belong to a save in progress there, and is left.
void removeStaleTemporaries(const std::string &target, const std::string &space, std::size_t nameLimit) {
    const std::string folder = folderPart(target);
    const std::string name = namePart(target);
    const time_t now = ::time(nullptr);
    std::vector<std::string> fields;
    for (const std::string &temporary : namesIn(folder)) {
        if (!isTemporaryOf(name, temporary, TemporarySuffix, nameLimit, fields))
            continue;
        // of a temporary of this computer and process space
        const long pid = fields.size() == 3 && fields[0] == space ? std::strtol(fields[1].c_str(), nullptr, 10) : 0;
        const std::string path = folder + temporary;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const bool ended = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if (ended || st.st_mtime < now - AbandonedAfterSeconds)
            ::unlink(path.c_str());
    }
}

// The names of the kept copies that a save which finished could not remove (a folder with the
// sticky bit lets only a file's owner remove it, and the copy is its saver's), each followed by a
// slash, in this extended attribute of the file: such a copy is of a text older than the file's,
// and is not offered. The copy's own saver removes it with its next save that finishes.
constexpr const char *SavedOverAttribute = "user.kept-copies-saved-over";

// Whether SavedOver, the value of that attribute, names the copy Entry.
bool savedOverNames(const std::string &savedOver, const std::string &entry) {
    return savedOver.compare(0, entry.size() + 1, entry + "/") == 0 ||
           savedOver.find("/" + entry + "/") != std::string::npos;
}

// The copies of the old text that saves in place of Target kept beside it, the oldest first, but
// those named in SavedOver (the attribute above). Found by one who has the file's turn (below),
// they are all of saves that did not finish: a save in place keeps its copy only while it has the
// file to itself. The oldest is a whole text: a later one may be the copy of a file that an
// earlier unfinished save had left torn.
std::vector<std::string> keptCopiesOf(const std::string &target, const std::string &savedOver = std::string()) {
    const std::string folder = folderPart(target);
    const std::size_t nameLimit = nameLimitOf(folder);
    std::vector<std::pair<struct timespec, std::string>> copies;
    for (const std::string &entry : namesIn(folder)) {
        struct stat st {};
        if (isKeptCopyName(namePart(target), entry, nameLimit) && !savedOverNames(savedOver, entry) &&
            ::lstat((folder + entry).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            copies.emplace_back(st.st_mtim, folder + entry);
    }
    std::sort(copies.begin(), copies.end(), [](const auto &a, const auto &b) {
        return a.first.tv_sec != b.first.tv_sec ? a.first.tv_sec < b.first.tv_sec : a.first.tv_nsec < b.first.tv_nsec;
    });
    std::vector<std::string> paths;
    for (const auto &copy : copies)
        paths.push_back(copy.second);
    return paths;
}

// How long a save or an open waits for its turn on a file, and what it tells the windows meanwhile.
std::chrono::milliseconds &fileWait() {
    static std::chrono::milliseconds wait{10000};
    return wait;
}

FileWaitHook &fileWaitHook() {
    static FileWaitHook hook;
    return hook;
}

// Whether a save or an open that began to wait at Since has waited as long as it may.
bool waitIsOver(std::chrono::steady_clock::time_point since) {
    return std::chrono::steady_clock::now() - since >= fileWait();
}

// Not an error number: another program has held the file longer than the wait.
constexpr int InUse = -3;

// The kernel's answer to a wait for a lock, given by a thread of its own: the lock is waited for
// there (the kernel wakes a waiter as soon as the file is let go, where asking again and again
// would rarely find it free between two saves of a program that saves over and over), while the
// caller shows the wait and gives up when it has lasted too long. A wait given up is cut short by
// a signal to the thread (WakeSignal), which then ends: no thread stays blocked on the file.
struct LockWait {
    std::mutex mutex;
    std::condition_variable given;
    bool done = false;
    std::atomic<bool> abandoned{false};
    int error = 0; // with which the system refused the lock
};

// The signal that cuts a given-up wait for a lock short; its handler does nothing, and is set
// without restarting the call it interrupts. Set once, unless the program has a handler of its own.
constexpr int WakeSignal = SIGURG;

void wakeNothing(int) {}

void setWakeHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(WakeSignal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            return;
        struct sigaction wake {};
        wake.sa_handler = wakeNothing;
        sigemptyset(&wake.sa_mask);
        wake.sa_flags = 0; // the wait is interrupted, not restarted
        (void)::sigaction(WakeSignal, &wake, nullptr);
    });
}

// Error numbers with which a file system says it keeps no locks at all.
bool noLocks(int error) {
    return error == ENOLCK || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// Saves and reads take turns on a file: a save has it alone (the save by rename while it replaces
// it, the save in place while it writes it), so that no reader sees its text half written and two
// saves never write at once; reads share it. A file system without such locks (some network
// folders) goes on without them. A turn not given within the wait (another program holds the
// file) fails with InUse, and one the system refuses while another holds the file (no locks left)
// with the system's error; the wait is shown through the hook (Begins, Goes every 10 ms, Ends).
// Name: the file as the user named it; Since: when the save or the open began to wait (the wait
// bounds them whole, however often they find the file replaced and wait again).
int takeTurn(int fd, int operation, const std::string &name, std::chrono::steady_clock::time_point since) {
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        if (errno != EINTR)
            break;
    }
    if (errno != EWOULDBLOCK)
        return noLocks(errno) ? 0 : errno;
    // The thread waits on a second descriptor of the same open file: the lock it is given is
    // this descriptor's. Given up, it ends at the signal, or lets the lock go if it had it.
    const int other = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (other < 0)
        return errno;
    setWakeHandler();
    auto wait = std::make_shared<LockWait>();
    std::thread waiter;
    try {
        waiter = std::thread([wait, other, operation] {
            int error = injected(SaveStep::WaitForTurn);
            while (error == 0 && ::flock(other, operation) != 0) {
                error = errno;
                if (error != EINTR || wait->abandoned)
                    break;
                error = 0;
            }
            std::lock_guard<std::mutex> lock(wait->mutex);
            if (wait->abandoned && error == 0)
                ::flock(other, LOCK_UN);
            ::close(other);
            wait->error = error;
            wait->done = true;
            wait->given.notify_all();
        });
    } catch (const std::system_error &) {
        ::close(other);
        return EAGAIN;
    }
    const FileWaitHook hook = fileWaitHook();
    if (hook)
        hook(FileWait::Begins, name);
    int result = 0;
    std::unique_lock<std::mutex> lock(wait->mutex);
    for (;;) {
        if (wait->done) {
            result = wait->error;
            break;
        }
        if (waitIsOver(since)) {
            wait->abandoned = true;
            result = InUse;
            break;
        }
        wait->given.wait_for(lock, std::chrono::milliseconds(10));
        if (!wait->done && hook) {
            lock.unlock();
            hook(FileWait::Goes, name);
            lock.lock();
        }
    }
    // A wait given up: the thread is woken until it ends (a signal that came just before it
    // began to wait is sent again), for a second at the most; one that does not end by then (a
    // handler of the program's own that restarts the wait) is left to end when the file is let go.
    for (int signals = 0; !wait->done && signals < 1000; ++signals) {
        (void)::pthread_kill(waiter.native_handle(), WakeSignal);
        wait->given.wait_for(lock, std::chrono::milliseconds(1));
    }
    const bool ended = wait->done;
    lock.unlock();
    if (ended)
        waiter.join();
    else
        waiter.detach();
    if (hook)
        hook(FileWait::Ends, name);
    return result;
}

// Whether Path (not followed, when a link) names the file open as Fd.
bool namesFile(const std::string &path, int fd) {
    struct stat named {}, open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// ---- Who may use the file: owner, group, mode, access list, extended attributes ----

// A file's access list, as the file system keeps it: an extended attribute in the kernel's own
// form (a version, then one entry for the owner, each named user, the group, each named group,
// the mask and the others), copied byte for byte.
constexpr const char *AccessListAttribute = "system.posix_acl_access";

// Error numbers that say the file system keeps no such attribute, or none at all.
bool noSuchAttribute(int error) {
    return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// The extended attributes copied besides the access list: the user's own, those of trusted
// programs and the security labels. Not copied: the other system attributes (a folder's default
// access list, which a file has none of), and the integrity measures of the old text, which the
// system keeps for the new text itself.
bool copiedAttribute(const std::string &name) {
    if (name.rfind("user.", 0) == 0 || name.rfind("trusted.", 0) == 0)
        return true;
    return name.rfind("security.", 0) == 0 && name != "security.ima" && name != "security.evm";
}

// Reads what Query (getxattr or listxattr on one file, asked for Size bytes) gives into Value;
// false with errno set when it fails. A value that grows between asking its size and reading it
// is asked again.
template <typename Query> bool readSized(Query query, std::string &value) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = query(nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size) + 1);
        const ssize_t n = query(value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    errno = ERANGE;
    return false;
}

bool attributeOf(int fd, const std::string &name, std::string &value) {
    return readSized([&](char *buffer, std::size_t size) { return ::fgetxattr(fd, name.c_str(), buffer, size); },
                     value);
}

// The copies that the file open as Fd names as saved over (SavedOverAttribute); none where it
// names none or the attribute cannot be read.
std::string savedOverOf(int fd) {
    std::string savedOver;
    if (!attributeOf(fd, SavedOverAttribute, savedOver))
        savedOver.clear();
    return savedOver;
}

// One entry of an access list: its kind, its rights (4 read, 2 write, 1 execute) and the user or
// group it names. The kernel keeps a list as a 4-byte version, then 8-byte entries (2-byte kind,
// 2-byte rights, 4-byte id), all little-endian, in the order of kind and id.
struct AccessEntry {
    std::uint16_t kind;
    std::uint16_t rights;
    std::uint32_t id;
};
constexpr std::uint16_t AclOwner = 0x01, AclNamedUser = 0x02, AclNamedGroup = 0x08, AclOwningGroup = 0x04, AclMask = 0x10,
                        AclOthers = 0x20;
constexpr std::uint32_t AclNoId = 0xFFFFFFFFu;

std::uint32_t littleEndian(const std::string &bytes, std::size_t at, int size) {
    std::uint32_t n = 0;
    for (int i = size - 1; i >= 0; --i)
        n = (n << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return n;
}

void putLittleEndian(std::string &bytes, std::uint32_t n, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
}

// The entries of a file's access list: of the list where it has one, else those its mode gives.
std::vector<AccessEntry> entriesOf(const std::string *list, mode_t mode) {
    if (!list)
        return {{AclOwner, static_cast<std::uint16_t>((mode >> 6) & 7), AclNoId},
                {AclOwningGroup, static_cast<std::uint16_t>((mode >> 3) & 7), AclNoId},
                {AclOthers, static_cast<std::uint16_t>(mode & 7), AclNoId}};
    std::vector<AccessEntry> entries;
    for (std::size_t at = 4; at + 8 <= list->size(); at += 8)
        entries.push_back({static_cast<std::uint16_t>(littleEndian(*list, at, 2)),
                           static_cast<std::uint16_t>(littleEndian(*list, at + 2, 2)), littleEndian(*list, at + 4, 4)});
    return entries;
}

// The list in the kernel's form, its entries sorted by kind and id, one entry for each (the rights
// of two for the same user or group joined).
std::string listOf(std::vector<AccessEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const AccessEntry &a, const AccessEntry &b) {
        return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
    });
    std::string list;
    putLittleEndian(list, 2, 4); // the form's version
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && entries[i + 1].kind == entries[i].kind && entries[i + 1].id == entries[i].id) {
            entries[i + 1].rights |= entries[i].rights;
            continue;
        }
        putLittleEndian(list, entries[i].kind, 2);
        putLittleEndian(list, entries[i].rights, 2);
        putLittleEndian(list, entries[i].id, 4);
    }
    return list;
}

// The access list for a file that could not keep its group (the owner has left it, or a
// set-group-id folder gives its own): the old group keeps its rights as a group named in the
// list, the file's new group gets none, and every user and group the old list named keeps theirs.
// From the old list where the file had one, else from its mode.
std::string listNamingTheOldGroup(const std::string *oldList, mode_t oldMode, gid_t oldGroup) {
    std::vector<AccessEntry> entries = entriesOf(oldList, oldMode);
    std::uint16_t groupRights = 0;
    bool masked = false;
    for (AccessEntry &e : entries) {
        if (e.kind == AclOwningGroup) {
            groupRights = e.rights;
            e.rights = 0;
        }
        masked = masked || e.kind == AclMask;
    }
    entries.push_back({AclNamedGroup, groupRights, oldGroup}); // joined with the old entry of the group
    if (!masked) // without a mask the group's rights were the group's bits of the mode
        entries.push_back({AclMask, groupRights, AclNoId});
    return listOf(entries);
}

// The access list of the copy of the old text that a save in place keeps: the saver owns it, and
// every user and group that could read the file may read it, and no one else: the file's owner
// and the users and groups its list names (by name), its group (the copy's own group where the
// saver could give it the file's, else by name, the copy's group getting nothing), and others.
// Only reading is given: the copy is for putting the old text back.
std::string listForTheKeptCopy(const std::string *fileList, const struct stat &file, bool groupKept) {
    const std::vector<AccessEntry> entries = entriesOf(fileList, file.st_mode);
    std::uint16_t mask = 7;
    for (const AccessEntry &e : entries)
        if (e.kind == AclMask)
            mask = e.rights;
    const uid_t saver = ::geteuid();
    std::vector<AccessEntry> copy = {{AclOwner, 6, AclNoId}};
    std::uint16_t readers = 0; // the mask: who is named and may read
    auto give = [&](std::uint16_t kind, std::uint16_t rights, std::uint32_t id) {
        copy.push_back({kind, static_cast<std::uint16_t>(rights & 4), id});
        if (kind != AclOthers)
            readers |= rights & 4;
    };
    for (const AccessEntry &e : entries) {
        switch (e.kind) {
        case AclOwner:
            if (file.st_uid != saver)
                give(AclNamedUser, e.rights, file.st_uid);
            break;
        case AclNamedUser:
            if (e.id != saver)
                give(AclNamedUser, e.rights & mask, e.id);
            break;
        case AclOwningGroup:
            give(AclOwningGroup, groupKept ? e.rights & mask : 0, AclNoId);
            if (!groupKept)
                give(AclNamedGroup, e.rights & mask, file.st_gid);
            break;
        case AclNamedGroup:
            give(AclNamedGroup, e.rights & mask, e.id);
            break;
        case AclOthers:
            give(AclOthers, e.rights, AclNoId);
            break;
        default:
            break;
        }
    }
    copy.push_back({AclMask, readers, AclNoId});
    return listOf(copy);
}

// The mode of the kept copy where it cannot be given its list (a file system without lists):
// the saver reads and writes it, and the group (where the copy has the file's) and others read it
// where Readers, its list, lets them. The group's rights are its own entry's, never the mask's
// (the group's bits of a file with a list), and none where the file's list could not be read
// (ListKnown false).
mode_t modeForTheKeptCopy(const std::string &readers, bool listKnown) {
    mode_t mode = S_IRUSR | S_IWUSR;
    for (const AccessEntry &e : entriesOf(&readers, 0)) {
        if (e.kind == AclOwningGroup && listKnown && (e.rights & 4) != 0)
            mode |= S_IRGRP;
        if (e.kind == AclOthers && (e.rights & 4) != 0)
            mode |= S_IROTH;
    }
    return mode;
}

// The names of the extended attributes of the file open as Fd that the saver may read; none where
// the file system keeps none.
std::vector<std::string> attributeNames(int fd) {
    std::string list;
    if (!readSized([&](char *buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); }, list))
        return {};
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.push_back(list.substr(at, end - at));
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

// The error of a save over something that is not a file (a device, a pipe): no error number
// says that.
constexpr int NotRegularFile = -1;
// Not an error: a new file could not be given the old one's access (see keepAccess), and the
// save writes the file in place instead.
constexpr int KeepsNoAccess = -2;
// The name no longer leads to the file that the save in place wrote: another save (of a program
// that does not take turns) replaced it.
constexpr int ReplacedWhileWritten = -4;
// The name, looked at as a regular file, leads to a link or another kind of file when it is opened.
constexpr int NotTheFileChecked = -5;
// Not an error: a save that puts a kept copy back found, once it had the file's turn, that the
// copy was gone: a save of the file finished meanwhile, and the file is whole.
constexpr int CopyGone = -6;

// The rest of the file open as Fd, from where it stands, into Text.
int readWhole(int fd, std::string &text) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The steps of one save; each returns 0 or the error number with which it failed.
class Save {
  public:
    // Target: the file Name leads to (links followed), which the save writes.
    // OnlyWhileKept: a kept copy whose text this save puts back; the save writes nothing (CopyGone)
    // where the copy is gone once it has the file's turn. Empty for every other save.
    Save(const std::string &name, const std::string &target, const std::string &text,
         const std::string &onlyWhileKept = std::string())
        : m_name(name), m_target(target), m_text(text), m_onlyWhileKept(onlyWhileKept) {}
    ~Save() {
        if (!m_temporary.empty())
            ::unlink(m_temporary.c_str()); // every failure path
    }

    // After a save written in place that failed and could not put the old text back: the file
    // that holds the old text whole; "" otherwise.
    const std::string &keptCopy() const { return m_keptCopy; }

    int run() {
        struct stat old {};
        bool exists = false;
        // The file is opened once, as it was looked at (a link that appears in between is not
        // followed), and has its turn before it is looked at again: what the save decides and
        // copies is of the file it then replaces or writes. A file replaced in between (by
        // another save) is looked at anew, for as long as the program waits for a file in use.
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (waitIsOver(start))
                return InUse;
            m_file.reset(-1);
            if (::lstat(m_target.c_str(), &old) != 0) {
                if (errno != ENOENT)
                    return errno;
                break;
            }
            if (S_ISLNK(old.st_mode))
                return NotTheFileChecked; // a link made since the name was followed
            if (S_ISDIR(old.st_mode))
                return EISDIR;
            if (!S_ISREG(old.st_mode))
                return NotRegularFile;
            // A file marked read-only is refused even where the system would let the program
            // replace it (the superuser, or a writable folder).
            if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                return EACCES;
            if (::access(m_target.c_str(), W_OK) != 0)
                return errno;
            if (const int e = injected(SaveStep::OpenFile))
                return e;
            // Read and write where the saver may (a save in place needs both), else either, for
            // the turn alone.
            const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
            int f = ::open(m_target.c_str(), O_RDWR | flags);
            m_notInPlace = f < 0 ? errno : 0;
            if (f < 0 && errno != ELOOP && errno != ENOENT)
                f = ::open(m_target.c_str(), O_RDONLY | flags);
            if (f < 0 && errno != ELOOP && errno != ENOENT)
                f = ::open(m_target.c_str(), O_WRONLY | flags);
            if (f < 0) {
                if (errno == ELOOP)
                    return NotTheFileChecked;
                if (errno == ENOENT)
                    continue;
                return errno;
            }
            m_file.reset(f);
            struct stat opened {};
            if (::fstat(f, &opened) != 0)
                return errno;
            if (opened.st_dev != old.st_dev || opened.st_ino != old.st_ino) {
                if (!S_ISREG(opened.st_mode))
                    return NotTheFileChecked;
                continue;
            }
            if (const int e = takeTurn(f, LOCK_EX, m_name, start))
                return e;
            if (namesFile(m_target, f) && ::fstat(f, &old) == 0) {
                exists = true;
                break;
            }
        }

        if (!m_onlyWhileKept.empty() && !stillKept(exists))
            return CopyGone;
        m_space = processSpaceId();
        m_nameLimit = nameLimitOf(folderPart(m_target));
        removeStaleTemporaries(m_target, m_space, m_nameLimit);
        OldList list;
        if (exists) {
            list.present = attributeOf(m_file.get(), AccessListAttribute, list.value);
            list.absent = !list.present && noSuchAttribute(errno);
        }
        // The temporary is the saver's alone until it has the old file's access, unless the mode
        // it is made with gives exactly that access: the old file has no access list (whose mask,
        // not the group's rights, is the mode's group bits), and the folder gives a new file
        // neither another group nor a default list. Then the old mode is kept even where the file
        // system cannot change modes.
        mode_t creation = 0666;
        if (exists)
            creation = list.absent && !mayBeMadeWider(old) ? (old.st_mode & 0777) | S_IRUSR | S_IWUSR
                                                           : S_IRUSR | S_IWUSR;
        Descriptor fd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (const int e = injected(SaveStep::CreateTemporary))
                return e;
            const std::string name = temporaryName(m_target, m_space, m_nameLimit, TemporarySuffix);
            const int f = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creation);
            if (f >= 0) {
                m_temporary = name;
                fd.reset(f);
                break;
            }
            if (errno != EEXIST)
                return errno;
        }
        if (fd.get() < 0)
            return EEXIST;

        if (exists) {
            // A new file would belong to the saver: a colleague who may write the file but cannot
            // give it back to its owner writes it in place, so that it keeps its owner, group,
            // mode and access list, and no one loses access.
            if (old.st_uid != ::geteuid() && ::fchown(fd.get(), old.st_uid, static_cast<uid_t>(-1)) != 0)
                return writeInPlace(fd, old, list);
            if (const int e = keepAccess(fd.get(), old, list))
                return e == KeepsNoAccess ? writeInPlace(fd, old, list) : e;
        }

        if (const int e = writeText(fd.get(), m_text))
            return e;
        if (const int e = injected(SaveStep::SyncData))
            return e;
        if (::fsync(fd.get()) != 0)
            return errno;
        // The new file has its turn from before its rename until the save has finished, so that a
        // reader who opens it waits until the copies of unfinished saves are gone.
        Descriptor newFile(::dup(fd.get()));
        if (newFile.get() >= 0)
            (void)::flock(newFile.get(), LOCK_EX | LOCK_NB);
        if (::close(fd.release()) != 0)
            return errno;

        if (const int e = injected(SaveStep::Rename))
            return e;
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return errno;
        m_temporary.clear();
        return finished();
    }

  private:
    // The old file's access list, in the kernel's form; absent when the file system says the file
    // has none (neither is true when it could not be read).
    struct OldList {
        std::string value;
        bool present = false;
        bool absent = false;
    };

    // Whether the copy this save puts back is still one of an unfinished save: there, and not
    // named by the file (Exists: the save has it open) as saved over.
    bool stillKept(bool exists) const {
        struct stat copy {};
        return ::lstat(m_onlyWhileKept.c_str(), &copy) == 0 &&
               !(exists && savedOverNames(savedOverOf(m_file.get()), namePart(m_onlyWhileKept)));
    }

    // Text written from the start of Fd, which is at least as long as Text.
    static int writeText(int fd, const std::string &text) {
        const char *data = text.data();
        std::size_t left = text.size();
        off_t at = 0;
        while (left > 0) {
            if (const int e = injected(SaveStep::WriteData))
                return e;
            const ssize_t n = ::pwrite(fd, data, left, at);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += n;
            at += n;
            left -= static_cast<std::size_t>(n);
        }
        if (text.empty())
            return injected(SaveStep::WriteData);
        return 0;
    }

    // The rename itself reaches the disk with the folder. File systems that cannot sync a folder
    // say so with EINVAL, ENOTSUP or ENOSYS; the file is in place either way.
    int syncFolder() const {
        const std::string folder = folderPart(m_target);
        if (const int e = injected(SaveStep::SyncFolder))
            return e;
        Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP &&
            errno != ENOSYS)
            return errno;
        return 0;
    }

    // Writes the new text over the old one in the file itself (the file this save opened and has
    // the turn of). The temporary first receives a whole copy of the old text, is given to every
    // user and group that may read the file (listForTheKeptCopy) and reaches the disk, and only
    // then is renamed to the name of a kept copy, so that no later save takes it for an abandoned
    // one (a save killed before leaves a temporary that the next save removes, never a part copy
    // under the name of a whole one); room for a longer text is taken before the old text is
    // touched. Where the writing fails, the old text is put back and the copy removed; where even
    // that fails, the copy stays (keptCopy) and the failure names it. Once the new text is on the
    // disk, the save makes sure that the name still leads to the file it wrote: a program that
    // replaced the file meanwhile without taking turns leaves this save's text in a file that is
    // no longer there, and the save fails.
    int writeInPlace(Descriptor &copy, const struct stat &old, const OldList &list) {
        if (m_notInPlace != 0)
            return m_notInPlace; // a colleague who may write the file but not read it cannot keep a copy
        std::string oldText;
        const int file = m_file.get();
        if (const int e = readWhole(file, oldText))
            return e;
        if (const int e = writeText(copy.get(), oldText))
            return e;
        // Its group, where the saver may give it, else the group by name in the list; where the
        // copy cannot have a list, the group and others read it where they read the file.
        (void)!::fchown(copy.get(), static_cast<uid_t>(-1), old.st_gid);
        struct stat made {};
        const bool groupKept = ::fstat(copy.get(), &made) == 0 && made.st_gid == old.st_gid;
        const std::string readers = listForTheKeptCopy(list.present ? &list.value : nullptr, old, groupKept);
        if (injected(SaveStep::CopyAccessList) != 0 ||
            ::fsetxattr(copy.get(), AccessListAttribute, readers.data(), readers.size(), 0) != 0)
            (void)!::fchmod(copy.get(), modeForTheKeptCopy(readers, list.present || list.absent));
        if (const int e = injected(SaveStep::SyncData))
            return e;
        if (::fsync(copy.get()) != 0)
            return errno;
        if (::close(copy.release()) != 0)
            return errno;
        const std::string copyName = temporaryName(m_target, m_space, m_nameLimit, KeptCopySuffix);
        if (::rename(m_temporary.c_str(), copyName.c_str()) != 0)
            return errno;
        m_temporary = copyName;
        if (const int e = syncFolder())
            return e;
        if (m_text.size() > oldText.size() &&
            ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(m_text.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS)
            return errno;

        if (const int e = writeWhole(file, m_text)) {
            if (writeWhole(file, oldText) != 0) {
                m_keptCopy = m_temporary;
                m_temporary.clear();
            }
            return e;
        }
        if (const int e = injected(SaveStep::WrittenInPlace))
            return e;
        if (!namesFile(m_target, file))
            return ReplacedWhileWritten;
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return finished();
    }

    // Text written over the whole of the file Fd, cut to its length, on the disk.
    static int writeWhole(int fd, const std::string &text) {
        if (const int e = writeText(fd, text))
            return e;
        if (::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
            return errno;
        if (const int e = injected(SaveStep::SyncData))
            return e;
        return ::fsync(fd) != 0 ? errno : 0;
    }

    // A save that finished, while it still has the file's turn: the copies kept by saves in place
    // of the file that did not finish go, the file being whole again, and the rename reaches the
    // disk with them. Those it may not remove (another's, in a sticky folder) the file names as
    // saved over; where the file system keeps no such attribute, they are still offered.
    int finished() const {
        if (const int e = injected(SaveStep::Finishing))
            return e;
        if (m_file.get() >= 0) {
            std::string savedOver;
            for (const std::string &copy : keptCopiesOf(m_target))
                if (::unlink(copy.c_str()) != 0 && errno != ENOENT)
                    savedOver += namePart(copy) + "/";
            if (!savedOver.empty())
                (void)::lsetxattr(m_target.c_str(), SavedOverAttribute, savedOver.data(), savedOver.size(), 0);
            else
                (void)::lremovexattr(m_target.c_str(), SavedOverAttribute);
        }
        return syncFolder();
    }

    // Whether a file made in the target's folder may be open to others than the old file was:
    // to another group (the folder's, in a set-group-id folder, or the saver's, for a file of
    // another group) or to the users of the folder's default access list.
    bool mayBeMadeWider(const struct stat &old) const {
        const std::string folder = folderPart(m_target).empty() ? std::string(".") : folderPart(m_target);
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0)
            return true;
        const gid_t madeIn = (dir.st_mode & S_ISGID) != 0 ? dir.st_gid : ::getegid();
        if (madeIn != old.st_gid)
            return true;
        return ::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0) >= 0 ||
               !noSuchAttribute(errno);
    }

    // Gives the temporary, which already has the old file's owner, the old file's group, access
    // list, mode and extended attributes as far as the file system and the saver's rights allow,
    // before any text is in it, and never more access than the old file gave. The list comes
    // before the mode, so that no step opens the temporary to anyone: the list given is the old
    // one, and the one it may have inherited from the folder is removed. Where the group cannot
    // be kept, the new group gets no rights, the old group keeps its rights by name in the list,
    // and the users and groups the list named keep theirs. Where the list cannot be given (or
    // the one inherited cannot be removed), the new file could only be made narrower than the old
    // (the group's bits cleared with the list) and someone would lose access: KeepsNoAccess, and
    // the file is written in place; where no one would, the group's bits are cleared. Returns 0,
    // KeepsNoAccess, or the error with which the file system refused that restriction (the save
    // then fails: the new file would be more open than the old).
    int keepAccess(int fd, const struct stat &old, const OldList &list) {
        // The group is set whoever saves: a new file takes the folder's group in a set-group-id
        // folder, and a saver in the file's group may give it back. A FAT stick or a network
        // folder may refuse (EPERM, ENOSYS); a saver outside the group is refused.
        (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        struct stat made {};
        const bool groupKept = ::fstat(fd, &made) == 0 && made.st_gid == old.st_gid;

        // The list to give: the old one; where the group was not kept, one that names the old
        // group (a file without a list gets one); none where the old file had none, or where its
        // list could not be read.
        bool listGiven = false;
        const bool giveList = groupKept ? list.present : list.present || list.absent;
        const int refused = injected(SaveStep::CopyAccessList);
        if (giveList && refused == 0) {
            const std::string given = groupKept ? list.value
                                                : listNamingTheOldGroup(list.present ? &list.value : nullptr,
                                                                        old.st_mode, old.st_gid);
            listGiven = ::fsetxattr(fd, AccessListAttribute, given.data(), given.size(), 0) == 0;
        }
        const bool removed =
            listGiven || ::fremovexattr(fd, AccessListAttribute) == 0 || noSuchAttribute(errno);
        // The group's bits are the list's mask, or the group's own rights where there is no list.
        // They are cleared where the group is not the old one, or the old file had (or may have
        // had) a list, and no list was given, and where the one the temporary inherited stays:
        // the group's bits alone may be wider than the old file gave the group.
        const bool closeGroup = ((!groupKept || !list.absent) && !listGiven) || !removed;
        if (closeGroup && (list.present || (old.st_mode & S_IRWXG) != 0))
            return KeepsNoAccess;
        mode_t mode = old.st_mode & 07777;
        if (!groupKept)
            mode &= ~S_ISGID;
        if (closeGroup) {
            if (const int e = injected(SaveStep::ChangeMode))
                return e;
            if (::fchmod(fd, mode & ~S_IRWXG) != 0)
                return errno;
        } else if (injected(SaveStep::ChangeMode) == 0) {
            // Where modes cannot be changed at all, the temporary keeps the bits it was made with
            // (the old file's, or the saver's alone), and the save goes on.
            (void)!::fchmod(fd, mode);
        }

        // The other attributes grant no access: each is copied where it can be (the saver may not
        // read them, or not set them: trusted and security attributes need privileges).
        for (const std::string &name : attributeNames(m_file.get())) {
            std::string value;
            if (copiedAttribute(name) && attributeOf(m_file.get(), name, value))
                (void)::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
        }
        return 0;
    }

    std::string m_name;
    std::string m_target;
    const std::string &m_text;
    Descriptor m_file; // the old file, open while the save has its turn
    int m_notInPlace = 0; // why the old file could not be opened to read and write, where it could not
    std::string m_space;
    std::size_t m_nameLimit = 255;
    std::string m_temporary;
    std::string m_keptCopy;
    std::string m_onlyWhileKept;
};

std::string inUseMessage(const std::string &fileName) {
    return fileName + " is in use by another program: close it there and try again";
}

// The reason a save failed, in the system's words where it has them.
std::string reasonOf(int error) {
    switch (error) {
    case NotRegularFile:
        return "it is not a regular file";
    case ReplacedWhileWritten:
        return "another save replaced it while this one was written";
    case NotTheFileChecked:
        return "it was replaced by a link or another file while it was saved";
    default:
        return systemReason(error);
    }
}

std::string sizeText(std::uintmax_t bytes) {
    const std::uintmax_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB (" + std::to_string(bytes) +
           " bytes)";
}

// The GNU strerror_r returns its text; the XSI one fills the buffer.
[[maybe_unused]] std::string reasonText(const char *text, const char *) {
    return text;
}
[[maybe_unused]] std::string reasonText(int, const char *buffer) {
    return buffer;
}

} // namespace

std::string systemReason(int error) {
    char buffer[256] = {};
    return reasonText(::strerror_r(error, buffer, sizeof buffer), buffer);
}

SaveFault setSaveFaultForTesting(SaveFault fault) {
    SaveFault previous = std::move(saveFault());
    saveFault() = std::move(fault);
    return previous;
}

namespace {

// Saves Text to FileName (see Save for OnlyWhileKept: nothing is written where the copy to put
// back was gone).
void saveFile(const std::string &fileName, const std::string &text, const std::string &onlyWhileKept) {
    int error = 0;
    const std::string target = followLinks(fileName, error);
    std::string keptCopy;
    if (error == 0) {
        Save save(fileName, target, text, onlyWhileKept);
        error = save.run();
        keptCopy = save.keptCopy();
    }
    if (error == CopyGone)
        return;
    if (error == InUse)
        raise(inUseMessage(fileName));
    if (error != 0)
        raise("Could not save " + fileName + ": " + reasonOf(error) +
              (keptCopy.empty() ? std::string() : "; the old text is kept whole in " + keptCopy));
}

} // namespace

void writeFileSafely(const std::string &fileName, const std::string &text) {
    saveFile(fileName, text, std::string());
}

FileWaitHook setFileWaitHook(FileWaitHook hook) {
    FileWaitHook previous = std::move(fileWaitHook());
    fileWaitHook() = std::move(hook);
    return previous;
}

std::chrono::milliseconds setFileWaitForTesting(std::chrono::milliseconds wait) {
    return std::exchange(fileWait(), wait);
}

bool isKeptCopyOf(const std::string &file, const std::string &entry) {
    return isKeptCopyName(namePart(file), entry, nameLimitOf(folderPart(file)));
}

std::string sizeLimitText(std::uintmax_t maxSize) {
    constexpr std::uintmax_t mb = 1024 * 1024, gb = 1024 * mb;
    if (maxSize >= gb && maxSize % gb == 0)
        return std::to_string(maxSize / gb) + " GB";
    return std::to_string(maxSize / mb) + " MB";
}

namespace {

// The whole text of a copy kept by a save in place, for putting it back: a regular file (not
// followed, when a link), of at most MaxSize bytes.
std::string keptText(const std::string &copy, std::uintmax_t maxSize) {
    auto fail = [&](const std::string &reason) { raise("Could not open " + copy + ": " + reason); };
    Descriptor fd(::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        fail(systemReason(errno));
    if (!S_ISREG(st.st_mode))
        fail("it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > maxSize)
        raise("File " + copy + " is too large to be opened: " + sizeText(static_cast<std::uintmax_t>(st.st_size)) +
              " (at most " + sizeLimitText(maxSize) + ")");
    std::string text;
    if (const int e = readWhole(fd.get(), text))
        fail(systemReason(e));
    return text;
}

} // namespace

CheckedFile::CheckedFile(const std::string &fileName, std::uintmax_t maxSize)
    : m_name(fileName), m_limit(maxSize) {
    auto fail = [&](const std::string &reason) { raise("Could not open " + fileName + ": " + reason); };
    int error = 0;
    const std::string target = followLinks(fileName, error);
    bool putBack = false;
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Not blocking: a named pipe opened by mistake must not hang the program.
        Descriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno == ENOENT)
                raise("File " + fileName + " does not exists!");
            fail(systemReason(errno));
        }
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            fail(systemReason(errno));
        if (S_ISDIR(st.st_mode))
            fail(systemReason(EISDIR));
        if (!S_ISREG(st.st_mode))
            fail("it is not a regular file");
        if (const int e = takeTurn(fd.get(), LOCK_SH, fileName, start))
            e == InUse ? raise(inUseMessage(fileName)) : fail(systemReason(e));
        m_size = static_cast<std::uintmax_t>(st.st_size);
        if (m_size > maxSize)
            raise("File " + fileName + " is too large to be opened: " + sizeText(m_size) + " (at most " +
                  sizeLimitText(maxSize) + ")");
        // With the turn of the file the name leads to, no save of it is running: a copy kept
        // beside it is of a save that did not finish, and the file may hold part of the new text
        // over the old. (A file replaced since it was opened is opened anew, for as long as the
        // program waits for a file in use.)
        const bool current = error == 0 && namesFile(target, fd.get());
        if (!current && error == 0) {
            if (waitIsOver(start))
                raise(inUseMessage(fileName));
            continue;
        }
        const std::vector<std::string> copies =
            current && !putBack ? keptCopiesOf(target, savedOverOf(fd.get())) : std::vector<std::string>{};
        if (copies.empty()) {
            m_fd = fd.release();
            return;
        }
        const std::string refusal =
            "The last save of " + fileName + " did not finish: the whole text from before it is kept in " + copies[0];
        switch (dialogs().messageBox(refusal + ".\n\nThe file may hold part of the new text over the old one. Put "
                                               "the whole text back and open it? (No opens the file as it is.)",
                                     programName(), MsgIcon::Warning, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes: {
            const std::string text = keptText(copies[0], maxSize);
            fd.reset(-1); // the turn, for the save
            // A save that finished in between took the copy away and left the file whole: the
            // file is then opened as it is.
            putBack = true;
            saveFile(fileName, text, copies[0]);
            start = std::chrono::steady_clock::now(); // the open waits anew after the question
            break;
        }
        case MsgResult::No:
            m_fd = fd.release();
            return;
        default:
            raise(refusal);
        }
    }
}

CheckedFile::~CheckedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t CheckedFile::read(char *buffer, std::size_t count) {
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raise("Could not read " + m_name + ": " + systemReason(errno));
        }
        m_read += static_cast<std::uintmax_t>(n);
        if (m_read > m_limit) // grew while being read
            raise("File " + m_name + " is too large to be opened: more than " + sizeLimitText(m_limit));
        return static_cast<std::size_t>(n);
    }
}

namespace {
std::string readChecked(const std::string &fileName, std::uintmax_t maxSize, const std::string &signature,
                        const std::string &notSignatureMessage) {
    CheckedFile file(fileName, maxSize);
    std::string text;
    text.reserve(static_cast<std::size_t>(file.size()));
    char buffer[64 * 1024];
    // The head (a UTF-8 byte-order mark that some editors write, then the signature) is read
    // first; the mark is dropped, so every reader sees the text as if it were not there.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::size_t head = byteOrderMark.size() + signature.size();
    bool checked = false;
    for (;;) {
        const std::size_t n = file.read(buffer, checked ? sizeof buffer : head - text.size());
        text.append(buffer, n);
        if (!checked && (n == 0 || text.size() >= head)) {
            if (text.compare(0, byteOrderMark.size(), byteOrderMark) == 0)
                text.erase(0, byteOrderMark.size());
            if (text.compare(0, signature.size(), signature) != 0)
                raise("Error reading " + fileName + ", line 1: " + notSignatureMessage);
            checked = true;
        }
        if (n == 0)
            break;
    }
    return text;
}
} // namespace

std::string readFileChecked(const std::string &fileName, const std::string &signature,
                            const std::string &notSignatureMessage) {
    return readChecked(fileName, MaxOpenFileSize, signature, notSignatureMessage);
}

std::string readFileChecked(const std::string &fileName, std::uintmax_t maxSize) {
    return readChecked(fileName, maxSize, std::string(), std::string());
}

} // namespace platform
