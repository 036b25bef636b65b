// Reads HEC-RAS project, plan and geometry files. HEC-RAS writes its numbers in fixed columns of
// 8 characters, and wide values touch with no blank between them, so every line of numbers is
// read by its fixed fields, never split on blanks; key lines ("Bank Sta=", the deck values) are
// split on commas, an empty field reading as 0 without moving the fields after it.
#include "hydraulics/HecRasU.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iterator>

#include <sys/stat.h>

namespace hecras {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        c = upperChar(c);
    return out;
}

// The position of the first C in Text from From on (npos when there is none): key lines are short,
// and a plain loop finds it sooner than a library search is set up.
size_t findChar(std::string_view text, char c, size_t from = 0) {
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] == c)
            return i;
    return std::string_view::npos;
}

// The text after the line's first '=' (empty when there is none).
std::string_view afterEquals(std::string_view line) {
    size_t eq = findChar(line, '=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

// The comma-separated fields of Text, each trimmed; at least one.
std::vector<std::string_view> commaFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t comma = findChar(text, ',', start);
        fields.push_back(trimView(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

// The first of them.
std::string_view firstCommaField(std::string_view text) {
    return trimView(text.substr(0, findChar(text, ',')));
}

std::string stationText(double station) {
    return FloatToTextTrim(12, 4, station);
}

enum class FieldKind { Blank, Plain, Other };

// What a field of at most 8 columns holds, looked at character by character.
FieldKind fieldKind(std::string_view field, Decimal &d) {
    const std::string_view text = trimView(field);
    if (text.empty())
        return FieldKind::Blank;
    return plainDecimal(text, d) ? FieldKind::Plain : FieldKind::Other;
}

// ---- Point pairs, 16 columns at a time ----
//
// A station/elevation pair takes 16 columns: the station in columns 0-7, the elevation in 8-15.
// Nearly every pair of a file is two right-aligned plain decimals, and that is checked for the
// pair at once from one bit per column for each kind of character; anything else is looked at
// again field by field.

struct PairColumns {
    unsigned digits = 0, blanks = 0, points = 0, minus = 0; // bit i for column i
    std::uint64_t elevationDigits = 0; // digit values of columns 8-15 (column 8 lowest), 0 elsewhere
};

#if defined(SCOUR_HECRAS_SSE2)
PairColumns pairColumns(const char *p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i value = _mm_sub_epi8(x, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, _mm_set1_epi8(9)), value);
    PairColumns c;
    c.digits = static_cast<unsigned>(_mm_movemask_epi8(digit));
    c.blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(' '))));
    c.points = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('.'))));
    c.minus = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('-'))));
    const __m128i digitValues = _mm_and_si128(value, digit);
    c.elevationDigits =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digitValues, digitValues)));
    return c;
}
#else
PairColumns pairColumns(const char *p) {
    PairColumns c;
    for (unsigned i = 0; i < 16; ++i) {
        const char ch = p[i];
        if (ch >= '0' && ch <= '9') {
            c.digits |= 1u << i;
            if (i >= 8)
                c.elevationDigits |= static_cast<std::uint64_t>(ch - '0') << (8 * (i - 8));
        } else if (ch == ' ') {
            c.blanks |= 1u << i;
        } else if (ch == '.') {
            c.points |= 1u << i;
        } else if (ch == '-') {
            c.minus |= 1u << i;
        }
    }
    return c;
}
#endif

// What a pair of a section's point lines holds.
enum class PairKind {
    Absent,      // the station is blank: no point
    NoElevation, // a station and a blank elevation
    Plain,       // a station and an elevation, both plain decimals
    Other,       // anything else
};

struct Pair {
    PairKind kind = PairKind::Other;
    std::int64_t key = 0;     // Plain: the elevation's order key (orderKey)
    bool numberFirst = false; // the pair's first filled column is a digit, a '-' or a point
};

// The elevations of a section are compared by a whole number that orders them as their values
// do, exactly. For a value of integer part A and of K, its ten-millionths (exact in a field of 8
// columns, which holds at most 7 decimals), the key A * 9e7 + K grows strictly with the value.
// It is what a field written in 8 columns gives without moving its digits: the digits read as
// one whole number N with the point's column as a 0 digit, times 10^p for a point in column p
// (p = 8 without a point): N * 10^p = A * 10^8 + B * 10^p, B the f = 7 - p digits after the
// point, and K = A * 10^7 + B * 10^p.
constexpr std::int64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

std::int64_t orderKey(const Decimal &d) {
    const std::int64_t whole = d.digits / kPow10Int[d.decimals];
    const std::int64_t key = d.digits * kPow10Int[7 - d.decimals] + whole * 90000000;
    return d.negative ? -key : key;
}

// The order key of the eight digit columns Digits (every column not a digit 0) of a field with
// its point in column Point (8 without one).
std::int64_t columnsKey(std::uint64_t digits, unsigned point, bool negative) {
    std::uint64_t v = digits;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    const std::int64_t key = static_cast<std::int64_t>(v & 0xFFFFFFFFULL) * kPow10Int[point];
    return negative ? -key : key;
}

// The pair from its columns: each field blanks, then an optional '-', then digits with at most
// one point, reaching the field's last column.
Pair pairFromColumns(const PairColumns &c) {
    Pair pair;
    if ((c.digits | c.blanks | c.points | c.minus) != 0xFFFF)
        return pair;
    const unsigned filled = ~c.blanks & 0xFFFF;
    // A blank or a '-' after a filled column of the same field.
    if (((filled << 1) & (c.blanks | c.minus) & 0xFEFE) != 0)
        return pair;
    const unsigned stationPoints = c.points & 0xFF, elevationPoints = c.points >> 8;
    if ((stationPoints & (stationPoints - 1)) != 0 || (elevationPoints & (elevationPoints - 1)) != 0)
        return pair;
    pair.numberFirst = filled != 0;
    if ((filled & 0xFF) == 0) {
        pair.kind = PairKind::Absent;
        return pair;
    }
    if ((c.digits & 0xFF) == 0)
        return pair;
    if ((filled >> 8) == 0) {
        pair.kind = PairKind::NoElevation;
        return pair;
    }
    if ((c.digits >> 8) == 0)
        return pair;
    pair.kind = PairKind::Plain;
    pair.key =
        columnsKey(c.elevationDigits, static_cast<unsigned>(std::countr_zero(elevationPoints | 0x100u)),
                   (c.minus >> 8) != 0);
    return pair;
}

