// Where the program's own files live: the program folder (help pages, settings file, recent-file
// lists and data files) and, when that folder is not writable, the per-user data folder that
// takes its place for files the program writes.
#pragma once

#include <string>

namespace platform {

// The folder of the program file, with a trailing '/'. Set at start by main (and by tests).
const std::string &programFolder();
void setProgramFolder(const std::string &folder);

// The folder for files the program writes beside itself (recent-file lists, data files): the
// program folder when it is writable, otherwise the per-user data folder (created on demand).
std::string writableDataFolder();
// Replaces the per-user data folder (set by the window system at start, and by tests).
void setUserDataFolder(const std::string &folder);

// Full path of a file the program writes and reads back beside itself: the writable data
// folder's copy when it exists there or the program folder is not writable, else the program
// folder's.
std::string dataFilePath(const std::string &name);

// The user's documents folder, where file dialogs start before any file of their kind was
// chosen (set at start by main from the window system, and by tests; "" when unknown). On an
// account that has none yet, the folder above it that exists (the home folder).
std::string documentsFolder();
void setDocumentsFolder(const std::string &folder);
// The folder of the file last opened or saved of a kind (a kind is the files' extension, "asc",
// "txt", "dxf"), with a trailing '/'; the documents folder before any, and once that folder is
// gone (a stick taken out).
std::string lastFolderFor(const std::string &kind);
void rememberFolderFor(const std::string &kind, const std::string &fileName);
// What a file dialog for that kind suggests: the last folder of the kind followed by Name (a name
// without folder, "" for a folder alone).
std::string suggestedFileName(const std::string &kind, const std::string &name);
// The name part of a path, and that name without its extension.
std::string fileNamePart(const std::string &path);
std::string baseNamePart(const std::string &path);

} // namespace platform
