// The texts of the abutment window's input controls, gathered into one plain value so that the
// input check (ReadInput), the project file and the tests work without a window: edit and combo
// texts by control name, the option controls, and the four grids' cells. The window moves its
// controls into this value and back; everything below turns it into the module data.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct InputFieldCursor;

// Cells of a string grid, row 0 being the heading row; cells outside the grid read as empty.
struct GridTexts {
    std::vector<std::vector<std::string>> Rows;

    int rowCount() const { return static_cast<int>(Rows.size()); }
    const std::string &cell(int col, int row) const;
    // Grows the grid as needed.
    void setCell(int col, int row, const std::string &text);
};

struct ScourFormTexts {
    // Texts of single-line edits and combo boxes, by control name; a name not present is empty.
    std::map<std::string, std::string> Texts;
    // CheckBox1..CheckBox7 (index 0 unused).
    bool Checked[8] = {};
    int ClearWaterItem = 0;   // RadioGroup2 item index
    bool MetricUnits = false; // RadioButton12 selected (else RadioButton11)
    int OrientationItem = 0;  // RadioGroup1 item index
    GridTexts StringGrid1;    // piers: number, ID, scour elevation, distance
    GridTexts StringGrid2;    // approach section: number, station, elevation
    GridTexts StringGrid3;    // bridge section: number, station, elevation
    GridTexts StringGrid4;    // deck: number, station, high chord, low chord

    const std::string &text(const std::string &name) const;
    void setText(const std::string &name, const std::string &value) { Texts[name] = value; }
};

// Option flags of the module data from the Project Info controls.
void ReadOptions(const ScourFormTexts &Form);

// Soil layers of a bridge part from the notation "T1*D1+T2*D2+D3" (at most three layers, the last
// one unbounded); lengths are divided by the length factor of the units option. Nothing is stored
// unless the whole text is sound.
void ParseSoilLayers(const std::string &Text, int Part);
// true (live bed) for a text holding "LIVE", false for "CLEAR", any case.
bool ParseScourType(const std::string &Text);
// The abutment window's abutment types: 1 vertical, 2 wingwall, 3 spill-through.
int ParseAbutmentTypeText(const std::string &Text);

namespace scour {

// true when the type text holds key (upper case) in any case.
bool typeTextHolds(const std::string &text, const char *key);

// Which window reads the input decides the abutment-only fields (X1/X2) and the culvert's copy of
// the channel's submergence to both sides.
struct ReadInputContext {
    bool IsCulvert = false;
    std::function<int(const std::string &)> ParseAbutmentType = ParseAbutmentTypeText;
};

// Reads and checks every input into the module data, in the window's reading order. Any failure
// raises "Error in input: " followed by the name of the field being read or tested; values read
// before it keep their new values.
void readInput(const ScourFormTexts &Form, const ReadInputContext &Context);

// The first approach field (its row and why) that the module data's approach flow makes
// impossible: a part carrying a discharge without a width, depth, grain size or (typed) critical
// shear stress, or with a unit discharge or velocity far beyond any river; row 0 when none.
std::pair<int, std::string> ApproachFlowFault();

// The value of one numeric field, converted and range-checked the way its reader does it.
using FieldValue = std::function<double(const char *Control, int Row)>;
// The downstream low chords of the three parts into the module data. A blank one means no deck
// over that part at the downstream face (an empty chord); a typed value, 0 included, is a chord.
void readDownstreamChords(const ScourFormTexts &Form, const FieldValue &Value);
// The upstream low chords and then the high chords of the three parts. A part whose two fields are
// both blank has no deck over it at the upstream face (both chords empty); one of them blank
// beside a typed one is refused through Cursor, as is a high chord not above its low chord.
// IsCulvert names the culvert's roof in the refusal.
void readUpstreamChords(InputFieldCursor &Cursor, const ScourFormTexts &Form, const FieldValue &Value,
                        bool IsCulvert);

// The abutment and scour types of the form, through the given abutment-type parser; raises the
// parser's own message.
void readScourTypes(const ScourFormTexts &Form,
                    const std::function<int(const std::string &)> &ParseAbutmentType);

// Names of the single-line edits and combo boxes whose texts a form holds, in page order.
const std::vector<std::string> &inputControlNames();

// Rows of the grids, heading row included.
constexpr int PierGridRows = 51;
constexpr int SectionGridRows = 501;

// Headings and row numbers of the four grids (the cells below the headings are kept).
void setGridHeadings(ScourFormTexts &Form);

} // namespace scour