#if defined(SCOUR_HECRAS_SSE2)
// The Count pairs of a line (up to five) at once, when each of their fields is a plain decimal
// that ends in a digit in its last column (the usual line): Keys gets the elevations' order keys.
// False otherwise; the pairs are then looked at one by one.
bool plainLine(const char *p, int count, std::int64_t keys[5]) {
    const __m128i allOnes = _mm_set1_epi8(-1);
    // Columns that have a left neighbour in the same field, and the last column of each field.
    const __m128i notFirst = _mm_set_epi8(-1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, 0);
    const __m128i last = _mm_set_epi8(-1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0);
    __m128i bad = _mm_setzero_si128();
    std::uint64_t digits[5];
    unsigned points[5], minus[5], twoPoints = 0;
    for (int k = 0; k < count; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        const __m128i value = _mm_sub_epi8(x, _mm_set1_epi8('0'));
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, _mm_set1_epi8(9)), value);
        const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
        const __m128i point = _mm_cmpeq_epi8(x, _mm_set1_epi8('.'));
        const __m128i minusColumn = _mm_cmpeq_epi8(x, _mm_set1_epi8('-'));
        const __m128i known = _mm_or_si128(_mm_or_si128(digit, blank), _mm_or_si128(point, minusColumn));
        // Anything else; a blank or a '-' after a filled column of the same field; a last column
        // that is no digit.
        const __m128i afterFilled = _mm_and_si128(_mm_slli_si128(_mm_xor_si128(blank, allOnes), 1), notFirst);
        bad = _mm_or_si128(bad, _mm_xor_si128(known, allOnes));
        bad = _mm_or_si128(bad, _mm_and_si128(afterFilled, _mm_or_si128(blank, minusColumn)));
        bad = _mm_or_si128(bad, _mm_andnot_si128(digit, last));
        const __m128i digitValues = _mm_and_si128(value, digit);
        digits[k] =
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digitValues, digitValues)));
        const unsigned pointColumns = static_cast<unsigned>(_mm_movemask_epi8(point));
        const unsigned stationPoints = pointColumns & 0xFF;
        points[k] = pointColumns >> 8;
        twoPoints |= (stationPoints & (stationPoints - 1)) | (points[k] & (points[k] - 1));
        minus[k] = static_cast<unsigned>(_mm_movemask_epi8(minusColumn)) >> 8;
    }
    if (_mm_movemask_epi8(bad) != 0 || twoPoints != 0)
        return false;
    for (int k = 0; k < count; ++k)
        keys[k] =
            columnsKey(digits[k], static_cast<unsigned>(std::countr_zero(points[k] | 0x100u)), minus[k] != 0);
    return true;
}
#endif

// The pair at column Col of a point line (Col inside the line).
Pair pointPair(std::string_view line, size_t col) {
    if (col + 16 <= line.size()) {
        const Pair pair = pairFromColumns(pairColumns(line.data() + col));
        if (pair.kind != PairKind::Other)
            return pair;
    }
    Pair pair;
    Decimal station, elevation;
    switch (fieldKind(line.substr(col, 8), station)) {
    case FieldKind::Blank:
        pair.kind = PairKind::Absent;
        return pair;
    case FieldKind::Other:
        return pair;
    case FieldKind::Plain:
        break;
    }
    if (col + 8 >= line.size()) {
        pair.kind = PairKind::NoElevation;
        return pair;
    }
    switch (fieldKind(line.substr(col + 8, 8), elevation)) {
    case FieldKind::Blank:
        pair.kind = PairKind::NoElevation;
        return pair;
    case FieldKind::Other:
        return pair;
    case FieldKind::Plain:
        break;
    }
    if (elevation.decimals > 7) // not in 8 columns; kept for safety
        return pair;
    pair.kind = PairKind::Plain;
    pair.key = orderKey(elevation);
    return pair;
}

std::string capitalised(std::string text) {
    if (!text.empty())
        text[0] = upperChar(text[0]);
    return text;
}

std::string recordName(const Record &record) {
    return (record.kind == RecordKind::Bridge ? "the bridge/culvert at river station "
                                              : "the section at river station ") +
           stationText(record.station);
}

// An n entry of a section: from its station on, the section has roughness n. Precision: half the
// last digit its station's field holds.
struct NEntry {
    double station;
    double n;
    double precision;
};

// Half the last digit of Value written in a field of 8 columns, as HEC-RAS writes the stations of
// the n entries: as many decimals as its whole part, its sign and the point leave room for.
double halfLastDigitOfField(double value) {
    int whole = 1;
    for (double a = std::fabs(value); a >= 10 && whole < 8; a /= 10)
        ++whole;
    const int decimals = std::max(0, 8 - whole - (value < 0 ? 1 : 0) - 1);
    return 0.5 / kPow10[decimals];
}

// The n in force at Station: that of the last entry that starts at or before it (within the
// precision of the entry's station), else the first.
double nInForceAt(const std::vector<NEntry> &entries, double station) {
    double value = entries.front().n;
    for (const NEntry &entry : entries)
        if (entry.station <= station + entry.precision)
            value = entry.n;
    return value;
}

// The n values in force from From to To, each with the length it covers there.
std::vector<NLength> nOver(const std::vector<NEntry> &entries, double from, double to) {
    std::vector<NLength> out;
    auto add = [&out](double n, double length) {
        if (!(length > 0))
            return;
        for (NLength &v : out)
            if (v.n == n) {
                v.length += length;
                return;
            }
        out.push_back({n, length});
    };
    double n = nInForceAt(entries, from), at = from;
    for (const NEntry &entry : entries) {
        if (!(entry.station > from + entry.precision && entry.station < to - entry.precision))
            continue;
        if (entry.station > at) {
            add(n, entry.station - at);
            at = entry.station;
        }
        n = entry.n; // of several at one station, the last
    }
    add(n, to - at);
    return out;
}

// The first line in (from, record.end) that begins with Key, outside descriptions; -1 if none.
int findKey(const Lines &lines, const Record &record, int from, std::string_view key) {
    for (int i = std::max(from, record.header + 1); i < record.end; ++i)
        if (startsWithKey(lines[static_cast<size_t>(i)], key))
            return i;
    return -1;
}

