// Writes and reads the abutment project file. The file's lines and the fields on each are described
// once, in one table, and both the writer and the reader walk it: the writer the lines of the
// current layout, the reader those of the file's layout, deriving what the "071502" and older
// layouts lacked from the values they stored instead.
#include "abutment/ScourFile.h"

#include "abutment/ScourData.h"
#include "abutment/SectionTools.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "engineering/TextLines.h"

#include <utility>
#include <vector>

namespace scour {
namespace {

const char *const Signature = "ABUTSCOUR:V033004";

// The word of a blank chord field: no deck over that part at that face. No number reads as it, and
// the input check refuses it as typed text, so it never stands for anything else in a file.
const char *const BlankWord = "-";

// ---------------------------------------------------------------------------------------------
// The description of the file.

// The layouts a line belongs to: the current one ("033004"), "071502", and the older ones.
enum Layout : unsigned { Current = 1, Layout071502 = 2, Older = 4 };
constexpr unsigned EveryLayout = Current | Layout071502 | Older;
constexpr unsigned Newer = Current | Layout071502;

// The choices that decide which lines a file holds and how many rows its grids have: the option
// line's values, the Kf option and the pier count, and which window the file is for.
struct FileChoices {
    int Shear = 0, ScourType = 0, UnitQ = 0, CriticalVelocity = 0, Sediment = 0, ClearWater = 0, Units = 0,
        Interpolation = 0, Flow2D = 0, Orientation = 0, ApproachPoints = 0, BridgePoints = 0, DeckPoints = 0;
    int Kf = 0;
    int Piers = 0;
    bool Culvert = false;
};

// When a line is in the file.
enum class When {
    Always,
    Shear,
    ScourType,
    Sediment,
    Kf,
    UnitQ,
    CriticalVelocity,
    Flow2D,
    Culvert,
    Abutment,
    ApproachPoints,
    BridgePoints
};

bool holds(When when, const FileChoices &c) {
    switch (when) {
    case When::Always:
        return true;
    case When::Shear:
        return c.Shear == 1;
    case When::ScourType:
        return c.ScourType == 1;
    case When::Sediment:
        return c.Sediment == 1;
    case When::Kf:
        return c.Kf == 1;
    case When::UnitQ:
        return c.UnitQ == 1;
    case When::CriticalVelocity:
        return c.CriticalVelocity == 1;
    case When::Flow2D:
        return c.Flow2D == 1;
    case When::Culvert:
        return c.Culvert;
    case When::Abutment:
        return !c.Culvert;
    case When::ApproachPoints:
        return c.ApproachPoints > 0;
    case When::BridgePoints:
        return c.BridgePoints > 0;
    }
    return false;
}

// What a word of a line holds. A blank field in the middle of a line would let the following words
// slide into its place, and a field of several words would push them on; so each kind says how a
// blank text is stored, and any other text that cannot be one word is refused with its field's name.
enum class Kind {
    Text,        // an edit's text as typed; a blank one is refused unless it ends the line
    BlankIsZero, // a blank text is written "0", as it reads (the bridge n without bridge points)
    Chord,       // a blank text means no deck and is written as the blank word
    SoilLayers,  // soil-layer notation: blanks inside carry no meaning and are dropped
    Numbered,    // "<word number>:" then the text, so a blank one still takes its place
    Option,      // an option value, checked against the values it may take
    Count,       // the number of rows of a grid, checked against the rows the grid holds
    Skipped,     // a word of an older layout that the reader takes among the stored values
    Cell,        // a grid cell of a row line
    RestOfLine,  // a grid cell that is the rest of the row line: it may hold blanks
};

struct Field {
    Kind Type = Kind::Text;
    const char *Control = nullptr; // its control; for an option, what it is in messages (none: never read)
    int Row = 0;                   // the field name's row, for a text that cannot be stored
    int MoreThan = 0;              // read only where the line holds more than this many words (0: always)
    const char *Absent = nullptr;  // the control's text where the line is shorter (else left as it was)
    int FileChoices::*Choice = nullptr; // Option, Count: where its value is held
    int Low = 0, High = 0;              // Option: the values it may take; Count: the rows the grid holds
    int AbsentValue = 0;                // Option: its value where the line is shorter
    int Column = 0;                     // Cell, RestOfLine: the grid column

