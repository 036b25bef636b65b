// Reads HEC-RAS project, plan and geometry files. HEC-RAS writes its numbers in fixed columns of
// 8 characters, and wide values touch with no blank between them, so every line of numbers is
// read by its fixed fields, never split on blanks; key lines ("Bank Sta=", the deck values) are
// split on commas, an empty field reading as 0 without moving the fields after it.
#include "hydraulics/HecRasU.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hecras {

namespace {

char upperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    return true;
}

std::string_view trimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        c = upperChar(c);
    return out;
}

// The line begins (after leading blanks) with Key, compared without regard to letter case.
bool startsWithKey(std::string_view line, std::string_view key) {
    line = trimView(line);
    return line.size() >= key.size() && sameTextIgnoringCase(line.substr(0, key.size()), key);
}

// The text after the line's first '=' (empty when there is none).
std::string_view afterEquals(std::string_view line) {
    size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

std::vector<std::string> commaFields(std::string_view text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        fields.push_back(trim(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

std::string stationText(double station) {
    return FloatToTextTrim(12, 4, station);
}

std::string where(int line, const std::string &file) {
    return " (line " + std::to_string(line + 1) + " of " + file + ")";
}

// A number field: blank reads as 0 when BlankIsZero, otherwise blank is a fault as well.
double number(std::string_view field, int line, const std::string &file, bool blankIsZero = true) {
    std::string text = trim(field);
    if (text.empty()) {
        if (blankIsZero)
            return 0.0;
        RaiseError("A number is missing" + where(line, file));
    }
    double value = 0;
    if (!TryStrToFloat(text, value))
        RaiseError("Can not assign a double from " + text + where(line, file));
    // No length or elevation of a river model comes near this; a larger one would overflow
    // when converted between units.
    if (std::fabs(value) > 1e12)
        RaiseError("The number " + text + " is out of range" + where(line, file));
    return value;
}

// A count of values: a whole number from 0 up.
int count(std::string_view field, int line, const std::string &file) {
    double value = number(field, line, file);
    if (value < 0 || value > 1e9 || value != std::floor(value))
        RaiseError("Can not assign an interger from " + trim(field) + where(line, file));
    return static_cast<int>(value);
}

// The fixed 8-character field that starts at column Col (0-based); absent when the line ends
// before that column.
bool fixedField(const std::string &line, size_t col, std::string_view &field) {
    if (col >= line.size())
        return false;
    field = std::string_view(line).substr(col, 8);
    return true;
}

bool isBlank(std::string_view s) {
    return trimView(s).empty();
}

bool readTextFile(const std::string &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

bool isRegularFile(const std::string &path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Lines inside "BEGIN DESCRIPTION:" ... "END DESCRIPTION:" hold free text, never keys.
std::vector<char> descriptionLines(const std::vector<std::string> &lines) {
    std::vector<char> inside(lines.size(), 0);
    bool open = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (open) {
            inside[i] = 1;
            if (startsWithKey(lines[i], "END DESCRIPTION:"))
                open = false;
        } else if (startsWithKey(lines[i], "BEGIN DESCRIPTION:")) {
            inside[i] = 1;
            open = true;
        }
    }
    return inside;
}

// Lines that end the record before them.
bool isBoundary(const std::string &line) {
    return startsWithKey(line, "TYPE RM LENGTH") || startsWithKey(line, "RIVER REACH=") ||
           startsWithKey(line, "STORAGE AREA=") || startsWithKey(line, "CONNECTION=") ||
           startsWithKey(line, "JUNCT NAME=");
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

// The first line in (from, record.end) that begins with Key, outside descriptions; -1 if none.
int findKey(const std::vector<std::string> &lines, const Record &record, int from, std::string_view key) {
    for (int i = std::max(from, record.header + 1); i < record.end; ++i)
        if (startsWithKey(lines[static_cast<size_t>(i)], key))
            return i;
    return -1;
}

// The station/elevation pairs of a cross section: up to five pairs a line, each value in a
// field of 8 columns. A pair whose station field is blank or beyond the line's end is absent;
// a pair without an elevation takes the elevation of the pair before it.
std::vector<StationElevation> readPoints(const std::vector<std::string> &lines, const Record &record,
                                         const std::string &file) {
    const int head = record.data;
    int total = count(commaFields(afterEquals(lines[static_cast<size_t>(head)]))[0], head, file);
    int lineCount = (total + 4) / 5;
    if (head + lineCount >= record.end)
        RaiseError("The points of " + recordName(record) + " end before the " + std::to_string(total) +
                   " its \"#Sta/Elev\" line announces" + where(head, file));
    std::vector<StationElevation> points;
    points.reserve(static_cast<size_t>(total));
    for (int j = 0; j < lineCount; ++j) {
        const int lineNo = head + 1 + j;
        const std::string &line = lines[static_cast<size_t>(lineNo)];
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

void parseHeader(const std::string &line, int lineNo, const std::string &file, Record &record) {
    std::vector<std::string> fields = commaFields(afterEquals(line));
    int type = 0;
    if (TryStrToInt(fields[0], type))
        record.type = type;
    std::string station = fields.size() > 1 ? fields[1] : std::string();
    station.erase(std::remove(station.begin(), station.end(), '*'), station.end());
    if (!TryStrToFloat(station, record.station))
        RaiseError("Can not read the river station \"" + trim(station) + "\"" + where(lineNo, file));
    record.reachLength = fields.size() > 3 ? number(fields[3], lineNo, file) : 0.0;
}

Place parsePlace(const std::string &line) {
    std::vector<std::string> fields = commaFields(afterEquals(line));
    Place place;
    place.river = fields[0];
    if (fields.size() > 1)
        place.reach = fields[1];
    return place;
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text.substr(start, stop - start));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

ProjectInfo readProjectInfo(const std::vector<std::string> &lines) {
    ProjectInfo info;
    bool planSeen = false, geometrySeen = false;
    for (const std::string &line : lines) {
        if (!planSeen && startsWithKey(line, "CURRENT PLAN=")) {
            planSeen = true;
            info.planId = upper(trimView(afterEquals(line)));
        } else if (!geometrySeen && startsWithKey(line, "CURRENT GEOM=")) {
            geometrySeen = true;
            info.geometryId = upper(trimView(afterEquals(line)));
        } else if (sameTextIgnoringCase(trimView(line), "SI UNITS")) {
            info.units = kMetricUnits;
        }
    }
    return info;
}

std::string readPlanGeometryId(const std::vector<std::string> &lines) {
    for (const std::string &line : lines)
        if (startsWithKey(line, "GEOM FILE="))
            return upper(trimView(afterEquals(line)));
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
    if (isRegularFile(FileName))
        return FileName;
    namespace fs = std::filesystem;
    fs::path path(FileName);
    std::string wanted = path.filename().string();
    if (wanted.empty())
        return {};
    fs::path folder = path.parent_path();
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (sameTextIgnoringCase(name, wanted)) {
            std::string found = (folder / name).string();
            if (isRegularFile(found))
                return found;
        }
    }
    return {};
}

GeometryIndex indexGeometry(const std::vector<std::string> &lines, const std::string &FileName) {
    GeometryIndex index;
    const std::vector<char> inDescription = descriptionLines(lines);
    const int lineCount = static_cast<int>(lines.size());
    Place place;
    bool open = false;
    for (int i = 0; i < lineCount; ++i) {
        const std::string &line = lines[static_cast<size_t>(i)];
        if (inDescription[static_cast<size_t>(i)] || !isBoundary(line))
            continue;
        if (open)
            index.records.back().end = i;
        open = false;
        if (startsWithKey(line, "RIVER REACH=")) {
            place = parsePlace(line);
        } else if (startsWithKey(line, "TYPE RM LENGTH")) {
            Record record;
            record.header = i;
            record.end = lineCount;
            record.place = place;
            parseHeader(line, i, FileName, record);
            index.records.push_back(record);
            open = true;
        }
    }

    std::vector<Place> places;
    for (size_t r = 0; r < index.records.size(); ++r) {
        Record &record = index.records[r];
        // The record's own lines decide what it is; inline and lateral structures are neither
        // sections nor bridges, whatever lines they hold.
        for (int i = record.header + 1; i < record.end && record.data < 0; ++i) {
            if (inDescription[static_cast<size_t>(i)])
                continue;
            const std::string &line = lines[static_cast<size_t>(i)];
            if (startsWithKey(line, "#STA/ELEV=")) {
                record.data = i;
                if (record.type == 0 || record.type == 1)
                    record.kind = RecordKind::CrossSection;
            } else if (startsWithKey(line, "BRIDGE CULVERT")) {
                record.data = i;
                if (record.type == 0 || (record.type >= 2 && record.type <= 4))
                    record.kind = RecordKind::Bridge;
            }
        }
        if (record.kind == RecordKind::CrossSection) {
            index.sections.push_back(static_cast<int>(r));
            try {
                std::vector<StationElevation> points = readPoints(lines, record, FileName);
                double lowest = 1e20;
                for (const StationElevation &p : points)
                    lowest = std::min(lowest, p.elevation);
                record.minElevation = points.empty() ? 0.0 : lowest;
            } catch (const std::exception &e) {
                // Listed all the same; reading it reports the fault.
                record.fault = e.what();
            }
        } else if (record.kind == RecordKind::Bridge) {
            index.bridges.push_back(static_cast<int>(r));
        } else {
            continue;
        }
        if (std::find(places.begin(), places.end(), record.place) == places.end())
            places.push_back(record.place);
    }
    index.severalReaches = places.size() > 1;
    return index;
}

SectionData readSection(const std::vector<std::string> &lines, const Record &record,
                        const std::string &FileName) {
    if (record.kind != RecordKind::CrossSection)
        RaiseError("Can not find the section at river station: " + FloatToText(10, 3, record.station));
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
    std::vector<std::string> banks = commaFields(afterEquals(lines[static_cast<size_t>(bankLine)]));
    if (banks.size() < 2)
        RaiseError("Can not find the right bank station" + where(bankLine, FileName));
    section.leftBank = number(banks[0], bankLine, FileName, false);
    section.rightBank = number(banks[1], bankLine, FileName, false);

    // Manning's n: entries of (station, n, unused) in fields of 8 columns, three entries a line.
    int mannLine = findKey(lines, record, record.data + 1, "#MANN=");
    if (mannLine < 0)
        RaiseError("Can not find the Manning's n values of " + recordName(record) + " in : " + FileName);
    int entries =
        count(commaFields(afterEquals(lines[static_cast<size_t>(mannLine)]))[0], mannLine, FileName);
    if (entries < 1)
        RaiseError(capitalised(recordName(record)) + " has no Manning's n values" +
                   where(mannLine, FileName));
    int entryLines = (entries + 2) / 3;
    if (mannLine + entryLines >= record.end)
        RaiseError("The Manning's n values of " + recordName(record) + " end early" +
                   where(mannLine, FileName));
    std::vector<StationElevation> n; // (station, n)
    for (int e = 0; e < entries; ++e) {
        const int lineNo = mannLine + 1 + e / 3;
        const std::string &line = lines[static_cast<size_t>(lineNo)];
        const size_t col = static_cast<size_t>(24 * (e % 3));
        std::string_view stationField, nField;
        if (!fixedField(line, col, stationField) || !fixedField(line, col + 8, nField) || isBlank(nField))
            RaiseError("A Manning's n value of " + recordName(record) + " is missing" +
                       where(lineNo, FileName));
        n.push_back({number(stationField, lineNo, FileName), number(nField, lineNo, FileName)});
    }
    // Each part takes the value in force at its start.
    auto inForceAt = [&n](double station) {
        double value = n.front().elevation;
        for (const StationElevation &entry : n)
            if (entry.station <= station + 1e-4)
                value = entry.elevation;
        return value;
    };
    if (entries == 3) {
        section.nL = n[0].elevation;
        section.nC = n[1].elevation;
        section.nR = n[2].elevation;
    } else {
        section.nL = n.front().elevation;
        section.nC = inForceAt(section.leftBank);
        section.nR = inForceAt(section.rightBank);
    }
    return section;
}

std::vector<DeckPoint> readDeck(const std::vector<std::string> &lines, const Record &record, bool upstream,
                                const std::string &FileName) {
    if (record.kind != RecordKind::Bridge)
        RaiseError("Can not find the bridge/culvert data in : " + FileName);
    int titles = findKey(lines, record, record.data + 1, "DECK DIST");
    const int valuesLine = titles >= 0 ? titles + 1 : record.data + 2;
    if (valuesLine >= record.end)
        RaiseError("Can not find the deck of " + recordName(record) + " in : " + FileName);
    std::vector<std::string> values = commaFields(lines[static_cast<size_t>(valuesLine)]);
    values.resize(std::max<size_t>(values.size(), 6));
    const int up = count(values[4], valuesLine, FileName);
    const int down = count(values[5], valuesLine, FileName);
    const int upLines = (up + 9) / 10, downLines = (down + 9) / 10;
    const int first = valuesLine + 1 + (upstream ? 0 : 3 * upLines);
    const int total = upstream ? up : down;
    const int blockLines = upstream ? upLines : downLines;
    if (first + 3 * blockLines > record.end)
        RaiseError("The deck of " + recordName(record) + " ends early" + where(valuesLine, FileName));
    if (total > kMaxPoints)
        RaiseError("The deck of " + recordName(record) + " has " + std::to_string(total) +
                   " points, more than the " + std::to_string(kMaxPoints) + " the program can hold" +
                   where(valuesLine, FileName));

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
    return deck;
}

const Record &downstreamSection(const GeometryIndex &index, int bridgeRecord) {
    size_t next = static_cast<size_t>(bridgeRecord) + 1;
    if (bridgeRecord < 0 || next >= index.records.size() ||
        index.records[next].kind != RecordKind::CrossSection ||
        !(index.records[next].place == index.records[static_cast<size_t>(bridgeRecord)].place))
        RaiseError("Can not find the downstream section");
    return index.records[next];
}

const Record &upstreamSection(const GeometryIndex &index, int bridgeRecord) {
    if (bridgeRecord < 1 || static_cast<size_t>(bridgeRecord) >= index.records.size() ||
        index.records[static_cast<size_t>(bridgeRecord) - 1].kind != RecordKind::CrossSection ||
        !(index.records[static_cast<size_t>(bridgeRecord) - 1].place ==
          index.records[static_cast<size_t>(bridgeRecord)].place))
        RaiseError("Can not find the upstream section");
    return index.records[static_cast<size_t>(bridgeRecord) - 1];
}

} // namespace hecras

using namespace hecras;

THECRasGeometry::THECRasGeometry(const std::string &ProjectFileName) : ProjectFile(ProjectFileName) {
    std::string text;
    if (!isRegularFile(ProjectFileName) || !readTextFile(ProjectFileName, text))
        RaiseError("Can not find the project file: " + ProjectFileName);
    const ProjectInfo project = readProjectInfo(splitLines(text));
    Units = project.units;

    std::string geometryId;
    if (!project.planId.empty()) {
        const std::string planName = siblingFileName(ProjectFileName, project.planId);
        PlanFile = findFileIgnoringCase(planName);
        if (PlanFile.empty() || !readTextFile(PlanFile, text))
            RaiseError("Can not find the current plan file: " + planName);
        geometryId = readPlanGeometryId(splitLines(text));
        if (geometryId.empty())
            RaiseError("Can not find the geom file information in plan file: " + PlanFile);
    } else if (!project.geometryId.empty()) {
        geometryId = project.geometryId;
    } else {
        RaiseError("Can not find the current plan information in project file");
    }

    const std::string geometryName = siblingFileName(ProjectFileName, geometryId);
    GeometryFile = findFileIgnoringCase(geometryName);
    if (GeometryFile.empty() || !readTextFile(GeometryFile, text))
        RaiseError("Can not find the geometry file: " + geometryName);
    m_lines = splitLines(text);
    m_index = indexGeometry(m_lines, GeometryFile);
    fillIndexLists();
}

void THECRasGeometry::SetTargetUnits(int UnitsOption) {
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
                                     double &RightBank, double &nL, double &nC, double &nR) const {
    const SectionData section = readSection(m_lines, record, GeometryFile);
    for (const StationElevation &p : section.points)
        Points.AddPoint(p.station * m_factor, p.elevation * m_factor);
    LeftBank = section.leftBank * m_factor;
    RightBank = section.rightBank * m_factor;
    nL = section.nL;
    nC = section.nC;
    nR = section.nR;
}

void THECRasGeometry::ReadSection(double Station, TVertList &Points, double &LeftBank, double &RightBank,
                                  double &nL, double &nC, double &nR) const {
    for (int r : m_index.sections) {
        const Record &record = m_index.records[static_cast<size_t>(r)];
        if (std::fabs(record.station - Station) <= kStationTolerance) {
            deliverSection(record, Points, LeftBank, RightBank, nL, nC, nR);
            return;
        }
    }
    RaiseError("Can not find the section at river station: " + FloatToText(10, 3, Station));
}

void THECRasGeometry::ReadSectionAt(int Index, TVertList &Points, double &LeftBank, double &RightBank,
                                    double &nL, double &nC, double &nR) const {
    if (Index < 0 || Index >= static_cast<int>(m_index.sections.size()))
        RaiseError("Index " + std::to_string(Index) + " out of bound");
    deliverSection(m_index.records[static_cast<size_t>(m_index.sections[static_cast<size_t>(Index)])], Points,
                   LeftBank, RightBank, nL, nC, nR);
}

void THECRasGeometry::readDeckAndSection(int Index, bool upstream, TVertList &HighChord, TVertList &LowChord,
                                         TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                                         double &nC, double &nR) const {
    if (Index < 1 || Index > static_cast<int>(m_index.bridges.size()))
        RaiseError("Can not find the bridge/culvert data in : " + GeometryFile);
    const int bridge = m_index.bridges[static_cast<size_t>(Index - 1)];
    const std::vector<DeckPoint> deck =
        readDeck(m_lines, m_index.records[static_cast<size_t>(bridge)], upstream, GeometryFile);
    for (const DeckPoint &p : deck) {
        HighChord.AddPoint(p.station * m_factor, p.highChord * m_factor);
        LowChord.AddPoint(p.station * m_factor, p.lowChord * m_factor);
    }
    const Record &downstream = downstreamSection(m_index, bridge);
    deliverSection(upstream ? upstreamSection(m_index, bridge) : downstream, Points, LeftBank, RightBank, nL,
                   nC, nR);
}

void THECRasGeometry::ReadBridge(int Index, TVertList &HighChord, TVertList &LowChord, TVertList &Points,
                                 double &LeftBank, double &RightBank, double &nL, double &nC,
                                 double &nR) const {
    readDeckAndSection(Index, false, HighChord, LowChord, Points, LeftBank, RightBank, nL, nC, nR);
}

void THECRasGeometry::ReadBridgeUpstream(int Index, TVertList &HighChord, TVertList &LowChord,
                                         TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                                         double &nC, double &nR) const {
    readDeckAndSection(Index, true, HighChord, LowChord, Points, LeftBank, RightBank, nL, nC, nR);
}
