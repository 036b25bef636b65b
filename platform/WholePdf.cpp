// Whether a PDF document in memory is whole.
#include "platform/WholePdf.h"

#include <cstdint>
#include <cstddef>

namespace platform {

namespace {

// Blanks are the PDF white-space characters used here: space, tab, line feed, carriage return and
// form feed; the null character does not count.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives s.size() when only blanks remain, so callers check the position against the size or an end
// before reading there.
std::size_t skipBlanks(std::string_view s, std::size_t pos) {
    while (pos < s.size() && isBlank(s[pos]))
        ++pos;
    return pos;
}

// The whole number at pos (at most 15 digits: no file comes near it), moving pos past it.
bool readNumber(std::string_view s, std::size_t &pos, std::uint64_t &value) {
    // At most 15 digits are taken, and a 16th leaves pos on a digit, so the result is false and
    // not a cut number; "123 0" at 0 gives 123 with pos 3, and "12a" also succeeds because only a
    // following digit fails it.
    const std::size_t start = pos;
    value = 0;
    while (pos < s.size() && isDigit(s[pos]) && pos - start < 15)
        value = value * 10 + static_cast<std::uint64_t>(s[pos++] - '0');
    return pos > start && (pos == s.size() || !isDigit(s[pos]));
}

// "<number> <generation> obj" at pos.
bool objectAt(std::string_view pdf, std::size_t pos, std::uint64_t number, std::uint64_t generation) {
    // The number and the generation must each be followed by at least one blank: "12 0 obj"
    // matches object 12 generation 0, while "12 0obj" fails at the 'o'; near the end, substr
    // clips, so a short "ob" compares unequal.
    std::uint64_t n = 0, g = 0;
    if (!readNumber(pdf, pos, n) || n != number || pos >= pdf.size() || !isBlank(pdf[pos]))
        return false;
    pos = skipBlanks(pdf, pos);
    if (!readNumber(pdf, pos, g) || g != generation || pos >= pdf.size() || !isBlank(pdf[pos]))
        return false;
    return pdf.substr(skipBlanks(pdf, pos), 3) == "obj";
}

// The cross-reference table at `table`, before `end`: whole when its subsections are whole and its
// trailer follows. Gives the trailer's dictionary (up to the "startxref" after it) and where that
// "startxref" stands.
bool wholeTable(std::string_view pdf, std::uint64_t table, std::size_t end, std::string_view &trailer,
                std::size_t &startxref) {
    // The table must start at least five bytes in, which makes pdf[table - 1] readable, at the
    // start of a line and before `end`.
    if (table < 5 || table >= end || !isLineEnd(pdf[table - 1]) || pdf.substr(table, 4) != "xref")
        return false;
    std::size_t pos = table + 4;
    // "xref" must end its line; skipBlanks then moves to the first subsection header "first
    // count".
    if (pos >= end || !isLineEnd(pdf[pos]))
        return false;
    pos = skipBlanks(pdf, pos);
    int subsections = 0;
    while (pdf.substr(pos, 7) != "trailer") {
        std::uint64_t first = 0, count = 0;
        if (!readNumber(pdf, pos, first) || pos >= end || pdf[pos] != ' ')
            return false;
        while (pos < end && pdf[pos] == ' ')
            ++pos;
        if (!readNumber(pdf, pos, count))
            return false;
        while (pos < end && pdf[pos] == ' ')
            ++pos;
        if (pos >= end || !isLineEnd(pdf[pos]))
            return false;
        pos = skipBlanks(pdf, pos);
        // The entries must fit before `end`: with 100 bytes left, at most 5 entries of 20 bytes
        // are allowed, which keeps every 20-byte entry inside the data.
        if (pos > end || count > (end - pos) / 20)
            return false;
        for (std::uint64_t k = 0; k < count; ++k, pos += 20) {
            const std::string_view entry = pdf.substr(pos, 20);
            // An entry reads "0000000017 00000 n\r\n": exactly 10 offset digits, a space, 5
            // generation digits from 11, a space at 16, the type at 17 and a two-byte line end at
            // 18.
            std::size_t at = 0, genAt = 11;
            std::uint64_t offset = 0, generation = 0;
            if (!readNumber(entry, at, offset) || at != 10 || entry[10] != ' ' ||
                !readNumber(entry, genAt, generation) || genAt != 16 || entry[16] != ' ')
                return false;
            const std::string_view lineEnd = entry.substr(18, 2);
            if (lineEnd != " \n" && lineEnd != " \r" && lineEnd != "\r\n")
                return false;
            // An entry in use must point before this table at "first+k generation obj"; a free
            // entry is checked only for its form.
            if (entry[17] == 'n') {
                if (offset >= table || !objectAt(pdf, static_cast<std::size_t>(offset), first + k, generation))
                    return false;
            } else if (entry[17] != 'f') {
                return false;
            }
        }
        ++subsections;
        // Something must remain before `end` after each subsection: the next header or "trailer".
        if (pos >= end)
            return false;
    }
    // At least one subsection is needed, and the trailer dictionary must open with "<<".
    pos = skipBlanks(pdf, pos + 7);
    if (subsections == 0 || pdf.substr(pos, 2) != "<<")
        return false;
    // The trailer runs up to the next "startxref", which must not lie past `end`, and it must hold
    // a closing ">>".
    startxref = pdf.find("startxref", pos);
    if (startxref == std::string_view::npos || startxref > end)
        return false;
    trailer = pdf.substr(pos, startxref - pos);
    return trailer.find(">>") != std::string_view::npos;
}

} // namespace

bool isWholePdf(std::string_view pdf) {
    if (pdf.substr(0, 5) != "%PDF-")
        return false;
    std::size_t end = pdf.size();
    // Blanks after "%%EOF" are ignored, and "%%EOF" must start its line.
    while (end > 0 && isBlank(pdf[end - 1]))
        --end;
    const std::string_view eof = "%%EOF";
    if (end < eof.size() || pdf.substr(end - eof.size(), eof.size()) != eof)
        return false;
    const std::size_t eofAt = end - eof.size();
    if (eofAt == 0 || !isLineEnd(pdf[eofAt - 1]))
        return false;
    // In "...startxref\n1234\n%%EOF", the last "startxref" is followed by a line end, the number
    // 1234 (the newest table) and then only blanks up to "%%EOF".
    const std::size_t last = pdf.rfind("startxref", eofAt);
    if (last == std::string_view::npos)
        return false;
    std::size_t pos = last + 9;
    if (pos >= eofAt || !isLineEnd(pdf[pos]))
        return false;
    pos = skipBlanks(pdf, pos);
    std::uint64_t table = 0;
    if (!readNumber(pdf, pos, table) || skipBlanks(pdf, pos) != eofAt)
        return false;

    // The newest table's trailer comes just before the last "startxref" and names the root; each
    // earlier table it names lies before it.
    std::string_view trailer;
    std::size_t startxref = 0;
    // The newest table is checked with `last` as its end, and its trailer must reach exactly that
    // "startxref", so an older table's trailer cannot stand in for it.
    if (!wholeTable(pdf, table, last, trailer, startxref) || startxref != last ||
        trailer.find("/Root") == std::string_view::npos)
        return false;
    // Each /Prev must be below the table just checked, so the chain moves toward the start and
    // ends; with tables at 5000 and 900, /Prev 900 is taken, and /Prev 5000 or more fails. Each
    // older table is checked with the newer table's offset as its end.
    for (;;) {
        const std::size_t prevAt = trailer.find("/Prev");
        if (prevAt == std::string_view::npos)
            return true;
        std::size_t at = skipBlanks(trailer, prevAt + 5);
        std::uint64_t previous = 0;
        if (!readNumber(trailer, at, previous) || previous >= table)
            return false;
        const std::size_t newer = static_cast<std::size_t>(table);
        table = previous;
        if (!wholeTable(pdf, table, newer, trailer, startxref))
            return false;
    }
}

} // namespace platform
