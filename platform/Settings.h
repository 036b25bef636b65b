// Reading the program's settings file: one string value by section and key from an INI file,
// with a default for a missing file, section or key. The file is only read, never written.
#pragma once

#include <string>

namespace platform {

// The value of `key` in `[section]` of the INI file `fileName`, trimmed of surrounding white
// space; `defaultValue` when the file, the section or the key is missing. Section and key names
// match in any letter case; lines starting with ';' or '#' are comments.
std::string readIniString(const std::string &fileName, const std::string &section, const std::string &key,
                          const std::string &defaultValue);

} // namespace platform
