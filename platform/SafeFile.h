// Every file the program writes or opens goes through these two routines.
//
// writeFileSafely replaces a file the way a careful editor does: the text goes to a temporary
// file of its own, unique to this save, in the target's folder; the data reach the disk before
// the temporary is renamed over the target, and the folder reaches it after. A symbolic link is
// written through to the file it names, and who may use the file is kept where the file system
// and the saver's rights allow: its owner, its group (also in a set-group-id folder), its
// permission bits, its access list and its extended attributes (a FAT stick has none of these and
// cannot change modes: the save goes on). Everyone who could read or write the file before can
// still do so, and no one else, at any moment of the save: the temporary is the saver's alone
// until it has the old file's access list and then its mode; where the group cannot be kept, the
// new group gets no rights, the old one keeps its rights by name in the access list, and the users
// and groups named in the list keep theirs; where the list cannot be given, the file is written in
// place (below). A saver who may write a file that is not hers and
// cannot give a new one back to its owner (a colleague named in the list) writes the file in
// place, with a whole copy of the old text kept until the new one is on the disk; such a save has
// the file to itself, so readers and other such saves never see it half written. A file the user
// marked read-only is refused, whoever runs the program. The temporary's name fits wherever the
// target's name fits. On any failure the old file stays as it
// was and the temporary is removed. Temporaries left by a killed save are removed by the next
// save of the same file on this computer; those of another computer sharing the folder only once
// they are a day old.
//
// readFileChecked opens a file for a reader: a file larger than any real one is refused before
// it is read, a UTF-8 byte-order mark at its start is dropped, a signature is checked on the
// first bytes before the rest is read (after a save in place of the file has ended), and every
// failure says why, in the system's words, with
// the file's name. CheckedFile is the same open for a reader that takes the text a piece at a
// time (the HEC-RAS models, which may be large).
#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Writes text to fileName; raises "Could not save <file>: <reason>" and leaves the old file
// (or no file) otherwise. Where a save in place could not put the old text back, the reason
// ends "; the old text is kept whole in <copy>".
void writeFileSafely(const std::string &fileName, const std::string &text);

// The largest file a reader opens that names no limit of its own: the abutment, culvert, pier and
// rock projects, the coarse-bed data, the settings and the help pages (a recent-file list has a
// smaller limit of its own). The
// HEC-RAS model files go to 1 GB, a limit their reader gives (MaxSize below).
constexpr std::uintmax_t MaxOpenFileSize = 16u * 1024u * 1024u;

// A file opened for reading with the checks of readFileChecked and the size limit MaxSize:
// raises "File <name> does not exists!", "Could not open <name>: <reason>" (a folder, a device
// or named pipe, no permission) or "File <name> is too large to be opened: <size> (at most
// <limit>)". Never blocks on a named pipe.
class CheckedFile {
  public:
    CheckedFile(const std::string &fileName, std::uintmax_t maxSize);
    ~CheckedFile();
    CheckedFile(const CheckedFile &) = delete;
    CheckedFile &operator=(const CheckedFile &) = delete;

    // The size the file had when it was opened.
    std::uintmax_t size() const { return m_size; }
    // Up to Count bytes into Buffer; 0 at the end. Raises "Could not read <name>: <reason>", and
    // "File <name> is too large to be opened: more than <limit>" once more than the limit has
    // been read (a file that grows while it is read).
    std::size_t read(char *buffer, std::size_t count);

  private:
    std::string m_name;
    std::uintmax_t m_limit;
    std::uintmax_t m_size = 0;
    std::uintmax_t m_read = 0;
    int m_fd = -1;
};

// The limit as messages write it: "16 MB", "1 GB".
std::string sizeLimitText(std::uintmax_t maxSize);

// The whole text of fileName, without the UTF-8 byte-order mark it may start with. Raises
// "File <name> does not exists!" when there is no such file, "Could not open <name>: <reason>"
// when it exists but cannot be read (a folder, no permission), "File <name> is too large to be
// opened: <size> (at most 16 MB)" above MaxOpenFileSize, and notSignatureMessage when signature
// is given and the file does not begin with it (after the mark; checked before the rest is read).
std::string readFileChecked(const std::string &fileName, const std::string &signature = std::string(),
                            const std::string &notSignatureMessage = std::string());

// The whole text of fileName, with the checks of CheckedFile and the limit MaxSize (files that
// are not projects: HEC-RAS models).
std::string readFileChecked(const std::string &fileName, std::uintmax_t maxSize);

// The system's own words for an error number ("No space left on device").
std::string systemReason(int error);

// A seam for tests: called before each step of a save with the step; a non-zero result is taken
// as the error number with which that step failed (ChangeMode: with which the file system
// refused to change the mode; CopyAccessList: to copy the old file's access list, asked whether
// the old file has one or not, just after the temporary has its group; WriteData: before each
// write, also of the copy and the old text put back in a save in place). Returns the previous
// hook.
enum class SaveStep { CreateTemporary, ChangeMode, CopyAccessList, WriteData, SyncData, Rename, SyncFolder };
using SaveFault = std::function<int(SaveStep)>;
SaveFault setSaveFaultForTesting(SaveFault fault);

} // namespace platform
