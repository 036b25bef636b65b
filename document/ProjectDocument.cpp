// The document behaviour of the project windows: file name, changed flag, recent-file list, save
// prompt and the File menu paths; files are written and read through the platform's safe routines.
#include "document/ProjectDocument.h"

#include "engineering/StringU.h"
#include "engineering/TextLines.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace scour {

namespace {

// The length of the UTF-8 sequence of a file name's character at s[i] (a character of text: no
// control character of either range, U+0000 to U+001F, U+007F to U+009F), 0 when there is none:
// a byte out of place, a sequence cut short or too long for its character, a surrogate or a code
// beyond U+10FFFF.
std::size_t nameCharacter(const std::string &s, std::size_t i, bool &control) {
    // Finds the length of the character starting at s[i], with i inside s. Each lead byte sets the
    // sequence length, the bits it adds to the code, and the smallest code that length may hold.
    // For example, C3 A9 gives 0x03<<6 | 0x29 = 0xE9 and returns 2; the overlong C0 80 gives 0,
    // which is under 0x80, and returns 0.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    control = false;
    if (b < 0x80) {
        control = b < 0x20 || b == 0x7F;
        return control ? 0 : 1;
    }
    std::size_t n;
    char32_t c, least;
    // Continuation bytes (0x80–0xBF) and bytes from 0xF8 up match none of these patterns and are
    // refused.
    if ((b & 0xE0) == 0xC0)
        n = 2, c = b & 0x1F, least = 0x80;
    else if ((b & 0xF0) == 0xE0)
        n = 3, c = b & 0x0F, least = 0x800;
    else if ((b & 0xF8) == 0xF0)
        n = 4, c = b & 0x07, least = 0x10000;
    else
        return 0;
    // A sequence cut short by the end of the line is refused here, before any byte past the end is
    // read.
    if (s.size() - i < n)
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    // The second control range can only come from two-byte codes 0x80–0x9F, because smaller codes
    // were already refused as overlong. For example, C2 85 gives 0x85, which is a control
    // character.
    control = c <= 0x9F;
    return control ? 0 : n;
}

} // namespace

// Splits a recent-files text into its non-blank lines, checking every line first. Each message is
// worded to complete loadRecentFiles' sentence "… is not a list of recent files: reason".
std::vector<std::string> recentListNames(const std::string &text) {
    std::vector<std::string> names;
    TextLines in(text);
    while (!in.atEnd()) {
        const std::string line = in.next();
        const std::string where = "line " + std::to_string(in.lineNo());
        // The line count is checked after the line is read, so the list fails on line
        // MaxRecentListLines + 1.
        if (in.lineNo() > MaxRecentListLines)
            platform::raise("it has more than " + std::to_string(MaxRecentListLines) + " lines");
        if (line.size() > MaxRecentNameBytes)
            platform::raise(where + " is longer than any file name (" + std::to_string(line.size()) +
                            " bytes, at most " + std::to_string(MaxRecentNameBytes) + ")");
        for (std::size_t i = 0; i < line.size();) {
            bool control = false;
            const std::size_t n = nameCharacter(line, i, control);
            if (n == 0)
                platform::raise(where + (control ? " holds a control character" : " is not UTF-8 text"));
            i += n;
        }
        // Blank lines must still be valid text, but they are dropped from the list.
        if (!IsBlank(line))
            names.push_back(line);
    }
    return names;
}

// Keeps the trailing separator, so "C:\p\a.prj" gives "C:\p\". A bare name gives an empty folder.
std::string folderOf(const std::string &path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

ProjectDocument::ProjectDocument(DocumentHost &host) : m_host(host) {}

void ProjectDocument::clearModified() {
    m_modified = false;
    // The host's options are snapshotted so that isChanged can later compare against them. A
    // failed snapshot must not stop the document from counting as saved.
    try {
        m_host.snapshotDocumentOptions();
    } catch (...) {
        // A snapshot of options that cannot be read is simply not taken.
    }
}

bool ProjectDocument::isChanged() {
    if (m_modified)
        return true;
    // An unnamed document is changed only through m_modified; its options are not compared.
    if (!hasName())
        return false;
    try {
        return m_host.documentOptionsChanged();
    } catch (...) {
        // Options that cannot be compared count as changed, so the save prompt is still offered.
        return true;
    }
}

// Removing the name first keeps it only once, at the front. For example, [a, b, c] with b pushed
// becomes [b, a, c], then the list is cut to MaxRecentFiles.
void ProjectDocument::pushRecent(const std::string &name) {
    removeRecent(name);
    m_recent.insert(m_recent.begin(), name);
    trimRecent();
}

void ProjectDocument::removeRecent(const std::string &name) {
    m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), name), m_recent.end());
}

