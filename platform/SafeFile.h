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
// place, with a whole copy of the old text (readable by whoever may read the file) kept until the
// new one is on the disk. Saves of both kinds and reads take turns on the file (a lock): a save has
// it to itself while it replaces or writes it, so readers and other saves never see it half
// written; the file is opened once, as it was looked at (never through a link that appeared
// since), and a save in place that finds the name led elsewhere once it wrote says so. A file the user
// marked read-only is refused, whoever runs the program. The temporary's name fits wherever the
// target's name fits. On any failure the old file stays as it
// was and the temporary is removed. Temporaries left by a killed save are removed by the next
// save of the same file on this computer; those of another computer sharing the folder only once
// they are a day old.
//
// readFileChecked opens a file for a reader: a file larger than any real one is refused before
// it is read, a UTF-8 byte-order mark at its start is dropped, a signature is checked on the
// first bytes before the rest is read (after a save of the file has ended), a file whose last
// save in place did not finish is never read as whole without asking, and every failure says
// why, in the system's words, with the file's name. CheckedFile is the same open for a reader that takes the text a piece at a
// time (the HEC-RAS models, which may be large).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Writes text to fileName; raises "Could not save <file>: <reason>" and leaves the old file
// (or no file) otherwise. Where a save in place could not put the old text back, the reason
// ends "; the old text is kept whole in <copy>"; where another save replaced the file while this
// one wrote it in place, the reason is "another save replaced it while this one was written".
// A file that another program holds raises "<file> is in use by another program: close it
// there and try again" once the wait for it (setFileWaitForTesting) has passed.
void writeFileSafely(const std::string &fileName, const std::string &text);

// The largest file a reader opens that names no limit of its own: the abutment, culvert, pier and
// rock projects, the coarse-bed data, the settings and the help pages (a recent-file list has a
// smaller limit of its own). The
// HEC-RAS model files go to 1 GB, a limit their reader gives (MaxSize below).
constexpr std::uintmax_t MaxOpenFileSize = 16u * 1024u * 1024u;

// A file opened for reading with the checks of readFileChecked and the size limit MaxSize:
// raises "File <name> does not exists!", "Could not open <name>: <reason>" (a folder, a device
// or named pipe, no permission), "File <name> is too large to be opened: <size> (at most
// <limit>)" or "<name> is in use by another program: close it there and try again". Never blocks
// on a named pipe. Where a save of the file did not finish (a copy of its old text is kept beside
// it, and no save of it is running), the user is asked (the dialog service) whether to put that
// whole text back and open it (Yes; where a save of the file finished meanwhile, nothing is put
// back and the file is opened as that save left it), open the file as it is (No), or not open it
// (Cancel: raises "The last save of <name> did not finish: the whole text from before it is kept
// in <copy>"). A copy that a save which finished could not remove (a sticky folder) is not
// offered. Raises "Could not open <name>: <reason>" where the system refuses the lock.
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

// While a save or an open waits for a file that another program holds: called with Begins and the
// file's name as the wait begins, with Goes about every 10 ms while it lasts (so that a window can
// show that the program waits, and keep its picture), and with Ends when it ends. The windows set
// it; without it the wait is not shown. Returns the previous hook.
enum class FileWait { Begins, Goes, Ends };
using FileWaitHook = std::function<void(FileWait, const std::string &fileName)>;
FileWaitHook setFileWaitHook(FileWaitHook hook);

// How long a save or an open waits for a file that another program holds before it gives up: 10 s,
// shortened by tests. Returns the previous wait.
std::chrono::milliseconds setFileWaitForTesting(std::chrono::milliseconds wait);

// The name a save in place gives the whole copy of the old text it keeps beside the file until
// the new text is on the disk: "<name>.<computer>-<process>-<random>.kept~", the end of <name>
// cut (at a character boundary) where the whole would not fit the folder. True when Entry, a
// name in the folder of File, is such a copy of File.
bool isKeptCopyOf(const std::string &file, const std::string &entry);

// A seam for tests: called before each step of a save with the step; a non-zero result is taken
// as the error number with which that step failed (ChangeMode: with which the file system
// refused to change the mode; CopyAccessList: to copy the old file's access list, asked whether
// the old file has one or not, just after the temporary has its group, and to give the copy kept
// by a save in place its readers' list; WriteData: before each
// write, also of the copy and the old text put back in a save in place; SyncData: before each
// sync of a file, the copy's too; OpenFile: after the file was looked at, before it is opened
// for its lock; WrittenInPlace: after the new text of a save in place reached the disk, before
// the save checks that the name still leads to the file it wrote; Finishing: once the new text is
// under the file's name, before the copies of unfinished saves are removed; WaitForTurn: in the thread that
// waits for the turn of a file another program holds, before it asks the system for the lock, also
// of an open). Returns the previous hook.
enum class SaveStep {
    CreateTemporary,
    ChangeMode,
    CopyAccessList,
    WriteData,
    SyncData,
    Rename,
    SyncFolder,
    OpenFile,
    WrittenInPlace,
    WaitForTurn,
    Finishing
};
using SaveFault = std::function<int(SaveStep)>;
SaveFault setSaveFaultForTesting(SaveFault fault);

} // namespace platform
