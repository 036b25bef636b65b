// The document behaviour of the project windows: file name, changed flag, recent-file list, save
// prompt and the File menu paths; files are written and read through the platform's safe routines.
#include "document/ProjectDocument.h"

#include "engineering/StringU.h"
#include "engineering/TextLines.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace scour {

std::string folderOf(const std::string &path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

ProjectDocument::ProjectDocument(DocumentHost &host) : m_host(host) {}

void ProjectDocument::clearModified() {
    m_modified = false;
    try {
        m_host.snapshotDocumentOptions();
    } catch (...) {
        // A snapshot of options that cannot be read is simply not taken.
    }
}

bool ProjectDocument::isChanged() {
    if (m_modified)
        return true;
    if (!hasName())
        return false;
    try {
        return m_host.documentOptionsChanged();
    } catch (...) {
        return true;
    }
}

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
    m_recent.clear();
    std::string text;
    try {
        text = platform::readFileChecked(historyPathForReading());
    } catch (...) {
        return; // a list that cannot be read is an empty list
    }
    TextLines in(text);
    while (!in.atEnd()) {
        const std::string line = in.next();
        if (IsBlank(line) || line == m_fileName ||
            std::find(m_recent.begin(), m_recent.end(), line) != m_recent.end())
            continue;
        m_recent.push_back(line);
    }
    trimRecent();
}

bool ProjectDocument::saveRecentFiles() {
    std::vector<std::string> list = m_recent;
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
    switch (platform::askYesNoCancel(m_fileName + " has changed, save?")) {
    case platform::MsgResult::Yes:
        return save();
    case platform::MsgResult::No:
        clearModified();
        m_gaveUpChanges = true;
        return true;
    default:
        return false;
    }
}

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
        if (!fs::exists(name, ec)) {
            removeRecent(name);
            m_host.documentStateChanged();
            RaiseError("File " + name + " does not exists!");
        }
        return true;
    });
}

bool ProjectDocument::save() {
    if (!hasName())
        return saveAs();
    const std::string text = m_host.documentText();
    platform::writeFileSafely(m_fileName, text);
    clearModified();
    return true;
}

bool ProjectDocument::saveAs() {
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
    try {
        return checkSave();
    } catch (const std::exception &e) {
        platform::dialogs().messageBox(e.what(), platform::programName(), platform::MsgIcon::Error,
                                       platform::MsgButtons::Ok);
        return false;
    }
}

void ProjectDocument::finish() {
    saveRecentFiles();
}

} // namespace scour
