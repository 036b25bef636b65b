// The settings file and the disclaimer question at start.
#include "shell/ScourStart.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace shell {

// Shown as it stands in the launcher's version line and in the about box.
const char *const kVersionText = "Version 10 Build 1.20.4, March 2017";

// Adjacent string literals join into one paragraph; acceptStartDisclaimer asks it as a Yes/No
// question.
const char *const kStartDisclaimer =
    "The material in the QLT Manual for Hydrologic and Hydraulic Design and in the Norvask IT "
    "applications for hydrologic and hydraulic design has been carefully researched and is continually "
    "updated to reflect current practice. No warranty, expressed or implied, is made concerning the "
    "manual or the software, including their accuracy, completeness or fitness for any particular "
    "purpose, and the act of their distribution shall not make Norvask or any contributor responsible "
    "for their use. By clicking \"Yes\" you agree that Norvask is not responsible for any omissions, "
    "errors or misinterpretations resulting from the use of the manual or the software. Questions about the "
    "manual or the "
    "software should be directed to the Quillet division of Norvask, which maintains them.";

// The program folder is joined directly to the name, so it must end with a separator.
std::string settingsFileName() {
    std::string base = platform::programFolder() + platform::programName();
    std::string upper = base + ".INI";
    std::error_code ec;
    // A settings file written with a small extension is found too on case-sensitive file systems.
    if (!std::filesystem::exists(upper, ec) && std::filesystem::exists(base + ".ini", ec))
        return base + ".ini";
    // Also returned when neither spelling exists.
    return upper;
}

bool disclaimerPromptWanted(const std::string &settingsFile) {
    std::string value = platform::readIniString(settingsFile, "SCOUR_External", "External", "false");
    // Upper-cased before comparing, so "true", "True" and "TRUE" all match, while "yes" or "1" do
    // not.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return value == "TRUE";
}

bool acceptStartDisclaimer(const std::string &settingsFile) {
    if (!disclaimerPromptWanted(settingsFile))
        return true;
    // Any answer other than Yes, including closing the box, returns false.
    return platform::dialogs().messageBox(kStartDisclaimer, platform::programName(),
                                          platform::MsgIcon::Warning,
                                          platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

} // namespace shell