    // Whether a line of WordCount words holds the field.
    constexpr bool readIn(int WordCount) const { return MoreThan == 0 || WordCount > MoreThan; }
    // Read only where the line holds more than Words words; else the control gets Text, if any.
    constexpr Field ifMoreThan(int Words, const char *Text = nullptr) const {
        Field f = *this;
        f.MoreThan = Words;
        f.Absent = Text;
        return f;
    }
    // An option word that older layouts do not hold: it reads as Value there.
    constexpr Field ifMoreThanElse(int Words, int Value) const {
        Field f = *this;
        f.MoreThan = Words;
        f.AbsentValue = Value;
        return f;
    }
};

constexpr Field text(const char *control, int row) {
    return {Kind::Text, control, row};
}
constexpr Field zeroIfBlank(const char *control, int row) {
    return {Kind::BlankIsZero, control, row};
}
constexpr Field chord(const char *control, int row) {
    return {Kind::Chord, control, row};
}
constexpr Field soilLayers(const char *control, int row) {
    return {Kind::SoilLayers, control, row};
}
constexpr Field numbered(const char *control, int row) {
    return {Kind::Numbered, control, row};
}
constexpr Field option(int FileChoices::*choice, const char *what, int low, int high) {
    return {Kind::Option, what, 0, 0, nullptr, choice, low, high};
}
constexpr Field count(int FileChoices::*choice, int capacity) {
    return {Kind::Count, nullptr, 0, 0, nullptr, choice, 0, capacity};
}
constexpr Field skipped() {
    return {Kind::Skipped};
}
constexpr Field cell(int column, int row) {
    return {Kind::Cell, nullptr, row, 0, nullptr, nullptr, 0, 0, 0, column};
}
constexpr Field restOfLine(int column, int words) {
    return {Kind::RestOfLine, nullptr, 0, words, nullptr, nullptr, 0, 0, 0, column};
}

// The values an older layout stored where the current one holds control texts, by slot; a triple's
// parts follow its first slot.
enum Slot {
    DownstreamWsel = 0,
    DischargeDeduction = 1, // subtracted from the approach discharges: the discharges under the bridge
    ApproachDischarge = 4,
    UpstreamDepth = 7,
    DownstreamDepth = 10,
    BridgeTopWidth = 13,
    ChordHeight = 16,
    SlotCount = 19
};
using StoredValues = double[SlotCount];
// The stored values and the words they were read from.
struct Stored {
    StoredValues Values = {};
    std::string Words[SlotCount];
};
using Derivation = void (*)(ScourFormTexts &, const StoredValues &, const FileChoices &);

// A line of the file: the whole line as one control's text, a line of words, or one line for each
// row of a grid.
enum class LineKind { WholeLine, Words, Rows };

struct Line {
    unsigned Layouts;
    When Condition;
    LineKind Type;
    std::vector<Field> Fields;
    // Older layouts: the numbers the line stores from its first word on, into slots from First.
    int StoredFirst = 0, StoredCount = 0;
    // Older layouts: texts the layout does not hold, and the texts derived once the line is read.
    std::vector<std::pair<const char *, const char *>> Fixed = {};
    Derivation Derive = nullptr;
    // Rows: the grid and its row count.
    GridTexts ScourFormTexts::*Grid = nullptr;
    int FileChoices::*RowCount = nullptr;

