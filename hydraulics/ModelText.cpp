// A model file's text: its split into line views as it comes in, the reading of the small model
// files (project, plan) whole, and the numbers of its fields.
#include "hydraulics/ModelText.h"

#include "engineering/StringU.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hecras {

std::string where(int line, const std::string &file) {
    return " (line " + std::to_string(line + 1) + " of " + file + ")";
}

std::string shown(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

double number(std::string_view field, int line, const std::string &file, bool blankIsZero) {
    const std::string_view text = trimView(field);
    if (text.empty()) {
        if (blankIsZero)
            return 0.0;
        RaiseError("A number is missing" + where(line, file));
    }
    // No length or elevation of a river model comes near 1e12; a larger one would overflow
    // when converted between units.
    constexpr double limit = 1e12;
    Decimal d;
    if (plainDecimal(text, d)) {
        const double value = valueOf(d);
        if (std::fabs(value) <= limit)
            return value;
    }
    double value = 0;
    if (!TryStrToFloat(std::string(text), value))
        RaiseError("Can not assign a double from " + shown(text) + where(line, file));
    if (std::fabs(value) > limit)
        RaiseError("The number " + shown(text) + " is out of range" + where(line, file));
    return value;
}

int count(std::string_view field, int line, const std::string &file) {
    double value = number(field, line, file);
    if (value < 0 || value > 1e9 || value != std::floor(value))
        RaiseError("Can not assign an interger from " + shown(trimView(field)) + where(line, file));
    return static_cast<int>(value);
}

bool LineSplitter::feed(size_t available) {
    // Kept in registers while lines are added.
    const char *const begin = m_begin;
    Lines &lines = m_lines;
    size_t start = m_start, scanned = m_scanned;
    const bool compact = m_compact;
    size_t blanks = m_blanks;
    const size_t allowed = allowedLines(available);
    bool within = true;
    auto lineTo = [&](size_t end) {
        if (!within)
            return;
        const size_t stop = end > start && begin[end - 1] == '\r' ? end - 1 : end;
        if (compact) {
            // Nearly every line ends in a character that is no blank: only the others are
            // looked at in full.
            if (stop == start || isTrimChar(begin[stop - 1])) {
                size_t first = start;
                while (first < stop && isTrimChar(begin[first]))
                    ++first;
                if (first == stop) {
                    ++blanks;
                    start = end + 1;
                    return;
                }
            }
            if (lines.size() + blanks >= allowed) {
                within = false;
                return;
            }
            room(blanks + 1);
            if (blanks != 0) {
                lines.insert(lines.end(), blanks, std::string_view());
                blanks = 0;
            }
        }
        lines.emplace_back(begin + start, stop - start);
        start = end + 1;
    };
#if defined(SCOUR_HECRAS_SSE2)
    // The line ends of 64 bytes are found at once.
    const __m128i newline = _mm_set1_epi8('\n');
    auto ends16 = [&](size_t at) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(begin + at)), newline))));
    };
    for (; within && available - scanned >= 64; scanned += 64) {
        std::uint64_t found = ends16(scanned) | ends16(scanned + 16) << 16 | ends16(scanned + 32) << 32 |
                              ends16(scanned + 48) << 48;
        for (; found != 0; found &= found - 1)
            lineTo(scanned + static_cast<size_t>(std::countr_zero(found)));
    }
#endif
    for (; within && scanned < available; ++scanned)
        if (begin[scanned] == '\n')
            lineTo(scanned);
    m_start = start;
    m_scanned = scanned;
    m_blanks = blanks;
    return within;
}

// The rest, when the text holds Size bytes in all: its last line needs no line end (and
// blank lines at the end are dropped in a compact split).
bool LineSplitter::finish(size_t size) {
    if (!feed(size))
        return false;
    if (m_start < size) {
        const size_t stop = m_begin[size - 1] == '\r' ? size - 1 : size;
        if (!m_compact || !isBlank(std::string_view(m_begin + m_start, stop - m_start))) {
            if (m_compact) {
                if (m_lines.size() + m_blanks >= allowedLines(size))
                    return false;
                room(m_blanks + 1);
                m_lines.insert(m_lines.end(), m_blanks, std::string_view());
            }
            m_lines.emplace_back(m_begin + m_start, stop - m_start);
        }
        m_start = size;
    }
    m_blanks = 0;
    return true;
}

void tooManyLines(const std::string &path) {
    RaiseError("Could not open " + path +
               ": it is no HEC-RAS model file (more than 65,536 lines plus one for every 8 bytes; blank "
               "lines count unless they end the file)");
}

bool onlyCarriageReturnLineEnds(const char *text, size_t size) {
    return std::memchr(text, '\n', size) == nullptr && std::memchr(text, '\r', size) != nullptr;
}

void readModelText(const std::string &path, ModelText &out) {
    out.text = platform::readFileChecked(path, kMaxModelFileSize);
    if (onlyCarriageReturnLineEnds(out.text.data(), out.text.size()))
        std::replace(out.text.begin(), out.text.end(), '\r', '\n');
    out.lines.clear();
    if (!LineSplitter(out.text.data(), out.lines, LineSplit::Compact, out.text.size())
             .finish(out.text.size()))
        tooManyLines(path);
}

Lines splitLines(std::string_view text) {
    Lines lines;
    lines.reserve(text.size() / 40 + 16);
    LineSplitter splitter(text.data(), lines);
    splitter.finish(text.size());
    return lines;
}

} // namespace hecras
