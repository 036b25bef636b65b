// The start of the program before any window: the settings file beside the program and the
// disclaimer question it may call for, and the version text of the launcher and the about box.
#pragma once

#include <string>

namespace shell {

extern const char *const kVersionText;     // "Version 10 Build 1.20.4, March 2017"
extern const char *const kStartDisclaimer; // the question asked at start

// The settings file: the program's name with ".INI", in the program folder.
std::string settingsFileName();

// True when the settings file holds "true" (any letter case) for External in SCOUR_External.
bool disclaimerPromptWanted(const std::string &settingsFile);

// Asks the disclaimer question when the settings file wants it (Yes/No, exclamation icon, the
// program's name as caption); false when the user answers No and the program must end.
bool acceptStartDisclaimer(const std::string &settingsFile);

} // namespace shell
