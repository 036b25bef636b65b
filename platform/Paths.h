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

} // namespace platform
