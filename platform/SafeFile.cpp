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

std::string temporaryName(const std::string &target, const std::string &space, std::size_t nameLimit) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    char tail[64];
    const int n = std::snprintf(tail, sizeof tail, ".%s-%ld-%08x%s", space.c_str(), static_cast<long>(::getpid()),
                                static_cast<unsigned>(random() + counter++), TemporarySuffix);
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

// The steps of one save; each returns 0 or the error number with which it failed.
class Save {
  public:
    Save(const std::string &target, const std::string &text) : m_target(target), m_text(text) {}
    ~Save() {
        if (!m_temporary.empty())
            ::unlink(m_temporary.c_str()); // every failure path
    }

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

        const std::string space = processSpaceId();
        const std::size_t nameLimit = nameLimitOf(folderPart(m_target));
        removeStaleTemporaries(m_target, space, nameLimit);
        // Made with the old file's permissions, so the temporary is never more open than the
        // file even where the exact mode cannot be copied below; with the owner's alone where it
        // may be made for others than the old file was, until its access is set.
        mode_t creation = exists ? (old.st_mode & 0777) | S_IRUSR | S_IWUSR : 0666;
        if (exists && mayBeMadeWider(old))
            creation &= S_IRWXU;
        Descriptor fd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (const int e = injected(SaveStep::CreateTemporary))
                return e;
            const std::string name = temporaryName(m_target, space, nameLimit);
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

        if (exists)
            if (const int e = keepAccess(fd.get(), old))
                return e;

        const char *data = m_text.data();
        std::size_t left = m_text.size();
        while (left > 0) {
            if (const int e = injected(SaveStep::WriteData))
                return e;
            const ssize_t n = ::write(fd.get(), data, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        if (m_text.empty())
            if (const int e = injected(SaveStep::WriteData))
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

        // The rename itself reaches the disk with the folder. File systems that cannot sync a
        // folder say so with EINVAL, ENOTSUP or ENOSYS; the file is in place either way.
        const std::string folder = folderPart(m_target);
        if (const int e = injected(SaveStep::SyncFolder))
            return e;
        Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP &&
            errno != ENOSYS)
            return errno;
        return 0;
    }

  private:
    // Whether a file made in the target's folder may be open to others than the old file was:
    // to another group (the folder's, in a set-group-id folder, or the saver's, for a file of
    // another group) or to the users of the folder's default access list. Such a file, open to
    // them from its making until its access is set, could be opened by them then and read once
    // the text is in it.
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

    // Gives the temporary the old file's owner, group, mode, access list and extended attributes
    // as far as the file system and the saver's rights allow, before any text is in it, and
    // never more access than the old file gave: where its group or its access list cannot be
    // kept, the group's bits are cleared (and with them an access list's mask, which limits
    // every named user and group). Returns 0, or the error with which the file system refused
    // that restriction (the save then fails: the new file would be more open than the old).
    int keepAccess(int fd, const struct stat &old) {
        // Owner and group first: a change of owner clears the set-id bits, which the mode below
        // restores. The group is set whoever saves: a new file takes the folder's group in a
        // set-group-id folder, and a saver in the file's group may give it back. A FAT stick or
        // a network folder may refuse (EPERM, ENOSYS); a saver outside the group is refused.
        if (old.st_uid == ::geteuid() || ::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        struct stat made {};
        const bool groupKept = ::fstat(fd, &made) == 0 && made.st_gid == old.st_gid;
        const mode_t closed = old.st_mode & 07777 & ~(S_IRWXG | S_ISGID);
        // Where modes cannot be changed at all, the temporary keeps the old file's bits it was
        // made with, and the save goes on.
        if (injected(SaveStep::ChangeMode) == 0)
            (void)!::fchmod(fd, groupKept ? old.st_mode & 07777 : closed);

        // The access list after the mode: it is written as it was, and the mode the system takes
        // from it is the old one (the mode's group bits are the list's mask). Missing on the old
        // file, it is removed from the temporary, which may have taken the folder's default list.
        std::string list;
        const bool hasList = attributeOf(m_target, AccessListAttribute, list);
        const bool noList = !hasList && noSuchAttribute(errno);
        bool listGiven = false;
        if (hasList && groupKept)
            listGiven = injected(SaveStep::CopyAccessList) == 0 &&
                        ::fsetxattr(fd, AccessListAttribute, list.data(), list.size(), 0) == 0;
        bool closeGroup = !groupKept;
        if (!listGiven) {
            const bool removed = ::fremovexattr(fd, AccessListAttribute) == 0 || noSuchAttribute(errno);
            // A list that could not be given (or read) leaves its users out, and the group with
            // them: the group's bits alone may be wider than the list gave the group.
            closeGroup = closeGroup || !removed || !noList;
        }
        if (closeGroup) {
            if (const int e = injected(SaveStep::ChangeMode))
                return e;
            if (::fchmod(fd, closed) != 0)
                return errno;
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
    std::string m_temporary;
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
    if (error == 0) {
        Save save(target, text);
        error = save.run();
    }
    if (error != 0)
        raise("Could not save " + fileName + ": " +
              (error == NotRegularFile ? std::string("it is not a regular file") : systemReason(error)));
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