void ProjectDocument::trimRecent() {
    if (static_cast<int>(m_recent.size()) > MaxRecentFiles)
        m_recent.resize(MaxRecentFiles);
}

std::string ProjectDocument::historyPathForReading() const {
    return platform::dataFilePath(m_host.documentHistoryFileName());
}

void ProjectDocument::loadRecentFiles() {
    // The list is cleared first, so every early return below leaves it empty.
    m_recent.clear();
    if (m_host.documentHistoryFileName().empty())
        return; // a window without a list
    const std::string path = historyPathForReading();
    std::error_code ec;
    if (!fs::exists(path, ec))
        return; // no list yet
    const auto refuse = [](const std::string &message) {
        platform::dialogs().messageBox(message, "Warning", platform::MsgIcon::Warning, platform::MsgButtons::Ok);
    };
    const auto notList = [&](const std::string &reason) {
        refuse(path + " is not a list of recent files: " + reason +
               ".\nThe list of recent files starts empty; the file is replaced by the new list when the program "
               "ends.");
    };
    std::vector<std::string> names;
    try {
        // A list is small: a file larger than any list is not read at all.
        const auto size = fs::file_size(path, ec);
        // If the size cannot be read, ec is set and the check is skipped; readFileChecked then
        // applies the same limit itself.
        if (!ec && size > MaxRecentListSize)
            return notList("it is larger than " + platform::sizeLimitText(MaxRecentListSize));
        const std::string text = platform::readFileChecked(path, MaxRecentListSize);
        // The inner catch separates bad content, which is replaced at exit, from failures to read
        // the file at all.
        try {
            names = recentListNames(text);
        } catch (const std::exception &e) {
            return notList(e.what());
        }
    } catch (const std::exception &e) {
        return refuse(e.what() + std::string("\nThe list of recent files starts empty."));
    }
    // The current file and repeated names are skipped; the file's order is kept.
    for (const std::string &name : names)
        if (name != m_fileName && std::find(m_recent.begin(), m_recent.end(), name) == m_recent.end())
            m_recent.push_back(name);
    trimRecent();
}

bool ProjectDocument::saveRecentFiles() {
    std::vector<std::string> list = m_recent;
    // The open file goes first in the saved list, even though it is left out of m_recent while
    // open.
    if (hasName()) {
        list.erase(std::remove(list.begin(), list.end(), m_fileName), list.end());
        list.insert(list.begin(), m_fileName);
    }
    std::string text;
    for (const auto &name : list)
        text += name + "\n";
    try {
        platform::writeFileSafely(platform::writableDataFolder() + m_host.documentHistoryFileName(), text);
        return true;
    } catch (const std::exception &e) {
        // The warning says why on a line of its own.
        platform::dialogs().messageBox(std::string("Could not save history list\n") + e.what(), "Warning",
                                       platform::MsgIcon::Warning, platform::MsgButtons::Ok);
        return false;
    } catch (...) {
        platform::dialogs().messageBox("Could not save history list", "Warning", platform::MsgIcon::Warning,
                                       platform::MsgButtons::Ok);
        return false;
    }
}

bool ProjectDocument::checkSave() {
    if (!isChanged())
        return true;
    // Yes gives save's own result, which is false when Save As is cancelled. Cancel, or any other
    // answer, keeps the document.
    switch (platform::askYesNoCancel(m_fileName + " has changed, save?")) {
    case platform::MsgResult::Yes:
        return save();
    case platform::MsgResult::No:
        clearModified();
        // Records that the changes were discarded, so openInstead can mark them as unsaved again
        // if the open does not happen.
        m_gaveUpChanges = true;
        return true;
    default:
        return false;
    }
}

