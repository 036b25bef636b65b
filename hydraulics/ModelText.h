// The text of a model file held once, with a view of each line. The text is split into lines as
// it comes in, a piece at a time while it is still in the processor's cache; a model's files are
// split compact, so that blank lines cost nothing until a line with text follows them and no file,
// whatever it holds, takes more memory for its line views than twice its size. Beside the split,
// the few routines that look at a line's characters without regard to what the line means (blanks,
// letter case, a key at its start, a fixed field and the number in it). Nothing here knows of
// sections or bridges.
#pragma once

#include "engineering/StringU.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define SCOUR_HECRAS_SSE2 1
#endif

namespace hecras {

// The largest model file (project, plan or geometry) the reader opens: real models reach a few
// hundred MB.
constexpr std::uintmax_t kMaxModelFileSize = std::uintmax_t(1) << 30;

// The lines of a file's text as views into it (the text must outlive them); a trailing CR on
// each line is dropped.
using Lines = std::vector<std::string_view>;
Lines splitLines(std::string_view text);

inline char upperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    return true;
}

inline std::string_view trimLeft(std::string_view s) {
    size_t b = 0;
#if defined(SCOUR_HECRAS_SSE2)
    // Lines of numbers open with up to 7 blanks: 16 columns looked at in one go.
    if (s.size() >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.data()));
        const __m128i blank = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))),
            _mm_cmpeq_epi8(x, _mm_set1_epi8('\r')));
        const unsigned filled = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFF;
        if (filled != 0)
            return s.substr(static_cast<size_t>(std::countr_zero(filled)));
        b = 16;
    }
#endif
    while (b < s.size() && isTrimChar(s[b]))
        ++b;
    return s.substr(b);
}

inline bool isBlank(std::string_view s) {
    return trimView(s).empty();
}

// Text (already left-trimmed) begins with Key (in upper case), compared without regard to letter
// case.
inline bool hasKey(std::string_view text, std::string_view key) {
    if (text.size() < key.size())
        return false;
    if (key.size() < 8)
        return sameTextIgnoringCase(text.substr(0, key.size()), key);
    // Eight characters at a time, the last eight of the key last (some then looked at twice):
    // lower-case letters made upper case by taking 0x20 off each byte from 'a' to 'z'. Text that
    // is not ASCII is compared character by character.
    constexpr std::uint64_t ones = 0x0101010101010101ULL, high = 0x8080808080808080ULL;
    for (size_t i = 0;; i += 8) {
        i = std::min(i, key.size() - 8);
        std::uint64_t t, k;
        std::memcpy(&t, text.data() + i, 8);
        std::memcpy(&k, key.data() + i, 8);
        if (t & high)
            return sameTextIgnoringCase(text.substr(0, key.size()), key);
        const std::uint64_t lower = (t + ones * (0x80 - 'a')) & ~(t + ones * (0x80 - 'z' - 1)) & high;
        if (t - (lower >> 2) != k)
            return false;
        if (i + 8 == key.size())
            return true;
    }
}

// The line begins (after leading blanks) with Key, compared without regard to letter case.
inline bool startsWithKey(std::string_view line, std::string_view key) {
    return hasKey(trimLeft(line), key);
}

// ---- Messages about a line ----

// " (line N of File)", for Line 0-based, as the messages about a model's lines end.
std::string where(int line, const std::string &file);
// Text of a file as a message quotes it: a control byte (a NUL, a lone CR, ...) is written as
// \xHH, so that it neither cuts the message short nor breaks its line.
std::string shown(std::string_view text);

// ---- Numbers ----
//
// Nearly every number of a geometry file is a plain decimal: an optional sign, digits and at
// most one point. Such a text of at most 15 digits is the whole number M of its digits divided by
// 10^f, f the digits after the point; M and 10^f are exact doubles, and one division of two
// exact doubles is rounded correctly, so M / 10^f is the very double a correctly rounded
// conversion of the text gives (TryStrToFloat). Any other text goes through TryStrToFloat.

inline constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr int kMaxPlainDigits = 15;

struct Decimal {
    bool negative = false;
    std::int64_t digits = 0; // M
    int decimals = 0;        // f
};

