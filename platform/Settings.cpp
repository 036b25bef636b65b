// Reading one value of an INI file.
#include "platform/Settings.h"

#include "platform/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace platform {

namespace {

std::string trim(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool sameText(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string readIniString(const std::string &fileName, const std::string &section, const std::string &key,
                          const std::string &defaultValue) {
    std::string text;
    try {
        text = readFileChecked(fileName);
    } catch (...) {
        return defaultValue; // a settings file that cannot be read holds no value
    }
    // A file whose lines end at a carriage return alone (an old Macintosh's) has no '\n' at all.
    if (text.find('\n') == std::string::npos)
        std::replace(text.begin(), text.end(), '\r', '\n');
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) { // a byte-order mark was dropped by the checked read
        std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            inSection = close != std::string::npos && sameText(trim(t.substr(1, close - 1)), trim(section));
            continue;
        }
        if (!inSection)
            continue;
        size_t eq = t.find('=');
        if (eq != std::string::npos && sameText(trim(t.substr(0, eq)), trim(key)))
            return trim(t.substr(eq + 1));
    }
    return defaultValue;
}

} // namespace platform