// The number of points a cross section's "#Sta/Elev=" line announces; raises when their lines
// run past the record.
int pointCount(const Lines &lines, const Record &record, const std::string &file) {
    const int head = record.data;
    const int total = count(firstCommaField(afterEquals(lines[static_cast<size_t>(head)])), head, file);
    if (head + (total + 4) / 5 >= record.end)
        RaiseError("The points of " + recordName(record) + " end before the " + std::to_string(total) +
                   " its \"#Sta/Elev\" line announces" + where(head, file));
    return total;
}

// The station/elevation pairs of a cross section: up to five pairs a line, each value in a
// field of 8 columns. A pair whose station field is blank or beyond the line's end is absent;
// a pair without an elevation takes the elevation of the pair before it.
std::vector<StationElevation> readPoints(const Lines &lines, const Record &record, const std::string &file) {
    const int head = record.data;
    const int total = pointCount(lines, record, file);
    const int lineCount = (total + 4) / 5;
    std::vector<StationElevation> points;
    points.reserve(static_cast<size_t>(total));
    for (int j = 0; j < lineCount; ++j) {
        const int lineNo = head + 1 + j;
        const std::string_view line = lines[static_cast<size_t>(lineNo)];
        for (int k = 0; k < 5 && j * 5 + k < total; ++k) {
            std::string_view stationField, elevationField;
            if (!fixedField(line, static_cast<size_t>(16 * k), stationField) || isBlank(stationField))
                continue;
            double station = number(stationField, lineNo, file);
            double elevation;
            if (fixedField(line, static_cast<size_t>(16 * k + 8), elevationField) && !isBlank(elevationField))
                elevation = number(elevationField, lineNo, file);
            else if (points.empty())
                RaiseError("The first point of " + recordName(record) + " has no elevation" +
                           where(lineNo, file));
            else
                elevation = points.back().elevation;
            points.push_back({station, elevation});
        }
    }
    return points;
}