inline double valueOf(const Decimal &d) {
    // (A whole number needs no division: it is exact as it stands.)
    const double v =
        d.decimals == 0 ? static_cast<double>(d.digits) : static_cast<double>(d.digits) / kPow10[d.decimals];
    return d.negative ? -v : v;
}

// Text (trimmed, not empty) is a plain decimal of at most kMaxPlainDigits digits.
inline bool plainDecimal(std::string_view t, Decimal &d) {
    size_t i = 0;
    d = Decimal();
    if (t[0] == '+' || t[0] == '-') {
        d.negative = t[0] == '-';
        i = 1;
    }
    int digitCount = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++digitCount > kMaxPlainDigits)
                return false;
            d.digits = d.digits * 10 + (c - '0');
            if (point)
                ++d.decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digitCount > 0;
}

// A number field of line Line of File: blank reads as 0 when BlankIsZero, otherwise blank is a
// fault as well; a text that is no number, or one beyond 1e12, is refused naming the line.
double number(std::string_view field, int line, const std::string &file, bool blankIsZero = true);
// A count of values: a whole number from 0 up.
int count(std::string_view field, int line, const std::string &file);

// The fixed 8-character field that starts at column Col (0-based); absent when the line ends
// before that column.
inline bool fixedField(std::string_view line, size_t col, std::string_view &field) {
    if (col >= line.size())
        return false;
    field = line.substr(col, 8);
    return true;
}

// ---- Splitting the text into lines ----

// How a LineSplitter splits: every line as it stands, or compact (below).
enum class LineSplit { EveryLine, Compact };

// Splits the text of Begin into Lines as more of it becomes available. A model's lines are
// split Compact: a blank line (nothing but blanks, tabs and CRs, which every reader takes as an
// empty line) is kept as an empty view only once a line with text follows it, so blank lines at
// the end of the file cost nothing; and the lines are held to one for every 8 bytes of text (a
// model's lines are much longer), so that no file, whatever it holds, takes more memory for its
// line views than twice its size. Feed and finish return false once a file goes over that.
class LineSplitter {
  public:
    // Size: the bytes the text will hold (compact), which bound the table's growth.
    LineSplitter(const char *begin, Lines &lines, LineSplit split = LineSplit::EveryLine, size_t size = 0)
        : m_begin(begin), m_lines(lines), m_compact(split == LineSplit::Compact), m_most(allowedLines(size)) {
    }

    // Lines a compact split holds for Bytes of text. The 65,536 beyond one line in 8 bytes let a
    // small file of short lines pass (a project or plan file, or the first piece of a geometry
    // file, which is checked as it is read): no file of up to 65,536 lines is refused, at a cost
    // of at most 1 MB of line views.
    static size_t allowedLines(size_t bytes) { return bytes / 8 + 65536; }

    // The lines that end before Available (bytes of text present); a line not yet ended waits.
    bool feed(size_t available);
    // The rest, when the text holds Size bytes in all: its last line needs no line end (and
    // blank lines at the end are dropped in a compact split).
    bool finish(size_t size);

  private:
    const char *m_begin;
    // Room for Count more lines, the table grown by doubling but never past what the text
    // allows (compact), so that it holds no more than it may need.
    void room(size_t count) {
        const size_t needed = m_lines.size() + count;
        if (needed > m_lines.capacity())
            m_lines.reserve(std::max(needed, std::min(2 * m_lines.capacity(), m_most)));
    }

    Lines &m_lines;
    bool m_compact;
    size_t m_most;        // lines a compact split may hold at most
    size_t m_start = 0;   // where the next line begins
    size_t m_scanned = 0; // bytes looked at for line ends
    size_t m_blanks = 0;  // blank lines not yet added (compact)
};

// Raises what a model file that is no model is told by: more lines than any model of its size has
// (LineSplitter::allowedLines, counted as the file is read). Blank lines count once a line of
// text follows them; only those at the end of the file do not.
[[noreturn]] void tooManyLines(const std::string &path);

// True when Text has no line feed but carriage returns: its lines end at a carriage return alone
// (a file written on an old Macintosh), and they are read as line ends.
bool onlyCarriageReturnLineEnds(const char *text, size_t size);

// A project or plan file through the checked open, and its lines (compact); the text must
// outlive the lines.
struct ModelText {
    std::string text;
    Lines lines;
};
void readModelText(const std::string &path, ModelText &out);

} // namespace hecras
