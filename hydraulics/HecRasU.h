// Reads, and never writes, the project, plan and geometry files of a HEC-RAS model: the project
// names the current plan, the plan the geometry file, and the geometry file is indexed once for
// its cross sections and bridge or culvert records. One cross section (points, bank stations,
// Manning's n) or one bridge deck with its neighbouring section is then read on request.
//
// The readers in namespace hecras are plain functions from file lines to values: they never
// touch a window or a file and raise every fault through RaiseError (platform::Exception) with
// a message naming the file and what was wrong. THECRasGeometry puts them together with the
// files on disk and the program's vertex lists; it reads each file once, through the program's
// checked open, into one buffer and works on views of its lines, so a model of many thousand
// sections opens in a few milliseconds, and blank lines cost no memory of their own.
#pragma once

#include "engineering/ListU.h"
#include "hydraulics/ModelText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hecras {

// Sections and decks of more points than the program's point grids hold are refused.
constexpr int kMaxPoints = 500;
// A river station matches a requested one within this distance.
constexpr double kStationTolerance = 5e-4;

// Units options as the program numbers them.
constexpr int kEnglishUnits = 1;
constexpr int kMetricUnits = 2;

// What the project file names: the current plan (or, without one, the current geometry) as
// the upper-cased extension HEC-RAS gives it, and the units the model is in.
struct ProjectInfo {
    std::string planId;     // "P01"; empty when the project names no current plan
    std::string geometryId; // from "Current Geom=", used only when there is no plan
    int units = kEnglishUnits;
};
ProjectInfo readProjectInfo(const Lines &lines);
// The geometry extension a plan file names ("G01"); empty when there is none.
std::string readPlanGeometryId(const Lines &lines);
// The file beside ProjectFile with extension Id: "C:\Rivers\Creek.prj" + "P03" gives
// "C:\Rivers\Creek.P03".
std::string siblingFileName(const std::string &ProjectFile, const std::string &Id);
// The file of that name, its letter case ignored in the file-name part (HEC-RAS upper-cases
// extensions, the files on disk often are not): a regular file first, else anything of that
// name (a folder, a pipe, a broken link), which the checked open then refuses with its reason;
// empty when there is none.
std::string findFileIgnoringCase(const std::string &FileName);

// River and reach of a record, as the "River Reach=" line before it names them.
struct Place {
    std::string river;
    std::string reach;
    bool operator==(const Place &) const = default;
};

enum class RecordKind { CrossSection, Bridge, Other };

// Record types HEC-RAS writes in a header line.
constexpr int kCulvertType = 2;
constexpr int kBridgeType = 3;
constexpr int kMultipleOpeningType = 4;

// One record of the geometry file: a header line "Type RM Length L Ch R = ..." and the lines
// up to the next record, reach, storage area, connection or junction.
struct Record {
    RecordKind kind = RecordKind::Other;
    int type = 0; // 1 cross section, 2 culvert, 3 bridge, 4 multiple opening, 5 inline, 6 lateral
    double station = 0;
    double reachLength = 0; // channel reach length to the next section downstream
    double minElevation = 0;
    Place place;
    int header = 0;    // 0-based line numbers
    int data = -1;     // the "#Sta/Elev=" or "Bridge Culvert" line
    int end = 0;       // one past the record's last line
    std::string fault; // why the points of a cross section cannot be read (empty when they can)
};

struct GeometryIndex {
    std::vector<Record> records; // every record, in file order
    std::vector<int> sections;   // positions in records of the cross sections
    std::vector<int> bridges;    // positions in records of the bridges and culverts
    bool severalReaches = false; // the indexed records lie in more than one reach
};
// Indexes the geometry file's lines; FileName only names the file in messages.
GeometryIndex indexGeometry(const Lines &lines, const std::string &FileName);

struct StationElevation {
    double station;
    double elevation;
};
// A Manning's n and the length of a part of a section it covers.
struct NLength {
    double n;
    double length;
};
struct SectionData {
    std::vector<StationElevation> points;
    double leftBank = 0, rightBank = 0;
    double nL = 0, nC = 0, nR = 0;
    // The n values in force over the left overbank, the channel and the right overbank, each with
    // the length it covers there (equal values summed), in the order met from the left.
    std::array<std::vector<NLength>, 3> nOverParts;
};
// The points, bank stations and Manning's n of a cross-section record. An n entry's station is
// matched to a bank within the precision of its field: a bank written 1099.9996 beside an entry
// written 1100 (the 8 columns hold no more) starts that entry's n.
SectionData readSection(const Lines &lines, const Record &record, const std::string &FileName);

struct DeckPoint {
    double station;
    double highChord;
    double lowChord;
};
// A deck point within 0.005 ft (1.5 mm: half the last digit of an English grid) of the straight
// line between its neighbours adds nothing to the deck's shape. The same length in every model and
// project, so that a deck reads alike into an English and a metric project.
constexpr double kDeckStraightToleranceFeet = 0.005;
// The deck without the points that lie on the straight line between the points kept on either
// side of them (both chords within Tolerance); the first and last points always stay.
std::vector<DeckPoint> withoutPointsOnStraightLines(const std::vector<DeckPoint> &Deck, double Tolerance);
// The upstream or downstream deck of a bridge or culvert record, in a model of Units. A deck of
// more points than the grids hold loses its points on straight lines between their neighbours
// (within kDeckStraightToleranceFeet) first; one that still has too many is refused.
std::vector<DeckPoint> readDeck(const Lines &lines, const Record &record, bool upstream,
                                const std::string &FileName, int Units = kEnglishUnits);

