// The document behaviour shared by the abutment, culvert, pier and rock windows: the project's file
// name ("NONAME" until it has one), the changed flag, the recent-file list kept in a list file
// beside the program (or in the per-user data folder when the program folder is not writable),
// the save prompt, and the New, Open, recent file, Save, Save as and close paths. The window
// supplies the file text, loads a file's text and clears its inputs through DocumentHost; this
// class never touches a control, so it is tested without a window. No path loses unsaved changes
// unless the user answers No: a cancelled or failed save stops the operation that asked for it,
// and a failed open leaves the current document, its name and the recent list as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace scour {

class DocumentHost {
  public:
    virtual ~DocumentHost() = default;

    // The text of the project file; checks the inputs first and raises on a bad one.
    virtual std::string documentText() = 0;
    // Loads a project file's text into the window; raises on a bad file, leaving the window as
    // it was.
    virtual void loadDocument(const std::string &fileName, const std::string &text) = 0;
    // Empties the inputs for a new project.
    virtual void clearDocument() = 0;
    // True when the options differ from those of the last open or save.
    virtual bool documentOptionsChanged() { return false; }
    // Takes the options snapshot (after an open, a save or an answer to the save prompt).
    virtual void snapshotDocumentOptions() {}
    // The file name or the recent list changed: caption and File menu are brought up to date.
    virtual void documentStateChanged() = 0;

    // File dialog filter ("description | patterns"), default extension and list file name.
    virtual std::string documentFileFilter() const = 0;
    virtual std::string documentDefaultExtension() const = 0;
    virtual std::string documentHistoryFileName() const = 0;
    // The text a project file begins with, and the message when an opened file does not (checked
    // before the rest of the file is read); no check when empty.
    virtual std::string documentSignature() const { return {}; }
    virtual std::string documentSignatureError() const { return {}; }
};

class ProjectDocument {
  public:
    static constexpr const char *NoName = "NONAME";
    static constexpr int MaxRecentFiles = 6;

    explicit ProjectDocument(DocumentHost &host);

    const std::string &fileName() const { return m_fileName; }
    bool hasName() const { return m_fileName != NoName; }
    // Folder of the current project (with a trailing separator; "" before it has one). The file
    // dialogs start in the folder last used for the project's kind of file, else the user's
    // documents folder, and suggest the project's own name.
    const std::string &projectFolder() const { return m_projectFolder; }
    void setProjectFolder(const std::string &folder) { m_projectFolder = folder; }

    // Any user change of an input.
    void markModified() { m_modified = true; }
    bool isModified() const { return m_modified; }
    // Clears the changed flag and takes the options snapshot.
    void clearModified();
    // Changed inputs, or (for a named project) options that differ from the snapshot; options
    // that cannot be compared count as changed.
    bool isChanged();

    // Most recent first, at most MaxRecentFiles, never the current file.
    const std::vector<std::string> &recentFiles() const { return m_recent; }
    // Reads the list file; no file gives an empty list. A file that is not a list of file names
    // (see recentListNames) or cannot be read gives an empty list too, with a warning that names
    // it and says why; the file is left as it is and replaced when the list is next written.
    void loadRecentFiles();
    // Writes the list file (the current file first when it has a name); false and a warning
    // "Could not save history list" (and the reason on the next line) when it cannot be written.
    bool saveRecentFiles();

    // The save prompt "<file> has changed, save?" with Yes, No and Cancel. True when the caller
    // may go on (saved, nothing to save, or No); false on Cancel or a cancelled save. A failed
    // save raises its message.
    bool checkSave();
    // The File menu commands; each returns false when it stopped without changing the document.
    bool newDocument();
    bool open();
    bool openFile(std::string name);
    bool openRecent(int index); // 0-based position in recentFiles()
    bool save();
    bool saveAs();
    // Asking before the window closes or the program ends: like checkSave, but an error is shown
    // here and counts as a refusal.
    bool closeQuery();
    // When the window goes: the current file joins the list, which is written.
    void finish();

  private:
    // Opens the named file in place of the current project; when it does not come to that, changes
    // given up at the save prompt are still the project's and still to be saved.
    bool openInstead(const std::function<bool(std::string &name)> &chooseFile);
    void pushRecent(const std::string &name);
    void removeRecent(const std::string &name);
    void trimRecent();
    void becomeFile(const std::string &name);
    std::string historyPathForReading() const;

    DocumentHost &m_host;
    std::string m_fileName = NoName;
    std::string m_projectFolder;
    std::vector<std::string> m_recent;
    bool m_modified = false;
    // The last save prompt was answered No: the changes are given up once another project takes
    // their place.
    bool m_gaveUpChanges = false;
};

// Folder part of a path, with its trailing separator ("" for a bare name).
std::string folderOf(const std::string &path);

// What a recent-file list may hold: at most MaxRecentListLines lines (the program writes seven at
// most), each a file name of at most MaxRecentNameBytes bytes of UTF-8 text without control
// characters; blank lines are skipped. Its file is not read beyond MaxRecentListSize.
constexpr int MaxRecentListLines = 64;
constexpr std::size_t MaxRecentNameBytes = 4096;
constexpr std::uintmax_t MaxRecentListSize = 1024 * 1024;

// The names of a recent-file list's text (its byte-order mark dropped, lines ended by LF, CRLF or
// CR), in their order. Raises, saying why ("line 3 holds a control character"), when the text is
// not such a list.
std::vector<std::string> recentListNames(const std::string &text);

} // namespace scour
