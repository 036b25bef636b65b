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
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// Temporaries are named "<name>.<process id>-<random>.saving~" beside the target.
constexpr const char *TemporarySuffix = ".saving~";

std::string temporaryName(const std::string &target) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char tail[64];
    const int n = std::snprintf(tail, sizeof tail, ".%ld-%llx%x", static_cast<long>(::getpid()),
                                static_cast<unsigned long long>(random()), counter++);
    return target + std::string(tail, static_cast<std::size_t>(n)) + TemporarySuffix;
}

bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Removes the temporaries of the target left behind by saves that were killed: those whose
// process no longer runs, and the single "<name>.saving~" of earlier versions.
void removeStaleTemporaries(const std::string &target) {
    const std::string folder = folderPart(target);
    const std::string prefix = namePart(target) + ".";
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        bool stale = false;
        if (name == namePart(target) + TemporarySuffix) {
            stale = true; // the fixed name of earlier versions
        } else {
            if (name.size() <= prefix.size() + std::strlen(TemporarySuffix) ||
                name.compare(0, prefix.size(), prefix) != 0 || !endsWith(name, TemporarySuffix))
                continue;
            const std::string middle =
                name.substr(prefix.size(), name.size() - prefix.size() - std::strlen(TemporarySuffix));
            const auto dash = middle.find('-');
            if (dash == std::string::npos || dash == 0 ||
                middle.find_first_not_of("0123456789") != dash)
                continue;
            const long pid = std::strtol(middle.substr(0, dash).c_str(), nullptr, 10);
            stale = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        struct stat st {};
        if (stale && ::lstat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink((folder + name).c_str());
    }
    ::closedir(dir);
}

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
                return EINVAL;
            // A file marked read-only is refused even where the system would let the program
            // replace it (the superuser, or a writable folder).
            if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                return EACCES;
            if (::access(m_target.c_str(), W_OK) != 0)
                return errno;
        } else if (errno != ENOENT) {
            return errno;
        }

        removeStaleTemporaries(m_target);
        Descriptor fd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (const int e = injected(SaveStep::CreateTemporary))
                return e;
            const std::string name = temporaryName(m_target);
            const int f = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
            // Owner first (a change of owner clears the set-id bits), then the old mode.
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
                (void)!::fchown(fd.get(), old.st_uid, old.st_gid); // kept where allowed
            if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
                return errno;
        }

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
        // folder say so with EINVAL; the file is in place either way.
        const std::string folder = folderPart(m_target);
        if (const int e = injected(SaveStep::SyncFolder))
            return e;
        Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
            return errno;
        return 0;
    }

  private:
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
        raise("Could not save " + fileName + ": " + (error == EINVAL ? "it is not a regular file" : systemReason(error)));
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
    bool checked = signature.empty();
    for (;;) {
        const std::size_t n = file.read(buffer, checked ? sizeof buffer : std::max<std::size_t>(signature.size(), 1));
        text.append(buffer, n);
        if (!checked && (n == 0 || text.size() >= signature.size())) {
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