// The new name leaves the recent list because it is now current. A different previous name moves
// to the front of that list.
void ProjectDocument::becomeFile(const std::string &name) {
    removeRecent(name);
    if (hasName() && m_fileName != name)
        pushRecent(m_fileName);
    m_fileName = name;
    m_projectFolder = folderOf(name);
    platform::rememberFolderFor(m_host.documentDefaultExtension(), name);
}

bool ProjectDocument::newDocument() {
    if (!checkSave())
        return false;
    m_host.clearDocument();
    if (hasName())
        pushRecent(m_fileName);
    m_fileName = NoName;
    clearModified();
    m_host.documentStateChanged();
    return true;
}

bool ProjectDocument::openInstead(const std::function<bool(std::string &name)> &chooseFile) {
    m_gaveUpChanges = false;
    if (!checkSave())
        return false;
    // Runs on every exit from here on, including exceptions from chooseFile or openFile. If the
    // changes were discarded and nothing was opened, the document is marked modified again; the
    // flag is always reset.
    struct KeepGivenUpChanges {
        ProjectDocument &doc;
        bool opened = false;
        ~KeepGivenUpChanges() {
            if (doc.m_gaveUpChanges && !opened)
                doc.markModified();
            doc.m_gaveUpChanges = false;
        }
    } keep{*this};
    std::string name;
    if (!chooseFile(name))
        return false;
    keep.opened = openFile(name);
    return keep.opened;
}

bool ProjectDocument::open() {
    return openInstead([this](std::string &name) {
        name = platform::suggestedFileName(m_host.documentDefaultExtension(), "");
        return platform::dialogs().openFileDialog("Open", m_host.documentFileFilter(), name);
    });
}

// Reading and loading come before becomeFile. If either throws, the name, the folder and the
// recent list stay as they were.
bool ProjectDocument::openFile(std::string name) {
    AddDefaultExt(name, m_host.documentDefaultExtension());
    const std::string text =
        platform::readFileChecked(name, m_host.documentSignature(), m_host.documentSignatureError());
    m_host.loadDocument(name, text);
    becomeFile(name);
    clearModified();
    m_host.documentStateChanged();
    return true;
}

bool ProjectDocument::openRecent(int index) {
    if (index < 0 || index >= static_cast<int>(m_recent.size()))
        return false;
    return openInstead([this, index](std::string &name) {
        name = m_recent[index];
        std::error_code ec;
        // A missing file is dropped from the list and the host is told, so it can refresh its menu
        // before the error escapes. openInstead's guard then restores any discarded changes.
        if (!fs::exists(name, ec)) {
            removeRecent(name);
            m_host.documentStateChanged();
            RaiseError("File " + name + " does not exists!");
        }
        return true;
    });
}

// If writing throws, clearModified is not reached, so the document stays changed.
bool ProjectDocument::save() {
    if (!hasName())
        return saveAs();
    const std::string text = m_host.documentText();
    platform::writeFileSafely(m_fileName, text);
    clearModified();
    return true;
}

bool ProjectDocument::saveAs() {
    // The text is taken before the dialog is shown.
    const std::string text = m_host.documentText();
    // The project's own name in the folder last used for its kind of file; nothing for an
    // unnamed project.
    std::string name = platform::suggestedFileName(m_host.documentDefaultExtension(),
                                                   hasName() ? platform::fileNamePart(m_fileName) : "");
    if (!platform::dialogs().saveFileDialog("Save As", m_host.documentFileFilter(),
                                            m_host.documentDefaultExtension(), name))
        return false;
    AddDefaultExt(name, m_host.documentDefaultExtension());
    platform::writeFileSafely(name, text);
    becomeFile(name);
    clearModified();
    m_host.documentStateChanged();
    return true;
}

bool ProjectDocument::closeQuery() {
    // Errors from saving are shown here and the window stays open, so they do not escape from the
    // close query.
    try {
        return checkSave();
    } catch (const std::exception &e) {
        platform::dialogs().messageBox(e.what(), platform::programName(), platform::MsgIcon::Error,
                                       platform::MsgButtons::Ok);
        return false;
    }
}

void ProjectDocument::finish() {
    // The result is ignored; a failure has already been reported by saveRecentFiles' warning.
    saveRecentFiles();
}

} // namespace scour