// What a bridge or culvert record is, as the picker names it: "bridge", "culvert", "multiple
// opening", or "bridge or culvert" for a record whose header gives no type.
std::string bridgeKindName(const Record &record);
// What the engineer must know of a record imported as a bridge: a culvert's barrels are not read
// (its road closes the section), nor how a multiple opening divides its openings. Empty for a
// bridge.
std::string bridgeImportNote(const Record &record);
// Where a part of Section holds several n values: which, and over what length, in the units
// Unit after Factor (model lengths to those units). One text per such part; none when each part
// holds one n.
std::vector<std::string> severalNNotes(const SectionData &Section, const Record &record, double Factor,
                                       const std::string &Unit);

// The cross sections beside a bridge record (position in index.records): the one that follows
// it and the one before it, in the same reach with no other record between. Raise "Can not find
// the downstream section" / "Can not find the upstream section", naming the bridge and FileName.
const Record &downstreamSection(const GeometryIndex &index, int bridgeRecord, const std::string &FileName);
const Record &upstreamSection(const GeometryIndex &index, int bridgeRecord, const std::string &FileName);

} // namespace hecras

// A HEC-RAS model opened through its project file. River stations, reach lengths and minimum
// elevations run in parallel, one entry per cross section in file order; BridgeStations has one
// entry per bridge or culvert. Lengths and elevations are in the model's own units until
// SetTargetUnits asks for others.
class THECRasGeometry {
  public:
    // Resolves the plan and geometry files and indexes the geometry file; raises on failure:
    // "Can not find the project file: <name>" (and likewise for the plan and geometry files)
    // when there is no such file, the checked open's message with the system's reason when it
    // cannot be read (a folder, device or pipe; no permission; over kMaxModelFileSize), and
    // "Could not open <name>: it is no HEC-RAS model file ..." for a file of more than 65,536
    // lines plus one for every 8 bytes (blank lines count unless they end the file).
    explicit THECRasGeometry(const std::string &ProjectFileName);

    std::string ProjectFile, GeometryFile, PlanFile;
    TDoubleList RiverStations, ReachLengths, MinElevations, BridgeStations;
    // Units of the HEC-RAS model: hecras::kEnglishUnits or hecras::kMetricUnits.
    int Units = hecras::kEnglishUnits;

    // Converts every length and elevation given from now on (points, banks, decks, and the
    // reach lengths and minimum elevations of the index) to the program's units option
    // UnitsOption (1 English, 2 metric); river stations and n values stay as they are.
    void SetTargetUnits(int UnitsOption);

    // True when the model's cross sections and bridges lie in more than one reach; the same
    // river station may then stand for several sections.
    bool HasSeveralReaches() const { return m_index.severalReaches; }
    const hecras::Place &SectionPlace(int Index) const;
    const hecras::Place &BridgePlace(int Index) const;
    // The picker's texts: the station (FloatToTextTrim(12, 4)), for a bridge or culvert record
    // what it is (hecras::bridgeKindName), and, in a model of several reaches, its river and reach.
    std::vector<std::string> StationLabels() const;
    std::vector<std::string> BridgeLabels() const;

    // The readers below add to Notes, when given, what the engineer must know of what was read:
    // a part of the section that holds several n values (hecras::severalNNotes), a record read as
    // a bridge that is a culvert or a multiple opening (hecras::bridgeImportNote).

    // The first cross section whose river station lies within 5e-4 of Station; its points are
    // appended to Points.
    void ReadSection(double Station, TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                     double &nC, double &nR, std::vector<std::string> *Notes = nullptr) const;
    // The cross section at 0-based Index of RiverStations (tells apart equal stations of two
    // reaches).
    void ReadSectionAt(int Index, TVertList &Points, double &LeftBank, double &RightBank, double &nL,
                       double &nC, double &nR, std::vector<std::string> *Notes = nullptr) const;
    // The downstream deck of the Index-th (1-based) bridge or culvert as (station, high chord)
    // and (station, low chord) points, and the cross section that follows it.
    void ReadBridge(int Index, TVertList &HighChord, TVertList &LowChord, TVertList &Points, double &LeftBank,
                    double &RightBank, double &nL, double &nC, double &nR,
                    std::vector<std::string> *Notes = nullptr) const;
    // The upstream deck of the Index-th record and the cross section just upstream of it.
    void ReadBridgeUpstream(int Index, TVertList &HighChord, TVertList &LowChord, TVertList &Points,
                            double &LeftBank, double &RightBank, double &nL, double &nC, double &nR,
                            std::vector<std::string> *Notes = nullptr) const;

  private:
    void fillIndexLists();
    void deliverSection(const hecras::Record &record, TVertList &Points, double &LeftBank, double &RightBank,
                        double &nL, double &nC, double &nR, std::vector<std::string> *Notes) const;
    void readDeckAndSection(int Index, bool upstream, TVertList &HighChord, TVertList &LowChord,
                            TVertList &Points, double &LeftBank, double &RightBank, double &nL, double &nC,
                            double &nR, std::vector<std::string> *Notes) const;

    std::shared_ptr<const char[]> m_text; // the geometry file, read once (shared by copies)
    hecras::Lines m_lines;                // its lines, views into m_text
    hecras::GeometryIndex m_index;
    double m_factor = 1.0; // model lengths to target lengths
    int m_targetUnits = 0; // the units lengths are given in (0: the model's own)
};
