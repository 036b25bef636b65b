// The benchmarks' dialog service, scratch folder and number texts.
#include "bench/BenchSupport.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace bench {

// Installs itself as the dialog service and keeps the one it replaced; the destructor puts that
// back, so instances must be destroyed in reverse order of creation.
SilentDialogs::SilentDialogs() : m_previous(platform::setDialogs(this)) {}

SilentDialogs::~SilentDialogs() {
    platform::setDialogs(m_previous);
}

// Counts the message and answers Ok without showing anything.
platform::MsgResult SilentDialogs::messageBox(const std::string &, const std::string &, platform::MsgIcon,
                                              platform::MsgButtons) {
    ++Messages;
    return platform::MsgResult::Ok;
}

// Counts the request and answers with the default text; AbutmentRun fails the benchmark when this
// count is not zero.
std::string SilentDialogs::inputBox(const std::string &, const std::string &,
                                    const std::string &defaultText) {
    ++Inputs;
    return defaultText;
}

namespace {

struct Scratch {
    std::string Path;
    Scratch() {
        namespace fs = std::filesystem;
        // The process id keeps concurrent runs apart; the folder and its contents are removed at
        // program exit, ignoring errors.
        const fs::path p = fs::temp_directory_path() / ("scour-bench-" + std::to_string(::getpid()));
        fs::create_directories(p);
        Path = p.string() + "/";
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

} // namespace

const std::string &scratchFolder() {
    static Scratch scratch;
    return scratch.Path;
}

std::string number(double Value, int Decimals) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::fixed, Decimals);
    std::string s(buf, res.ptr);
    // Trailing zeros are trimmed only after a decimal point: number(100.0, 1) gives "100.0", then
    // "100". Without the check, "100" from zero decimals would lose its zeros.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    // A small negative value such as -0.001 at 2 decimals rounds to "-0.00", which trims to "-0"
    // and is shown as "0".
    if (s == "-0")
        s = "0";
    return s;
}

std::string field(double Value, int Decimals, int Width) {
    std::string s = number(Value, Decimals);
    // Pads on the left to right-align; text longer than Width is kept whole. For example,
    // field(3.5, 2, 6) gives "   3.5".
    if (static_cast<int>(s.size()) < Width)
        s.insert(0, static_cast<std::size_t>(Width) - s.size(), ' ');
    return s;
}

} // namespace bench