// A line that can be nothing but numbers: blank, or beginning (after blanks) with a digit, a sign
// or a point. No key, record or description line begins so.
bool isNumberLine(std::string_view line) {
    const std::string_view text = trimLeft(line);
    if (text.empty())
        return true;
    const char c = text[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The lowest elevation of the Total points on the lines after line Head (0 when there are none),
// read from the same fields as readPoints, without converting every elevation: while every field
// is a plain decimal the elevations are compared by their order keys, exactly, and only the
// lowest is converted. A correctly rounded conversion never reverses an order, so that is the
// lowest of the converted elevations;
// among equal ones the first is kept, as readPoints' order would. A blank elevation repeats one
// already compared. False when a field is no plain decimal, the first point has no elevation, or
// (OnlyNumberLines) a line is not a number line: the caller then reads the points in full.
bool scanLowest(const Lines &lines, int head, int total, bool onlyNumberLines, const std::string &file,
                double &lowest) {
    const int lineCount = (total + 4) / 5;
    std::int64_t best = 0;
    size_t bestColumn = 0;
    int bestLine = -1;
    for (int j = 0; j < lineCount; ++j) {
        const int lineNo = head + 1 + j;
        const std::string_view line = lines[static_cast<size_t>(lineNo)];
        const int pairs = std::min(5, total - j * 5);
#if defined(SCOUR_HECRAS_SSE2)
        std::int64_t keys[5] = {};
        if (line.size() >= static_cast<size_t>(16 * pairs) && plainLine(line.data(), pairs, keys)) {
            int lowestPair = 0; // the line's lowest, the first of equal ones
            for (int k = 1; k < pairs; ++k)
                lowestPair = keys[k] < keys[lowestPair] ? k : lowestPair;
            if (bestLine < 0 || keys[lowestPair] < best) {
                best = keys[lowestPair];
                bestColumn = static_cast<size_t>(16 * lowestPair + 8);
                bestLine = lineNo;
            }
            continue;
        }
#endif
        for (int k = 0; k < pairs; ++k) {
            const size_t col = static_cast<size_t>(16 * k);
            if (col >= line.size())
                break;
            const Pair pair = pointPair(line, col);
            // (An empty line, the only one without a first pair, is a number line.)
            if (k == 0 && onlyNumberLines && !pair.numberFirst && !isNumberLine(line))
                return false;
            switch (pair.kind) {
            case PairKind::Absent:
                continue;
            case PairKind::Other:
                return false;
            case PairKind::NoElevation:
                if (bestLine < 0)
                    return false;
                continue;
            case PairKind::Plain:
                break;
            }
            if (bestLine < 0 || pair.key < best) {
                best = pair.key;
                bestColumn = col + 8;
                bestLine = lineNo;
            }
        }
    }
    lowest = bestLine < 0
                 ? 0.0
                 : number(lines[static_cast<size_t>(bestLine)].substr(bestColumn, 8), bestLine, file);
    return true;
}

// The lowest elevation of a cross-section record's points (0 when it has none); raises what
// reading its points raises.
double lowestElevation(const Lines &lines, const Record &record, const std::string &file) {
    double lowest = 0;
    if (scanLowest(lines, record.data, pointCount(lines, record, file), false, file, lowest))
        return lowest;
    const std::vector<StationElevation> points = readPoints(lines, record, file);
    lowest = 1e20;
    for (const StationElevation &p : points)
        lowest = std::min(lowest, p.elevation);
    return points.empty() ? 0.0 : lowest;
}

// The count of a "#Sta/Elev=" line when it is a plain whole number that count() reads without a
// fault.
bool plainCount(std::string_view field, int &total) {
    const std::string_view text = trimView(field);
    if (text.empty()) {
        total = 0;
        return true;
    }
    Decimal d;
    if (!plainDecimal(text, d))
        return false;
    if (d.decimals == 0 && !d.negative && d.digits <= 1000000000) { // a whole number, as it stands
        total = static_cast<int>(d.digits);
        return true;
    }
    const double value = valueOf(d);
    if (value < 0 || value > 1e9 || value != std::floor(value))
        return false;
    total = static_cast<int>(value);
    return true;
}

void parseHeader(std::string_view line, int lineNo, const std::string &file, Record &record) {
    // Type, river station, left overbank length, channel length: the fields after these are not
    // read.
    const std::string_view values = afterEquals(line);
    std::string_view fields[4];
    int fieldCount = 0;
    for (size_t start = 0; fieldCount < 4;) {
        const size_t comma = findChar(values, ',', start);
        fields[fieldCount++] = trimView(
            values.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    Decimal d;
    if (!fields[0].empty() && fields[0].size() <= 9 && plainDecimal(fields[0], d) && !d.negative &&
        fields[0][0] != '+' && d.decimals == 0 && fields[0].find('.') == std::string_view::npos) {
        record.type = static_cast<int>(d.digits);
    } else {
        int type = 0;
        if (TryStrToInt(std::string(fields[0]), type))
            record.type = type;
    }
    // A plain station reads as TryStrToFloat reads it; one marked with '*' (interpolated) or
    // written otherwise goes through TryStrToFloat.
    const std::string_view stationField = fieldCount > 1 ? fields[1] : std::string_view();
    if (!stationField.empty() && plainDecimal(stationField, d)) {
        record.station = valueOf(d);
    } else {
        std::string station(stationField);
        station.erase(std::remove(station.begin(), station.end(), '*'), station.end());
        if (!TryStrToFloat(station, record.station))
            RaiseError("Can not read the river station \"" + shown(trimView(station)) + "\"" +
                       where(lineNo, file));
    }
    record.reachLength = fieldCount > 3 ? number(fields[3], lineNo, file) : 0.0;
}

Place parsePlace(std::string_view line) {
    const std::vector<std::string_view> fields = commaFields(afterEquals(line));
    Place place;
    place.river = fields[0];
    if (fields.size() > 1)
        place.reach = fields[1];
    return place;
}

} // namespace

namespace {

// ---- Splitting and indexing as the text comes in ----
//
// The geometry file is read in pieces into its one buffer, and each piece is split into lines and
// indexed while it is still in the processor's cache: a model of 10 MB is then brought from
// memory once, not three times.

// The first characters (upper case) of the lines the index looks for: descriptions, data lines
// and the lines that end a record. Most lines begin otherwise and are passed over at once.
bool mayBeginKey(char first) {
    switch (first) {
    case 'B':
    case '#':
    case 'T':
    case 'R':
    case 'S':
    case 'C':
    case 'J':
        return true;
    default:
        return false;
    }
}

// Indexes a geometry file's lines in order as they become available. One pass, each line told
// by its first character: records begin at "Type RM Length" and end at the next record, reach,
// storage area, connection or junction line; a record's first "#Sta/Elev=" or "Bridge Culvert"
// line is its data line. Lines inside "BEGIN DESCRIPTION:" ... "END DESCRIPTION:" hold free
// text, never keys.
class GeometryIndexer {
  public:
    GeometryIndexer(const Lines &lines, const std::string &file) : m_lines(lines), m_file(file) {}

    // Looks at the lines before Available (all of them complete).
    void advance(size_t available);
    // Once every line is there: record ends, kinds and lowest elevations.
    GeometryIndex finish();

  private:
    const Lines &m_lines;
    const std::string &m_file;
    GeometryIndex m_index;
    std::vector<char> m_lowestRead; // per record: its lowest elevation is known
    Place m_place;
    bool m_open = false, m_inDescription = false;
    size_t m_next = 0; // the next line to look at
};

void GeometryIndexer::advance(size_t available) {
    const int lineCount = static_cast<int>(available);
    int i = static_cast<int>(m_next);
    for (; i < lineCount; ++i) {
        const std::string_view line = m_lines[static_cast<size_t>(i)];
        const std::string_view text = !line.empty() && !isTrimChar(line[0]) ? line : trimLeft(line);
        if (text.empty())
            continue;
        const char first = upperChar(text[0]);
        if (m_inDescription) {
            if (first == 'E' && hasKey(text, "END DESCRIPTION:"))
                m_inDescription = false;
            continue;
        }
        if (!mayBeginKey(first))
            continue;
        bool boundary = false;
        switch (first) {
        case 'B':
            if (hasKey(text, "BEGIN DESCRIPTION:")) {
                m_inDescription = true;
            } else if (m_open && m_index.records.back().data < 0 && hasKey(text, "BRIDGE CULVERT")) {
                Record &record = m_index.records.back();
                record.data = i;
                if (record.type == 0 || (record.type >= 2 && record.type <= 4))
                    record.kind = RecordKind::Bridge;
            }
            break;
        case '#':
            if (m_open && m_index.records.back().data < 0 && hasKey(text, "#STA/ELEV=")) {
                Record &record = m_index.records.back();
                record.data = i;
                if (record.type == 0 || record.type == 1) {
                    record.kind = RecordKind::CrossSection;
                    // Its point lines are looked at here, while they are at hand, and passed
                    // over: being number lines, none of them is a key this pass looks for, and
                    // they all lie inside the record. Anything odd is left to finish().
                    int total = 0;
                    double lowest = 0;
                    if (plainCount(firstCommaField(afterEquals(text)), total) &&
                        i + (total + 4) / 5 < lineCount &&
                        scanLowest(m_lines, i, total, true, m_file, lowest)) {
                        record.minElevation = lowest;
                        m_lowestRead.back() = 1;
                        i += (total + 4) / 5;
                    }
                }
            }
            break;
        case 'T':
            boundary = hasKey(text, "TYPE RM LENGTH");
            break;
        case 'R':
            boundary = hasKey(text, "RIVER REACH=");
            break;
        case 'S':
            boundary = hasKey(text, "STORAGE AREA=");
            break;
        case 'C':
            boundary = hasKey(text, "CONNECTION=");
            break;
        case 'J':
            boundary = hasKey(text, "JUNCT NAME=");
            break;
        default:
            break;
        }
        if (!boundary)
            continue;
        if (m_open)
            m_index.records.back().end = i;
        m_open = false;
        if (first == 'R') {
            m_place = parsePlace(text);
        } else if (first == 'T') {
            Record record;
            record.header = i;
            record.place = m_place;
            parseHeader(text, i, m_file, record);
            m_index.records.push_back(std::move(record));
            m_lowestRead.push_back(0);
            m_open = true;
        }
    }
    m_next = static_cast<size_t>(i);
}

GeometryIndex GeometryIndexer::finish() {
    if (m_open)
        m_index.records.back().end = static_cast<int>(m_lines.size());
    std::vector<const Place *> places;
    for (size_t r = 0; r < m_index.records.size(); ++r) {
        Record &record = m_index.records[r];
        if (record.kind == RecordKind::CrossSection) {
            m_index.sections.push_back(static_cast<int>(r));
            try {
                if (!m_lowestRead[r])
                    record.minElevation = lowestElevation(m_lines, record, m_file);
            } catch (const std::exception &e) {
                // Listed all the same; reading it reports the fault.
                record.fault = e.what();
            }
        } else if (record.kind == RecordKind::Bridge) {
            m_index.bridges.push_back(static_cast<int>(r));
        } else {
            continue;
        }
        if (std::none_of(places.begin(), places.end(), [&](const Place *p) { return *p == record.place; }))
            places.push_back(&record.place);
    }
    m_index.severalReaches = places.size() > 1;
    return std::move(m_index);
}

// Reads the geometry file at Path through the checked open into Buffer (Size bytes), its lines
// into Lines (compact) and their index into Index, a piece at a time. Raises what the open, the
// read and indexing raise.
void readGeometry(const std::string &path, std::unique_ptr<char[]> &buffer, size_t &size, Lines &lines,
                  GeometryIndex &index) {
    platform::CheckedFile file(path, kMaxModelFileSize);
    // One more byte than the file holds, so that its end is met before the buffer is full.
    size_t capacity = static_cast<size_t>(file.size()) + 1;
    buffer.reset(new char[capacity]);
    size = 0;
    lines.clear();
    lines.reserve(std::min(capacity / 40 + 16, LineSplitter::allowedLines(capacity)));
    LineSplitter splitter(buffer.get(), lines, LineSplit::Compact, capacity);
    GeometryIndexer indexer(lines, path);
    std::exception_ptr fault; // the first fault of the index, raised once the file is read
    constexpr size_t piece = size_t(1) << 18;
    bool grew = false;
    while (true) {
        const size_t wanted = std::min(piece, capacity - size);
        size_t got = 0;
        // (A read may give less than asked before the end.)
        for (size_t n = 1; got < wanted && n > 0; got += n)
            n = file.read(buffer.get() + size + got, wanted - got);
        size += got;
        if (got < wanted)
            break;
        if (size == capacity) {
            grew = true;
            break;
        }
        if (!splitter.feed(size))
            tooManyLines(path);
        if (!fault) {
            try {
                indexer.advance(lines.size());
            } catch (...) {
                fault = std::current_exception();
            }
        }
    }
    // A file that grew since its size was taken is read to its end (within the limit of the
    // checked open) and then split and indexed as a whole.
    while (grew) {
        if (size == capacity) {
            std::unique_ptr<char[]> larger(new char[2 * capacity]);
            std::memcpy(larger.get(), buffer.get(), size);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const size_t got = file.read(buffer.get() + size, capacity - size);
        size += got;
        if (got == 0)
            break;
    }
    // A file whose lines end at a carriage return alone (written on an old Macintosh) came in as
    // one line: its line ends are made line feeds and it is split and indexed again.
    const bool carriageReturns = !grew && lines.size() <= 1 && onlyCarriageReturnLineEnds(buffer.get(), size);
    if (carriageReturns)
        std::replace(buffer.get(), buffer.get() + size, '\r', '\n');
    if (grew || carriageReturns) {
        lines.clear();
        if (!LineSplitter(buffer.get(), lines, LineSplit::Compact, size).finish(size))
            tooManyLines(path);
        index = indexGeometry(lines, path);
        return;
    }
    if (fault)
        std::rethrow_exception(fault);
    if (!splitter.finish(size))
        tooManyLines(path);
    indexer.advance(lines.size());
    index = indexer.finish();
}

// The file exists as a name in its folder, whatever it is (a link that leads nowhere, a folder
// or a pipe included): opening it then says why it cannot be read.
bool nameExists(const std::string &path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

} // namespace

namespace {
// The identifier after a key line's '=': its text up to the line's end or the first control
// byte (a file whose lines end in a lone CR is one long line), trimmed and upper-cased.
std::string identifierOf(std::string_view line) {
    std::string_view text = afterEquals(line);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            text = text.substr(0, i);
            break;
        }
    }
    return upper(trimView(text));
}
} // namespace

ProjectInfo readProjectInfo(const Lines &lines) {
    ProjectInfo info;
    bool planSeen = false, geometrySeen = false;
    for (const std::string_view line : lines) {
        if (!planSeen && startsWithKey(line, "CURRENT PLAN=")) {
            planSeen = true;
            info.planId = identifierOf(line);
        } else if (!geometrySeen && startsWithKey(line, "CURRENT GEOM=")) {
            geometrySeen = true;
            info.geometryId = identifierOf(line);
        } else if (sameTextIgnoringCase(trimView(line), "SI UNITS")) {
            info.units = kMetricUnits;
        }
    }
    return info;
}

std::string readPlanGeometryId(const Lines &lines) {
    for (const std::string_view line : lines)
        if (startsWithKey(line, "GEOM FILE="))
            return identifierOf(line);
    return {};
}

std::string siblingFileName(const std::string &ProjectFile, const std::string &Id) {
    size_t slash = ProjectFile.find_last_of("/\\");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = ProjectFile.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return ProjectFile + "." + Id;
    return ProjectFile.substr(0, dot + 1) + Id;
}

std::string findFileIgnoringCase(const std::string &FileName) {
    if (nameExists(FileName))
        return FileName;
    namespace fs = std::filesystem;
    fs::path path(FileName);
    std::string wanted = path.filename().string();
    if (wanted.empty())
        return {};
    fs::path folder = path.parent_path();
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
    // A regular file first; else whatever bears the name, so that opening it says what it is.
    std::string other;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (sameTextIgnoringCase(name, wanted)) {
            std::string found = (folder / name).string();
            std::error_code kind;
            if (fs::is_regular_file(found, kind))
                return found;
            if (other.empty())
                other = found;
        }
    }
    return other;
}

GeometryIndex indexGeometry(const Lines &lines, const std::string &FileName) {
    GeometryIndexer indexer(lines, FileName);
    indexer.advance(lines.size());
    return indexer.finish();
}

SectionData readSection(const Lines &lines, const Record &record, const std::string &FileName) {
    if (record.kind != RecordKind::CrossSection)
        RaiseError("Can not find the section at river station: " + FloatToText(10, 3, record.station) +
                   " in : " + FileName);
    if (!record.fault.empty())
        RaiseError(record.fault);
    SectionData section;
    section.points = readPoints(lines, record, FileName);
    const int pointCount = static_cast<int>(section.points.size());
    if (pointCount == 0)
        RaiseError(capitalised(recordName(record)) + " has no points" + where(record.data, FileName));
    if (pointCount > kMaxPoints)
        RaiseError(capitalised(recordName(record)) + " has " + std::to_string(pointCount) +
                   " points, more than the " + std::to_string(kMaxPoints) + " the program can hold" +
                   where(record.data, FileName));

    int bankLine = findKey(lines, record, record.data + 1, "BANK STA=");
    if (bankLine < 0)
        RaiseError("Can not find the bank stations of " + recordName(record) + " in : " + FileName);
    const std::vector<std::string_view> banks =
        commaFields(afterEquals(lines[static_cast<size_t>(bankLine)]));
    if (banks.size() < 2)
        RaiseError("Can not find the right bank station" + where(bankLine, FileName));
    section.leftBank = number(banks[0], bankLine, FileName, false);
    section.rightBank = number(banks[1], bankLine, FileName, false);

    // Manning's n: entries of (station, n, unused) in fields of 8 columns, three entries a line.
    int mannLine = findKey(lines, record, record.data + 1, "#MANN=");
    if (mannLine < 0)
        RaiseError("Can not find the Manning's n values of " + recordName(record) + " in : " + FileName);
    // "#Mann= count , form , ...": every form (0: the three parts, -1: n varying across the
    // section) lists entries of (station, n), each value in force from its station on.
    const std::vector<std::string_view> mannFields =
        commaFields(afterEquals(lines[static_cast<size_t>(mannLine)]));
    int entries = count(mannFields[0], mannLine, FileName);
    if (entries < 1)
        RaiseError(capitalised(recordName(record)) + " has no Manning's n values" +
                   where(mannLine, FileName));
    int entryLines = (entries + 2) / 3;
    if (mannLine + entryLines >= record.end)
        RaiseError("The Manning's n values of " + recordName(record) + " end early" +
                   where(mannLine, FileName));
    std::vector<NEntry> n;
    for (int e = 0; e < entries; ++e) {
        const int lineNo = mannLine + 1 + e / 3;
        const std::string_view line = lines[static_cast<size_t>(lineNo)];
        const size_t col = static_cast<size_t>(24 * (e % 3));
        std::string_view stationField, nField;
        if (!fixedField(line, col, stationField) || !fixedField(line, col + 8, nField) || isBlank(nField))
            RaiseError("A Manning's n value of " + recordName(record) + " is missing" +
                       where(lineNo, FileName));
        const double station = number(stationField, lineNo, FileName);
        n.push_back({station, number(nField, lineNo, FileName), halfLastDigitOfField(station)});
    }
    // Each part takes the value in force at its start (the left overbank at the section's first
    // station), whatever the form and however many entries describe it: the same roughness
    // written with more or fewer entries gives the same values, and three entries are read by
    // their stations like any others. Of several entries that start at one station the last is
    // in force there; the earlier ones cover no width.
    const double first = section.points.front().station, last = section.points.back().station;
    section.nL = nInForceAt(n, first);
    section.nC = nInForceAt(n, section.leftBank);
    section.nR = nInForceAt(n, section.rightBank);
    section.nOverParts = {nOver(n, first, section.leftBank), nOver(n, section.leftBank, section.rightBank),
                          nOver(n, section.rightBank, last)};
    return section;
}

std::string bridgeKindName(const Record &record) {
    switch (record.type) {
    case kCulvertType:
        return "culvert";
    case kBridgeType:
        return "bridge";
    case kMultipleOpeningType:
        return "multiple opening";
    default:
        return "bridge or culvert";
    }
}

std::string bridgeImportNote(const Record &record) {
    const std::string which = "The record at river station " + stationText(record.station);
    if (record.type == kCulvertType)
        return which +
               " is a culvert: its barrels are not read. The deck imported is the road over them, which "
               "leaves no opening where its low chord lies on the ground; give the opening under it from "
               "the culvert's own span and crown before running a method.";
    if (record.type == kMultipleOpeningType)
        return which +
               " is a multiple opening: its deck and the sections beside it are read, but not how its "
               "openings are divided nor any culvert among them; check the opening under the deck "
               "before running a method.";
    return {};
}

std::vector<std::string> severalNNotes(const SectionData &Section, const Record &record, double Factor,
                                       const std::string &Unit) {
    static const char *const parts[3] = {"left overbank", "channel", "right overbank"};
    const double taken[3] = {Section.nL, Section.nC, Section.nR};
    std::vector<std::string> notes;
    for (size_t p = 0; p < 3; ++p) {
        const std::vector<NLength> &values = Section.nOverParts[p];
        if (values.size() < 2)
            continue;
        std::string list;
        for (const NLength &v : values)
            list += (list.empty() ? "" : ", ") + FloatToTextTrim(12, 4, v.n) + " over " +
                    FloatToTextTrim(12, 2, v.length * Factor) + " " + Unit;
        notes.push_back("The " + std::string(parts[p]) + " of " + recordName(record) +
                        " holds several Manning n values: " + list + ". The import takes " +
                        FloatToTextTrim(12, 4, taken[p]) +
                        ", the n at the start of the part: type the n that stands for the whole part.");
    }
    return notes;
}

std::vector<DeckPoint> withoutPointsOnStraightLines(const std::vector<DeckPoint> &Deck, double Tolerance) {
    if (Deck.size() < 3)
        return Deck;
    // A point goes when it, and every point dropped since the last one kept, lies on the straight
    // line from that kept point to the point after it, for both chords: the deck drawn through
    // the points kept then passes within Tolerance of every point of the file.
    auto onLine = [Tolerance](const DeckPoint &a, const DeckPoint &b, const DeckPoint &p) {
        if (!(a.station < b.station) || p.station < a.station || p.station > b.station)
            return false;
        const double t = (p.station - a.station) / (b.station - a.station);
        return std::fabs(a.highChord + t * (b.highChord - a.highChord) - p.highChord) <= Tolerance &&
               std::fabs(a.lowChord + t * (b.lowChord - a.lowChord) - p.lowChord) <= Tolerance;
    };
    std::vector<DeckPoint> kept{Deck.front()};
    size_t dropped = 1; // Deck[dropped .. i) lie between kept.back() and Deck[i]
    for (size_t i = 1; i + 1 < Deck.size(); ++i) {
        const DeckPoint &next = Deck[i + 1];
        bool straight = true;
        for (size_t k = dropped; k <= i && straight; ++k)
            straight = onLine(kept.back(), next, Deck[k]);
        if (!straight) {
            kept.push_back(Deck[i]);
            dropped = i + 1;
        }
    }
    kept.push_back(Deck.back());
    return kept;
}

std::vector<DeckPoint> readDeck(const Lines &lines, const Record &record, bool upstream,
                                const std::string &FileName, int Units) {
    if (record.kind != RecordKind::Bridge)
        RaiseError("Can not find the bridge/culvert data in : " + FileName);
    int titles = findKey(lines, record, record.data + 1, "DECK DIST");
    const int valuesLine = titles >= 0 ? titles + 1 : record.data + 2;
    if (valuesLine >= record.end)
        RaiseError("Can not find the deck of " + recordName(record) + " in : " + FileName);
    std::vector<std::string_view> values = commaFields(lines[static_cast<size_t>(valuesLine)]);
    values.resize(std::max<size_t>(values.size(), 6));
    const int up = count(values[4], valuesLine, FileName);
    const int down = count(values[5], valuesLine, FileName);
    const int upLines = (up + 9) / 10, downLines = (down + 9) / 10;
    const int first = valuesLine + 1 + (upstream ? 0 : 3 * upLines);
    const int total = upstream ? up : down;
    const int blockLines = upstream ? upLines : downLines;
    if (first + 3 * blockLines > record.end)
        RaiseError("The deck of " + recordName(record) + " ends early" + where(valuesLine, FileName));

    // Position i lies in field i mod 10 of line i div 10 of each block; a position without a
    // station is passed over, a blank chord reads as 0.
    std::vector<DeckPoint> deck;
    for (int i = 0; i < total; ++i) {
        const int j = i / 10;
        const size_t col = static_cast<size_t>(8 * (i % 10));
        const int stationLine = first + j, highLine = first + blockLines + j,
                  lowLine = first + 2 * blockLines + j;
        std::string_view field;
        if (!fixedField(lines[static_cast<size_t>(stationLine)], col, field) || isBlank(field))
            continue;
        DeckPoint point{number(field, stationLine, FileName), 0.0, 0.0};
        if (fixedField(lines[static_cast<size_t>(highLine)], col, field))
            point.highChord = number(field, highLine, FileName);
        if (fixedField(lines[static_cast<size_t>(lowLine)], col, field))
            point.lowChord = number(field, lowLine, FileName);
        deck.push_back(point);
    }
    if (static_cast<int>(deck.size()) > kMaxPoints) {
        // More points than the grids hold: those on straight lines between their neighbours
        // add nothing to the deck's shape and are dropped first.
        const double metre = UnitFactors[uqLength][kMetricUnits]; // feet to metres
        const size_t read = deck.size();
        deck = withoutPointsOnStraightLines(deck, Units == kMetricUnits ? kDeckStraightToleranceFeet * metre
                                                                        : kDeckStraightToleranceFeet);
        if (static_cast<int>(deck.size()) > kMaxPoints)
            RaiseError("The deck of " + recordName(record) + " has " + std::to_string(read) + " points (" +
                       std::to_string(deck.size()) +
                       " without those on straight lines between their neighbours), more than the " +
                       std::to_string(kMaxPoints) + " the program can hold" + where(valuesLine, FileName));
    }
    return deck;
}

namespace {
// " of the bridge/culvert at river station X (line N of File)", or " in : File" without a record.
std::string ofBridge(const GeometryIndex &index, int bridgeRecord, const std::string &FileName) {
    if (bridgeRecord < 0 || static_cast<size_t>(bridgeRecord) >= index.records.size())
        return " in : " + FileName;
    const Record &bridge = index.records[static_cast<size_t>(bridgeRecord)];
    return " of " + recordName(bridge) + where(bridge.header, FileName);
}
} // namespace

const Record &downstreamSection(const GeometryIndex &index, int bridgeRecord, const std::string &FileName) {
    size_t next = static_cast<size_t>(bridgeRecord) + 1;
    if (bridgeRecord < 0 || next >= index.records.size() ||
        index.records[next].kind != RecordKind::CrossSection ||
        !(index.records[next].place == index.records[static_cast<size_t>(bridgeRecord)].place))
        RaiseError("Can not find the downstream section" + ofBridge(index, bridgeRecord, FileName));
    return index.records[next];
}

const Record &upstreamSection(const GeometryIndex &index, int bridgeRecord, const std::string &FileName) {
    if (bridgeRecord < 1 || static_cast<size_t>(bridgeRecord) >= index.records.size() ||
        index.records[static_cast<size_t>(bridgeRecord) - 1].kind != RecordKind::CrossSection ||
        !(index.records[static_cast<size_t>(bridgeRecord) - 1].place ==
          index.records[static_cast<size_t>(bridgeRecord)].place))
        RaiseError("Can not find the upstream section" + ofBridge(index, bridgeRecord, FileName));
    return index.records[static_cast<size_t>(bridgeRecord) - 1];
}

} // namespace hecras

using namespace hecras;

THECRasGeometry::THECRasGeometry(const std::string &ProjectFileName) : ProjectFile(ProjectFileName) {
    // Every file through the checked open: one that is there but cannot be read is reported
    // with the system's reason, a folder, device or pipe is refused.
    if (!nameExists(ProjectFileName))
        RaiseError("Can not find the project file: " + ProjectFileName);
    ModelText text;
    readModelText(ProjectFileName, text);
    const ProjectInfo project = readProjectInfo(text.lines);
    Units = project.units;

    std::string geometryId;
    if (!project.planId.empty()) {
        const std::string planName = siblingFileName(ProjectFileName, project.planId);
        PlanFile = findFileIgnoringCase(planName);
        if (PlanFile.empty())
            RaiseError("Can not find the current plan file: " + shown(planName));
        readModelText(PlanFile, text);
        geometryId = readPlanGeometryId(text.lines);
        if (geometryId.empty())
            RaiseError("Can not find the geom file information in plan file: " + PlanFile);
    } else if (!project.geometryId.empty()) {
        geometryId = project.geometryId;
    } else {
        RaiseError("Can not find the current plan information in project file: " + ProjectFileName);
    }

    const std::string geometryName = siblingFileName(ProjectFileName, geometryId);
    GeometryFile = findFileIgnoringCase(geometryName);
    std::unique_ptr<char[]> buffer;
    size_t size = 0;
    if (GeometryFile.empty())
        RaiseError("Can not find the geometry file: " + shown(geometryName));
    readGeometry(GeometryFile, buffer, size, m_lines, m_index);
    m_text = std::move(buffer);
    // An empty, binary or cut-off file, or one whose lines are not ended as HEC-RAS ends them,
    // is no model, whatever its name says.
    if (m_index.sections.empty())
        RaiseError(GeometryFile + " holds no cross sections");
    fillIndexLists();
}

void THECRasGeometry::SetTargetUnits(int UnitsOption) {
    m_targetUnits = UnitsOption;
    if (UnitsOption == Units)
        m_factor = 1.0;
    else if (Units == kMetricUnits)
        m_factor = 1.0 / UnitFactors[uqLength][kMetricUnits];
    else
        m_factor = UnitFactors[uqLength][kMetricUnits];
    fillIndexLists();
}

void THECRasGeometry::fillIndexLists() {
    RiverStations.Clear();
    ReachLengths.Clear();
    MinElevations.Clear();
    BridgeStations.Clear();
    for (int r : m_index.sections) {
        const Record &record = m_index.records[static_cast<size_t>(r)];
        RiverStations.Add(record.station);
        ReachLengths.Add(record.reachLength * m_factor);
        MinElevations.Add(record.minElevation * m_factor);
    }
    for (int r : m_index.bridges)
        BridgeStations.Add(m_index.records[static_cast<size_t>(r)].station);
}

const Place &THECRasGeometry::SectionPlace(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(m_index.sections.size()))
        RaiseError("Index " + std::to_string(Index) + " out of bound");
    return m_index.records[static_cast<size_t>(m_index.sections[static_cast<size_t>(Index)])].place;
}