    // The line of an older layout that gives controls it does not hold these texts.
    Line setting(std::vector<std::pair<const char *, const char *>> texts) && {
        Fixed = std::move(texts);
        return std::move(*this);
    }
};

Line wholeLine(const char *control, When when = When::Always) {
    return {EveryLayout, when, LineKind::WholeLine, {text(control, 0)}};
}
Line words(unsigned layouts, When when, std::vector<Field> fields) {
    return {layouts, when, LineKind::Words, std::move(fields)};
}
Line stored(unsigned layouts, std::vector<Field> fields, int first, int count, Derivation derive = nullptr) {
    return {layouts, When::Always, LineKind::Words, std::move(fields), first, count, {}, derive};
}
Line rows(GridTexts ScourFormTexts::*grid, int FileChoices::*rowCount, std::vector<Field> cells) {
    return {EveryLayout, When::Always, LineKind::Rows, std::move(cells), 0, 0, {}, nullptr, grid, rowCount};
}

// What the older layouts lacked, from the values they stored, in the decimals they were read with.
const char *const Parts[3][4] = {{"Q2hLEd", "ALEd", "HcLEd", "HdLEd"},
                                 {"Q2hCEd", "AcEd", "HcCEd", "HdCEd"},
                                 {"Q2hREd", "ArEd", "HcREd", "HdREd"}};

// The discharges under the bridge: the approach discharges less the stored deductions, to 0.01 cfs
// or, in a metric project, 0.001 m3/s (dischargeDecimals).
void deriveBridgeDischarges(ScourFormTexts &f, const StoredValues &v, const FileChoices &c) {
    for (int i = 0; i < 3; ++i)
        f.setText(Parts[i][0], FloatToTextTrim(10, dischargeDecimals(c.Units == 2),
                                               v[ApproachDischarge + i] - v[DischargeDeduction + i]));
}

// Lengths and areas worked out here keep the decimals the dialogs give them: 0.01 ft (ft^2) in an
// English project, 0.001 m (m^2) in a metric one, where 0.01 m would be about 0.03 ft.
int derivedDecimals(const FileChoices &c) {
    return lengthDecimals(c.Units);
}

// The upstream water surface: the downstream one less the channel's downstream depth plus its
// upstream depth.
void deriveUpstreamWaterSurface(ScourFormTexts &f, const StoredValues &v, const FileChoices &c) {
    f.setText("WSELUEd", FloatToText(10, derivedDecimals(c),
                                     v[DownstreamWsel] - v[DownstreamDepth + 1] + v[UpstreamDepth + 1]));
}

// The flow areas under the bridge: each part's downstream depth times its top width.
void deriveAreas(ScourFormTexts &f, const StoredValues &v, const FileChoices &c) {
    for (int i = 0; i < 3; ++i)
        f.setText(Parts[i][1],
                  FloatToText(10, derivedDecimals(c), v[DownstreamDepth + i] * v[BridgeTopWidth + i]));
}

// The low chords, the same at both faces: the downstream water surface less the part's depth plus
// the chord's height above it.
void deriveChords(ScourFormTexts &f, const StoredValues &v, const FileChoices &c) {
    for (int i = 0; i < 3; ++i) {
        const std::string chord = FloatToText(12, derivedDecimals(c),
                                              v[DownstreamWsel] - v[DownstreamDepth + i] + v[ChordHeight + i]);
        f.setText(Parts[i][2], chord);
        f.setText(Parts[i][3], chord);
    }
}

// The lines of the file in their order, each with the layouts that hold it.
const std::vector<Line> &projectLines() {
    using C = FileChoices;
    using F = ScourFormTexts;
    static const std::vector<Line> lines = {
        wholeLine("PRNameEd"),
        wholeLine("PRNOEd"),
        wholeLine("Desc1Ed"),
        wholeLine("Desc2Ed"),
        // The option flags and point counts; older layouts end after the interpolation option, which
        // is always 1 and never read.
        words(EveryLayout, When::Always,
              {option(&C::Shear, "shear stress option", 1, 2),
               option(&C::ScourType, "scour type option", 1, 2),
               option(&C::UnitQ, "unit discharge option", 1, 2),
               option(&C::CriticalVelocity, "critical velocity option", 1, 2),
               option(&C::Sediment, "sediment transport option", 1, 2),
               option(&C::ClearWater, "clear water method", 0, 2), option(&C::Units, "units option", 1, 2),
               option(&C::Interpolation, nullptr, 0, 0),
               option(&C::Flow2D, "2-D velocity option", 1, 2).ifMoreThanElse(8, 2),
               option(&C::Orientation, "section orientation", 1, 2).ifMoreThanElse(8, 1),
               count(&C::ApproachPoints, MaxSectionPoints).ifMoreThanElse(8, 0),
               count(&C::BridgePoints, MaxSectionPoints).ifMoreThanElse(8, 0),
               count(&C::DeckPoints, MaxSectionPoints).ifMoreThanElse(8, 0)}),
        // Downstream water surface, HEC-RAS discharges under the bridge (older layouts: the
        // deductions from the approach discharges), safety factor, upstream and approach surfaces.
        words(Current, When::Always,
              {text("WSELEd", 56), text("Q2hLEd", 88), text("Q2hCEd", 89), text("Q2hREd", 90),
               text("SFEd", 60), text("WSELUEd", 70).ifMoreThan(5), text("WSELAEd", 111).ifMoreThan(6)}),
        stored(Layout071502 | Older,
               {text("WSELEd", 56), skipped(), skipped(), skipped(), text("SFEd", 60),
                text("WSELUEd", 70).ifMoreThan(5), text("WSELAEd", 111).ifMoreThan(6)},
               DownstreamWsel, 4),
        words(Current, When::Always,
              {numbered("Q2oLEd", 91), numbered("Q2oCEd", 92), numbered("Q2oREd", 93)}),
        words(Current, When::Always,
              {text("QLEd", 1), text("QCEd", 2), text("QREd", 3),
               option(&C::Kf, "Kf option", 1, 2).ifMoreThanElse(3, 2)}),
        stored(Layout071502 | Older,
               {text("QLEd", 1), text("QCEd", 2), text("QREd", 3),
                option(&C::Kf, "Kf option", 1, 2).ifMoreThanElse(3, 2)},
               ApproachDischarge, 3, deriveBridgeDischarges),
        // The bridge n read here are those of a bridge grid without points: the bridge section's
        // header, read later, holds them when the grid has points.
        words(EveryLayout, When::Always,
              {text("WLEd", 4), text("WCEd", 5), text("WREd", 6), zeroIfBlank("nLBEd", 115),
               zeroIfBlank("nCBEd", 116), zeroIfBlank("nRBEd", 117)}),
        words(EveryLayout, When::Always, {text("d1LEd", 7), text("d1CEd", 8), text("d1REd", 9)}),
        words(EveryLayout, When::Always,
              {text("D50LEd", 13), text("D50CEd", 14), text("D50REd", 15), text("ZLEd", 84).ifMoreThan(3),
               text("ZREd", 85).ifMoreThan(3), text("SEd", 86).ifMoreThan(5)}),
        words(EveryLayout, When::Shear, {text("TcLEd", 16), text("TcCEd", 17), text("TcREd", 18)}),
        words(EveryLayout, When::Shear, {text("T1LEd", 19), text("T1CEd", 20), text("T1REd", 21)}),
        wholeLine("ComboBox1", When::ScourType),
        wholeLine("ComboBox2", When::ScourType),
        wholeLine("ComboBox3", When::ScourType),
        words(EveryLayout, When::Sediment,
              {text("ThetaLEd", 61), text("ThetaCEd", 62), text("ThetaREd", 63)}),
        wholeLine("ComboBox4"),
        wholeLine("ComboBox5"),
        // Setbacks, the abutments' X1 and X2, skews; the culvert has no X1 and X2. Older layouts
        // have no X2 (1), and a line without skews has them square (90).
        words(EveryLayout, When::Culvert,
              {text("SetbackLEd", 27), text("SetbackREd", 28), text("SkewLEd", 66), text("SkewREd", 67)}),
        words(Newer, When::Abutment,
              {text("SetbackLEd", 27), text("SetbackREd", 28), text("X1LEd", 64), text("X1REd", 65),
               text("X2LEd", 68).ifMoreThan(4, "1"), text("X2REd", 69).ifMoreThan(4, "1"),
               text("SkewLEd", 66).ifMoreThan(4, "90"), text("SkewREd", 67).ifMoreThan(4, "90")}),
        words(Older, When::Abutment,
              {text("SetbackLEd", 27), text("SetbackREd", 28), text("X1LEd", 64), text("X1REd", 65),
               text("SkewLEd", 66).ifMoreThan(4, "90"), text("SkewREd", 67).ifMoreThan(4, "90")})
            .setting({{"X2LEd", "1"}, {"X2REd", "1"}}),
        // Flow areas under the bridge (older layouts: the upstream depths).
        words(Newer, When::Always, {text("ALEd", 71), text("AcEd", 72), text("ArEd", 73)}),
        stored(Older, {}, UpstreamDepth, 3),
        words(EveryLayout, When::Kf, {text("KfLEd", 118), text("KfREd", 119)}),
        // Degradation (older layouts: the downstream depths, and no degradation).
        words(Newer, When::Always, {text("DegradeLEd", 74), text("DegradeCEd", 75), text("DegradeREd", 76)}),
        stored(Older, {}, DownstreamDepth, 3, deriveUpstreamWaterSurface)
            .setting({{"DegradeLEd", "0"}, {"DegradeCEd", "0"}, {"DegradeREd", "0"}}),
        words(Newer, When::Always, {text("WBLEd", 38), text("WBCEd", 39), text("WBREd", 40)}),
        stored(Older, {text("WBLEd", 38), text("WBCEd", 39), text("WBREd", 40)}, BridgeTopWidth, 3,
               deriveAreas),
        // Chords at the upstream face and the bed there; chords at the downstream face and the
        // velocities upstream (older layouts: one line of chord heights for both faces).
        words(Newer, When::Always,
              {chord("HcLEd", 41), chord("HcCEd", 42), chord("HcREd", 43), chord("HhLEd", 120),
               chord("HhCEd", 121), chord("HhREd", 122), text("UbLEd", 126), text("UbCEd", 127),
               text("UbREd", 128)}),
        words(Newer, When::Always,
              {chord("HdLEd", 78), chord("HdCEd", 79), chord("HdREd", 80), text("VuLEd", 123),
               text("VuCEd", 124), text("VuREd", 125)}),
        stored(Older, {}, ChordHeight, 3, deriveChords),
        words(EveryLayout, When::Always,
              {soilLayers("D50BLEd", 47), soilLayers("D50BCEd", 48), soilLayers("D50BREd", 49),
               text("MigrateEd", 77).ifMoreThan(3, "No")}),
        words(EveryLayout, When::UnitQ, {text("Q2LEd", 50), text("Q2CEd", 51), text("Q2REd", 52)}),
        words(EveryLayout, When::CriticalVelocity, {text("VCLEd", 53), text("VCCEd", 54), text("VCREd", 55)}),
        words(EveryLayout, When::Flow2D, {text("VfaceLEd", 96), text("VFaceREd", 97)}),
        words(EveryLayout, When::Flow2D, {text("VaveLEd", 98), text("VaveREd", 99)}),
        // Piers: elevation, distance and the ID, which is the rest of the line and may hold blanks.
        words(EveryLayout, When::Always, {count(&C::Piers, MaxPierRows), text("LAbutOffEd", 81)}),
        rows(&F::StringGrid1, &C::Piers, {cell(2, 82), cell(3, 83), restOfLine(1, 2)}),
        words(EveryLayout, When::ApproachPoints,
              {text("LeftAPtEd", 100), text("RightAPtEd", 101), text("nLAEd", 112), text("nCAEd", 113),
               text("nRAEd", 114)}),
        rows(&F::StringGrid2, &C::ApproachPoints, {cell(1, 102), cell(2, 103)}),
        words(EveryLayout, When::BridgePoints,
              {text("LeftBPtEd", 104), text("RightBPtEd", 105), text("nLBEd", 115), text("nCBEd", 116),
               text("nRBEd", 117)}),
        rows(&F::StringGrid3, &C::BridgePoints, {cell(1, 106), cell(2, 107)}),
        rows(&F::StringGrid4, &C::DeckPoints, {cell(1, 108), cell(2, 109), cell(3, 110)}),
    };
    return lines;
}

// ---------------------------------------------------------------------------------------------
// The writer.

std::string trimmed(const std::string &s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// A whole-line text: line breaks would split the record, so they become blanks.
std::string oneLine(const std::string &s) {
    std::string out = s;
    for (char &c : out)
        if (c == '\n' || c == '\r')
            c = ' ';
    return out;
}

// A field whose text cannot be stored; the writer names it in its window's words.
struct RefusedField {
    int Row;
};

[[noreturn]] void refuse(int row) {
    throw RefusedField{row};
}

// The word of a field as the file holds it (empty for a blank that may only end the line).
std::string fieldWord(const Field &f, const ScourFormTexts &form, const FileChoices &choices, int wordNo) {
    if (f.Type == Kind::Option || f.Type == Kind::Count)
        return std::to_string(choices.*f.Choice);
    std::string t = trimmed(form.text(f.Control));
    if (f.Type == Kind::SoilLayers)
        RemoveBlanks(t);
    // A text of several words, or a chord typed as the blank chord's word (which would come back as
    // a blank, no deck), cannot be read back as it stands.
    if (t.find(' ') != std::string::npos || (f.Type == Kind::Chord && t == BlankWord))
        refuse(f.Row);
    if (f.Type == Kind::Chord && t.empty())
        return BlankWord;
    if (f.Type == Kind::Numbered)
        return std::to_string(wordNo) + ":" + t;
    return t;
}

std::string wordsLine(const Line &line, const ScourFormTexts &form, const FileChoices &choices) {
    std::vector<std::string> texts;
    for (const Field &f : line.Fields)
        texts.push_back(fieldWord(f, form, choices, static_cast<int>(texts.size()) + 1));
    // Blank fields at the end of the line read back blank; others must hold a word.
    size_t used = texts.size();
    while (used > 0 && texts[used - 1].empty())
        --used;
    std::string out;
    for (size_t i = 0; i < used; ++i) {
        if (texts[i].empty()) {
            if (line.Fields[i].Type != Kind::BlankIsZero)
                refuse(line.Fields[i].Row);
            texts[i] = "0";
        }
        if (i > 0)
            out += ' ';
        out += texts[i];
    }
    return out;
}

// A grid row: each cell one word, and the rest of the line, blanks and all, last.
std::string rowLine(const Line &line, const GridTexts &grid, int row) {
    std::string out;
    for (const Field &f : line.Fields) {
        if (f.Type == Kind::RestOfLine) {
            const std::string rest = oneLine(grid.cell(f.Column, row));
            const auto first = rest.find_first_not_of(' ');
            if (first != std::string::npos)
                out += " " + rest.substr(first);
            continue;
        }
        const std::string t = trimmed(grid.cell(f.Column, row));
        if (t.empty() || t.find(' ') != std::string::npos)
            refuse(f.Row);
        out += (out.empty() ? "" : " ") + t;
    }
    return out;
}

FileChoices choicesOf(const ScourData &d, bool culvert) {
    FileChoices c;
    c.Shear = d.ShearOption;
    c.ScourType = d.ScourTypeOption;
    c.UnitQ = d.UnitQOption;
    c.CriticalVelocity = d.CriticalVelocityOption;
    c.Sediment = d.SedimentOption;
    c.ClearWater = d.ClearWaterMethod;
    c.Units = d.UnitsOption;
    c.Interpolation = d.InterpolationOption;
    c.Flow2D = d.Flow2DOption;
    c.Orientation = d.OrientationOption;
    c.ApproachPoints = d.ApproachPointCount;
    c.BridgePoints = d.BridgePointCount;
    c.DeckPoints = d.DeckPointCount;
    c.Kf = d.KfOption;
    c.Piers = d.PierCount;
    c.Culvert = culvert;
    return c;
}

std::string writeProjectLines(const ScourFormTexts &Form, const FileChoices &choices) {
    std::string out = std::string(Signature) + "\n";
    for (const Line &line : projectLines()) {
        if (!(line.Layouts & Current) || !holds(line.Condition, choices))
            continue;
        switch (line.Type) {
        case LineKind::WholeLine:
            out += oneLine(Form.text(line.Fields.front().Control)) + "\n";
            break;
        case LineKind::Words:
            out += wordsLine(line, Form, choices) + "\n";
            break;
        case LineKind::Rows:
            for (int r = 1; r <= choices.*line.RowCount; ++r)
                out += rowLine(line, Form.*line.Grid, r) + "\n";
            break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The reader.

void checkCount(int count, int capacity) {
    if (count > capacity)
        RaiseError("The file lists " + std::to_string(count) + " rows where the grid holds " +
                   std::to_string(capacity));
    if (count < 0)
        RaiseError("The file lists " + std::to_string(count) + " rows");
}

// An option value the layout does not allow would open as another project's method or units.
void checkOption(int value, int low, int high, const char *what) {
    if (value < low || value > high)
        RaiseError(std::string("the ") + what + " must be " + std::to_string(low) +
                   (high - low > 1 ? " to " : " or ") + std::to_string(high) + ", not " +
                   std::to_string(value));
}

bool holdsText(const Field &f) {
    return f.Type != Kind::Option && f.Type != Kind::Count && f.Type != Kind::Skipped;
}

// An option or count the reader takes (the interpolation option is always 1 and never read).
bool isChoice(const Field &f) {
    return (f.Type == Kind::Option && f.Control) || f.Type == Kind::Count;
}

// The text of a field as the window shows it.
std::string controlText(const Field &f, std::string word) {
    if (f.Type == Kind::Chord && word == BlankWord)
        return {};
    if (f.Type == Kind::Numbered) {
        const auto colon = word.find(':');
        if (colon != std::string::npos)
            return word.substr(colon + 1);
    }
    return word;
}

void readTexts(const Line &line, const std::string &text, int wordCount, ScourFormTexts &f) {
    int wordNo = 0;
    for (const Field &field : line.Fields) {
        ++wordNo;
        if (!holdsText(field))
            continue;
        if (field.readIn(wordCount))
            f.setText(field.Control, controlText(field, GetWord(text, wordNo)));
        else if (field.Absent)
            f.setText(field.Control, field.Absent);
    }
    for (const auto &[control, fixed] : line.Fixed)
        f.setText(control, fixed);
}

// The options and counts of a line: all converted, then all checked.
void readChoices(const Line &line, const std::string &text, int wordCount, FileChoices &choices) {
    int wordNo = 0;
    for (const Field &field : line.Fields) {
        ++wordNo;
        if (isChoice(field))
            choices.*field.Choice = field.readIn(wordCount) ? WordToInt(text, wordNo) : field.AbsentValue;
    }
    for (const Field &field : line.Fields) {
        if (field.Type == Kind::Option && field.Control)
            checkOption(choices.*field.Choice, field.Low, field.High, field.Control);
        else if (field.Type == Kind::Count)
            checkCount(choices.*field.Choice, field.High);
    }
}

// The texts of a line's fields, its stored numbers and its options, converted in that order, so a
// file with several faults is refused for the one it always was; then what an older layout lacked.
void readWords(const Line &line, const std::string &text, ScourFormTexts &f, FileChoices &choices,
               Stored &stored) {
    const int wordCount = WordCount(text);
    readTexts(line, text, wordCount, f);
    for (int i = 0; i < line.StoredCount; ++i) {
        stored.Words[line.StoredFirst + i] = GetWord(text, i + 1);
        stored.Values[line.StoredFirst + i] = WordToFloat(text, i + 1);
    }
    readChoices(line, text, wordCount, choices);
    if (line.Derive)
        line.Derive(f, stored.Values, choices);
}

void readRow(const Line &line, const std::string &text, GridTexts &grid, int row) {
    int wordNo = 0;
    for (const Field &field : line.Fields) {
        ++wordNo;
        if (field.Type == Kind::RestOfLine) {
            if (field.readIn(WordCount(text)))
                grid.setCell(field.Column, row, text.substr(WordPos(text, wordNo) - 1));
        } else {
            grid.setCell(field.Column, row, GetWord(text, wordNo));
        }
    }
}

// The window's choices from the file's options.
void setChoices(ScourFormTexts &f, const FileChoices &c) {
    f.Checked[1] = c.Shear == 1;
    f.Checked[2] = c.ScourType == 1;
    f.Checked[3] = c.UnitQ == 1;
    f.Checked[4] = c.CriticalVelocity == 1;
    f.Checked[5] = c.Sediment == 1;
    f.Checked[6] = c.Flow2D == 1;
    f.Checked[7] = c.Kf == 1;
    f.ClearWaterItem = c.ClearWater == 0 ? 1 : c.ClearWater == 2 ? 2 : 0;
    f.MetricUnits = c.Units != 1;
    f.OrientationItem = c.Orientation == 2 ? 1 : 0;
}

Layout layoutOf(const std::string &signatureLine) {
    if (signatureLine.substr(0, 9) != "ABUTSCOUR")
        RaiseError("Not a ABUTMENT SCOUR file");
    const std::string version = signatureLine.size() > 11 ? signatureLine.substr(11, 6) : std::string();
    return version == "033004" ? Current : version == "071502" ? Layout071502 : Older;
}

ProjectFileContents readProjectLines(TextLines &in, bool IsCulvert) {
    ProjectFileContents contents;
    ScourFormTexts &f = contents.Form;
    setGridHeadings(f);
    const Layout layout = layoutOf(in.next());
    FileChoices choices;
    choices.Culvert = IsCulvert;
    Stored stored;
    for (const Line &line : projectLines()) {
        if (!(line.Layouts & layout) || !holds(line.Condition, choices))
            continue;
        switch (line.Type) {
        case LineKind::WholeLine:
            f.setText(line.Fields.front().Control, in.next());
            break;
        case LineKind::Words:
            readWords(line, in.next(), f, choices, stored);
            break;
        case LineKind::Rows:
            for (int r = 1; r <= choices.*line.RowCount; ++r)
                readRow(line, in.next(), f.*line.Grid, r);
            break;
        }
    }
    setChoices(f, choices);
    contents.CurrentLayout = layout == Current;
    contents.NewerLayout = layout & Newer;
    for (int i = 0; i < 3; ++i)
        contents.StoredDepths[i] = stored.Words[DownstreamDepth + i];
    return contents;
}

} // namespace

std::string writeProjectText(const ScourFormTexts &Form, const ScourData &d, bool IsCulvert) {
    try {
        return writeProjectLines(Form, choicesOf(d, IsCulvert));
    } catch (const RefusedField &f) {
        RaiseInputError(f.Row, IsCulvert);
    }
}

ScourFormTexts readProjectText(const std::string &Text, bool IsCulvert, const std::string &FileName) {
    return readProjectFile(Text, IsCulvert, FileName).Form;
}

ProjectFileContents readProjectFile(const std::string &Text, bool IsCulvert, const std::string &FileName) {
    // Every message names the file and the line being read when it failed.
    TextLines in(Text);
    try {
        return readProjectLines(in, IsCulvert);
    } catch (const std::exception &e) {
        RaiseReadError(FileName, in.lineNo(), e.what());
    }
}

} // namespace scour
