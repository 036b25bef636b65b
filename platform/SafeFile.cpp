// Safe saving through a unique temporary file, and checked opening, on the POSIX file calls.
#include "platform/SafeFile.h"

#include "platform/Exception.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include <dirent.h>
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

// A temporary older than this is abandoned whoever wrote it: no save takes that long.
constexpr time_t AbandonedAfterSeconds = 24 * 60 * 60;

// Removes the temporaries of the target that are certainly abandoned: those of this computer and
// process space whose process no longer runs, and any older than a day. A fresh temporary of
// another computer (or of an earlier version, whose names do not say where they were written)
// may belong to a save in progress there, and is left.
void removeStaleTemporaries(const std::string &target, const std::string &space, std::size_t nameLimit) {
    const std::string folder = folderPart(target);
    const std::string name = namePart(target);
    const std::size_t suffixSize = std::strlen(TemporarySuffix);
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string temporary = entry->d_name;
        if (!endsWith(temporary, TemporarySuffix))
            continue;
        const std::string stem = temporary.substr(0, temporary.size() - suffixSize);
        long pid = 0; // of a temporary of this computer and process space
        if (stem != name) { // "<name>.saving~" is the fixed name of earlier versions
            const auto dot = stem.rfind('.');
            if (dot == std::string::npos)
                continue;
            const std::string base = stem.substr(0, dot), tail = stem.substr(dot + 1);
            const bool shortened = base.size() < name.size() && name.compare(0, base.size(), base) == 0 &&
                                   temporary.size() + 4 > nameLimit;
            if (base != name && !shortened)
                continue;
            // "<space>-<process id>-<random>", or "<process id>-<random>" of earlier versions
            std::vector<std::string> fields;
            for (std::size_t from = 0;;) {
                const auto dash = tail.find('-', from);
                fields.push_back(tail.substr(from, dash - from));
                if (dash == std::string::npos)
                    break;
                from = dash + 1;
            }
            const std::string &id = fields[fields.size() == 3 ? 1 : 0];
            if (fields.size() < 2 || fields.size() > 3 || (fields.size() == 3 && !isHex(fields[0])) ||
                !isDecimal(id) || !isHex(fields.back()))
                continue;
            if (fields.size() == 3 && fields[0] == space)
                pid = std::strtol(id.c_str(), nullptr, 10);
        }
        const std::string path = folder + temporary;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const bool ended = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if (ended || st.st_mtime < now - AbandonedAfterSeconds)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Saves written in place and reads take turns on a file: such a save has the file alone, so that
// no reader sees its text half written and two saves in place never mix their texts; reads share
// it. A file system without such locks (some network folders) goes on without them. A turn not
// given within ten seconds (a program stopped in the middle of a save) fails with EWOULDBLOCK.
int takeTurn(int fd, int operation) {
    for (int wait = 0;; ++wait) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return 0;
        if (wait >= 1000)
            return EWOULDBLOCK;
        ::usleep(10 * 1000);
    }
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

bool attributeOf(const std::string &path, const std::string &name, std::string &value) {
    return readSized(
        [&](char *buffer, std::size_t size) { return ::getxattr(path.c_str(), name.c_str(), buffer, size); },
        value);
}

// One entry of an access list: its kind, its rights (4 read, 2 write, 1 execute) and the user or
// group it names. The kernel keeps a list as a 4-byte version, then 8-byte entries (2-byte kind,
// 2-byte rights, 4-byte id), all little-endian, in the order of kind and id.
struct AccessEntry {
    std::uint16_t kind;
    std::uint16_t rights;
    std::uint32_t id;
};
constexpr std::uint16_t AclOwner = 0x01, AclNamedGroup = 0x08, AclOwningGroup = 0x04, AclMask = 0x10,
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

// The access list for a file that could not keep its group (the owner has left it, or a
// set-group-id folder gives its own): the old group keeps its rights as a group named in the
// list, the file's new group gets none, and every user and group the old list named keeps theirs.
// From the old list where the file had one, else from its mode.
std::string listNamingTheOldGroup(const std::string *oldList, mode_t oldMode, gid_t oldGroup) {
    std::vector<AccessEntry> entries;
    if (oldList) {
        for (std::size_t at = 4; at + 8 <= oldList->size(); at += 8)
            entries.push_back({static_cast<std::uint16_t>(littleEndian(*oldList, at, 2)),
                               static_cast<std::uint16_t>(littleEndian(*oldList, at + 2, 2)),
                               littleEndian(*oldList, at + 4, 4)});
    } else {
        entries = {{AclOwner, static_cast<std::uint16_t>((oldMode >> 6) & 7), AclNoId},
                   {AclOwningGroup, static_cast<std::uint16_t>((oldMode >> 3) & 7), AclNoId},
                   {AclOthers, static_cast<std::uint16_t>(oldMode & 7), AclNoId}};
    }
    std::uint16_t groupRights = 0;
    bool named = false, masked = false;
    for (AccessEntry &e : entries) {
        if (e.kind == AclOwningGroup) {
            groupRights = e.rights;
            e.rights = 0;
        }
        masked = masked || e.kind == AclMask;
    }
    for (AccessEntry &e : entries) {
        if (e.kind == AclNamedGroup && e.id == oldGroup) {
            e.rights |= groupRights;
            named = true;
        }
    }
    if (!named)
        entries.push_back({AclNamedGroup, groupRights, oldGroup});
    if (!masked) // without a mask the group's rights were the group's bits of the mode
        entries.push_back({AclMask, groupRights, AclNoId});
    std::sort(entries.begin(), entries.end(), [](const AccessEntry &a, const AccessEntry &b) {
        return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
    });
    std::string list;
    putLittleEndian(list, 2, 4); // the form's version
    for (const AccessEntry &e : entries) {
        putLittleEndian(list, e.kind, 2);
        putLittleEndian(list, e.rights, 2);
        putLittleEndian(list, e.id, 4);
    }
    return list;
}

// The names of the extended attributes of Path that the saver may read; none where the file
// system keeps none.
std::vector<std::string> attributeNames(const std::string &path) {
    std::string list;
    if (!readSized([&](char *buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); },
                   list))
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

// The steps of one save; each returns 0 or the error number with which it failed.
class Save {
  public:
    Save(const std::string &target, const std::string &text) : m_target(target), m_text(text) {}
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
        if (::stat(m_target.c_str(), &old) == 0) {
            exists = true;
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
        } else if (errno != ENOENT) {
            return errno;
        }

        m_space = processSpaceId();
        m_nameLimit = nameLimitOf(folderPart(m_target));
        removeStaleTemporaries(m_target, m_space, m_nameLimit);
        OldList list;
        if (exists) {
            list.present = attributeOf(m_target, AccessListAttribute, list.value);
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
                return writeInPlace(fd);
            if (const int e = keepAccess(fd.get(), old, list))
                return e == KeepsNoAccess ? writeInPlace(fd) : e;
        }

        if (const int e = writeText(fd.get(), m_text))
            return e;
        if (const int e = injected(SaveStep::SyncData))
            return e;
        if (::fsync(fd.get()) != 0)
            return errno;
        if (::close(fd.release()) != 0)
            return errno;

        if (const int e = injected(SaveStep::Rename))
            return e;
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return errno;
        m_temporary.clear();
        return syncFolder();
    }

  private:
    // The old file's access list, in the kernel's form; absent when the file system says the file
    // has none (neither is true when it could not be read).
    struct OldList {
        std::string value;
        bool present = false;
        bool absent = false;
    };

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

    // Writes the new text over the old one in the file itself. The temporary first receives a
    // whole copy of the old text and reaches the disk, and only then is renamed so that no later
    // save takes it for an abandoned one (a save killed before leaves a temporary that the next
    // save removes, never a part copy under the name of a whole one); room for a longer text is
    // taken before the old text is touched. Where the writing fails, the old text is put back and
    // the copy removed; where even that fails, the copy stays (keptCopy) and the failure names it.
    // The copy is the saver's alone, as the temporary was made.
    int writeInPlace(Descriptor &copy) {
        std::string oldText;
        Descriptor file(::open(m_target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
        if (file.get() < 0)
            return errno; // a colleague who may write the file but not read it cannot keep a copy
        if (const int e = takeTurn(file.get(), LOCK_EX))
            return e;
        if (const int e = readWhole(file.get(), oldText))
            return e;
        if (const int e = writeText(copy.get(), oldText))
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
            ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(m_text.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS)
            return errno;

        int e = writeText(file.get(), m_text);
        if (e == 0 && ::ftruncate(file.get(), static_cast<off_t>(m_text.size())) != 0)
            e = errno;
        if (e == 0)
            e = injected(SaveStep::SyncData);
        if (e == 0 && ::fsync(file.get()) != 0)
            e = errno;
        if (e != 0) {
            const bool putBack = writeText(file.get(), oldText) == 0 &&
                                 ::ftruncate(file.get(), static_cast<off_t>(oldText.size())) == 0 &&
                                 ::fsync(file.get()) == 0;
            if (!putBack) {
                m_keptCopy = m_temporary;
                m_temporary.clear();
            }
            return e;
        }
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return syncFolder();
    }

    static int readWhole(int fd, std::string &text) {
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
        for (const std::string &name : attributeNames(m_target)) {
            std::string value;
            if (copiedAttribute(name) && attributeOf(m_target, name, value))
                (void)::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
        }
        return 0;
    }

    std::string m_target;
    const std::string &m_text;
    std::string m_space;
    std::size_t m_nameLimit = 255;
    std::string m_temporary;
    std::string m_keptCopy;
};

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

void writeFileSafely(const std::string &fileName, const std::string &text) {
    int error = 0;
    const std::string target = followLinks(fileName, error);
    std::string keptCopy;
    if (error == 0) {
        Save save(target, text);
        error = save.run();
        keptCopy = save.keptCopy();
    }
    if (error != 0)
        raise("Could not save " + fileName + ": " +
              (error == NotRegularFile ? std::string("it is not a regular file") : systemReason(error)) +
              (keptCopy.empty() ? std::string() : "; the old text is kept whole in " + keptCopy));
}

std::string sizeLimitText(std::uintmax_t maxSize) {
    constexpr std::uintmax_t mb = 1024 * 1024, gb = 1024 * mb;
    if (maxSize >= gb && maxSize % gb == 0)
        return std::to_string(maxSize / gb) + " GB";
    return std::to_string(maxSize / mb) + " MB";
}

CheckedFile::CheckedFile(const std::string &fileName, std::uintmax_t maxSize)
    : m_name(fileName), m_limit(maxSize) {
    auto fail = [&](const std::string &reason) { raise("Could not open " + fileName + ": " + reason); };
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
    if (const int e = takeTurn(fd.get(), LOCK_SH))
        fail(systemReason(e));
    m_size = static_cast<std::uintmax_t>(st.st_size);
    if (m_size > maxSize)
        raise("File " + fileName + " is too large to be opened: " + sizeText(m_size) + " (at most " +
              sizeLimitText(maxSize) + ")");
    m_fd = fd.release();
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