const Place &THECRasGeometry::BridgePlace(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(m_index.bridges.size()))
        RaiseError("Index " + std::to_string(Index) + " out of bound");
    return m_index.records[static_cast<size_t>(m_index.bridges[static_cast<size_t>(Index)])].place;
}

namespace {
std::vector<std::string> labels(const GeometryIndex &index, const std::vector<int> &which) {
    std::vector<std::string> out;
    out.reserve(which.size());
    for (int r : which) {
        const Record &record = index.records[static_cast<size_t>(r)];
        std::string label = FloatToTextTrim(12, 4, record.station);
        if (record.kind == RecordKind::Bridge)
            label += "   " + bridgeKindName(record);
        if (index.severalReaches)
            label += "   " + record.place.river + ", " + record.place.reach;
        out.push_back(label);
    }
    return out;
}
} // namespace

std::vector<std::string> THECRasGeometry::StationLabels() const {
    return labels(m_index, m_index.sections);
}
std::vector<std::string> THECRasGeometry::BridgeLabels() const {
    return labels(m_index, m_index.bridges);
}

void THECRasGeometry::deliverSection(const Record &record, TVertList &Points, double &LeftBank,
                                     double &RightBank, double &nL, double &nC, double &nR,
                                     std::vector<std::string> *Notes) const {
    const SectionData section = readSection(m_lines, record, GeometryFile);
    if (Notes) {
        const int units = m_targetUnits != 0 ? m_targetUnits : Units;
        for (std::string &note : severalNNotes(section, record, m_factor, units == kMetricUnits ? "m" : "ft"))
            Notes->push_back(std::move(note));
    }
    for (const StationElevation &p : section.points)
        Points.AddPoint(p.station * m_factor, p.elevation * m_factor);
    LeftBank = section.leftBank * m_factor;
    RightBank = section.rightBank * m_factor;
    nL = section.nL;
    nC = section.nC;
    nR = section.nR;
}

void THECRasGeometry::ReadSection(double Station, TVertList &Points, double &LeftBank, double &RightBank,
                                  double &nL, double &nC, double &nR, std::vector<std::string> *Notes) const {
    for (int r : m_index.sections) {
        const Record &record = m_index.records[static_cast<size_t>(r)];
        if (std::fabs(record.station - Station) <= kStationTolerance) {
            deliverSection(record, Points, LeftBank, RightBank, nL, nC, nR, Notes);
            return;
        }
    }
    RaiseError("Can not find the section at river station: " + FloatToText(10, 3, Station) +
               " in : " + GeometryFile);
}

void THECRasGeometry::ReadSectionAt(int Index, TVertList &Points, double &LeftBank, double &RightBank,
                                    double &nL, double &nC, double &nR,
                                    std::vector<std::string> *Notes) const {
    if (Index < 0 || Index >= static_cast<int>(m_index.sections.size()))
        RaiseError("Index " + std::to_string(Index) + " out of bound");
    deliverSection(m_index.records[static_cast<size_t>(m_index.sections[static_cast<size_t>(Index)])], Points,
                   LeftBank, RightBank, nL, nC, nR, Notes);
}

void THECRasGeometry::readDeckAndSection(int Index, bool upstream, TVertList &HighChord, TVertList &LowChord,
                                         TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                                         double &nC, double &nR, std::vector<std::string> *Notes) const {
    if (Index < 1 || Index > static_cast<int>(m_index.bridges.size()))
        RaiseError("Can not find the bridge/culvert data in : " + GeometryFile);
    const int bridge = m_index.bridges[static_cast<size_t>(Index - 1)];
    const std::vector<DeckPoint> deck =
        readDeck(m_lines, m_index.records[static_cast<size_t>(bridge)], upstream, GeometryFile, Units);
    for (const DeckPoint &p : deck) {
        HighChord.AddPoint(p.station * m_factor, p.highChord * m_factor);
        LowChord.AddPoint(p.station * m_factor, p.lowChord * m_factor);
    }
    const Record &downstream = downstreamSection(m_index, bridge, GeometryFile);
    deliverSection(upstream ? upstreamSection(m_index, bridge, GeometryFile) : downstream, Points, LeftBank,
                   RightBank, nL, nC, nR, Notes);
    const std::string note = bridgeImportNote(m_index.records[static_cast<size_t>(bridge)]);
    if (Notes && !note.empty())
        Notes->insert(Notes->begin(), note);
}

void THECRasGeometry::ReadBridge(int Index, TVertList &HighChord, TVertList &LowChord, TVertList &Points,
                                 double &LeftBank, double &RightBank, double &nL, double &nC, double &nR,
                                 std::vector<std::string> *Notes) const {
    readDeckAndSection(Index, false, HighChord, LowChord, Points, LeftBank, RightBank, nL, nC, nR, Notes);
}

void THECRasGeometry::ReadBridgeUpstream(int Index, TVertList &HighChord, TVertList &LowChord,
                                         TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                                         double &nC, double &nR, std::vector<std::string> *Notes) const {
    readDeckAndSection(Index, true, HighChord, LowChord, Points, LeftBank, RightBank, nL, nC, nR, Notes);
}
