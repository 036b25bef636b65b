// Writes and reads the abutment project file. The writer emits only the current layout; the
// reader also takes the "071502" layout and the older ones, deriving the fields those lacked.
#include "abutment/ScourFile.h"

#include "abutment/ScourData.h"
#include "engineering/StringU.h"
#include "engineering/TextLines.h"

#include <vector>

namespace scour {
namespace {

const char *const Signature = "ABUTSCOUR:V033004";

std::string trimmed(const std::string &s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// A whole-line text: line breaks would split the record, so they become blanks.
std::string wholeLine(const std::string &s) {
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

// One field of a line of words. A blank field in the middle of a line would let the following
// words slide into its place, and a field of several words would push them on; so a blank field
// that reads as 0 is written "0", blanks inside a soil-layer text are dropped, and any other such
// text is refused with its field's name.
struct WordField {
    const char *Control;
    int Row;                  // field-name row for a refusal
    bool BlankIsZero = false; // a blank text reads as 0 (the bridge n without bridge points)
    bool Compact = false;     // blanks inside carry no meaning (soil-layer notation)
    bool BlankMarked = false; // a blank text means something (a chord: no deck) and is written BlankWord
};

// The word of a blank chord field: no deck over that part at that face. No number reads as it, and
// the input check refuses it as typed text, so it never stands for anything else in a file.
const char *const BlankWord = "-";

class LineWriter {
  public:
    explicit LineWriter(const ScourFormTexts &form) : m_form(form) {}

    void line(const std::string &s) { m_out += s + "\n"; }

    // Tail: words that always follow the fields on the line (so no field of it is trailing).
    void words(std::initializer_list<WordField> fields, const std::string &tail = {}) {
        std::vector<std::string> texts;
        std::vector<const WordField *> specs;
        for (const WordField &f : fields) {
            std::string t = trimmed(m_form.text(f.Control));
            if (f.Compact)
                RemoveBlanks(t);
            // A text of several words, or a chord typed as the blank chord's word (which would
            // come back as a blank, no deck), cannot be read back as it stands.
            if (t.find(' ') != std::string::npos || (f.BlankMarked && t == BlankWord))
                refuse(f.Row);
            if (f.BlankMarked && t.empty())
                t = BlankWord;
            texts.push_back(t);
            specs.push_back(&f);
        }
        // Blank fields at the end of the line read back blank; others must hold a word.
        size_t used = texts.size();
        while (tail.empty() && used > 0 && texts[used - 1].empty())
            --used;
        std::string out;
        for (size_t i = 0; i < used; ++i) {
            if (texts[i].empty()) {
                if (!specs[i]->BlankIsZero)
                    refuse(specs[i]->Row);
                texts[i] = "0";
            }
            if (i > 0)
                out += ' ';
            out += texts[i];
        }
        if (!tail.empty())
            out += (out.empty() ? "" : " ") + tail;
        line(out);
    }

    const std::string &text() const { return m_out; }

  private:
    const ScourFormTexts &m_form;
    std::string m_out;
};

std::string intLine(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(v);
    }
    return out;
}

// A grid cell written as one word of a row line.
std::string cellWord(const GridTexts &grid, int col, int row, int fieldRow, bool last = false) {
    std::string t = trimmed(grid.cell(col, row));
    if (t.empty() && last)
        return t;
    if (t.empty() || t.find(' ') != std::string::npos)
        refuse(fieldRow);
    return t;
}

std::string writeProjectLines(const ScourFormTexts &Form, const ScourData &d, bool IsCulvert);

} // namespace

std::string writeProjectText(const ScourFormTexts &Form, const ScourData &d, bool IsCulvert) {
    try {
        return writeProjectLines(Form, d, IsCulvert);
    } catch (const RefusedField &f) {
        RaiseInputError(f.Row, IsCulvert);
    }
}

namespace {

std::string writeProjectLines(const ScourFormTexts &Form, const ScourData &d, bool IsCulvert) {
    LineWriter w(Form);
    w.line(Signature);
    w.line(wholeLine(Form.text("PRNameEd")));
    w.line(wholeLine(Form.text("PRNOEd")));
    w.line(wholeLine(Form.text("Desc1Ed")));
    w.line(wholeLine(Form.text("Desc2Ed")));
    w.line(
        intLine({d.ShearOption, d.ScourTypeOption, d.UnitQOption, d.CriticalVelocityOption, d.SedimentOption,
                 d.ClearWaterMethod, d.UnitsOption, d.InterpolationOption, d.Flow2DOption,
                 d.OrientationOption, d.ApproachPointCount, d.BridgePointCount, d.DeckPointCount}));
    w.words({{"WSELEd", 56},
             {"Q2hLEd", 88},
             {"Q2hCEd", 89},
             {"Q2hREd", 90},
             {"SFEd", 60},
             {"WSELUEd", 70},
             {"WSELAEd", 111}});
    // The overrides carry a prefix, so a blank one still takes its place.
    {
        const char *names[3] = {"Q2oLEd", "Q2oCEd", "Q2oREd"};
        std::string out;
        for (int i = 0; i < 3; ++i) {
            const std::string t = trimmed(Form.text(names[i]));
            if (t.find(' ') != std::string::npos)
                refuse(91 + i);
            out += (i ? " " : "") + std::to_string(i + 1) + ":" + t;
        }
        w.line(out);
    }
    w.words({{"QLEd", 1}, {"QCEd", 2}, {"QREd", 3}}, std::to_string(d.KfOption));
    w.words({{"WLEd", 4},
             {"WCEd", 5},
             {"WREd", 6},
             {"nLBEd", 115, true},
             {"nCBEd", 116, true},
             {"nRBEd", 117, true}});
    w.words({{"d1LEd", 7}, {"d1CEd", 8}, {"d1REd", 9}});
    w.words({{"D50LEd", 13}, {"D50CEd", 14}, {"D50REd", 15}, {"ZLEd", 84}, {"ZREd", 85}, {"SEd", 86}});
    if (d.ShearOption == 1) {
        w.words({{"TcLEd", 16}, {"TcCEd", 17}, {"TcREd", 18}});
        w.words({{"T1LEd", 19}, {"T1CEd", 20}, {"T1REd", 21}});
    }
    if (d.ScourTypeOption == 1) {
        w.line(wholeLine(Form.text("ComboBox1")));
        w.line(wholeLine(Form.text("ComboBox2")));
        w.line(wholeLine(Form.text("ComboBox3")));
    }
    if (d.SedimentOption == 1)
        w.words({{"ThetaLEd", 61}, {"ThetaCEd", 62}, {"ThetaREd", 63}});
    w.line(wholeLine(Form.text("ComboBox4")));
    w.line(wholeLine(Form.text("ComboBox5")));
    if (IsCulvert)
        w.words({{"SetbackLEd", 27}, {"SetbackREd", 28}, {"SkewLEd", 66}, {"SkewREd", 67}});
    else
        w.words({{"SetbackLEd", 27},
                 {"SetbackREd", 28},
                 {"X1LEd", 64},
                 {"X1REd", 65},
                 {"X2LEd", 68},
                 {"X2REd", 69},
                 {"SkewLEd", 66},
                 {"SkewREd", 67}});
    w.words({{"ALEd", 71}, {"AcEd", 72}, {"ArEd", 73}});
    if (d.KfOption == 1)
        w.words({{"KfLEd", 118}, {"KfREd", 119}});
    w.words({{"DegradeLEd", 74}, {"DegradeCEd", 75}, {"DegradeREd", 76}});
    w.words({{"WBLEd", 38}, {"WBCEd", 39}, {"WBREd", 40}});
    w.words({{"HcLEd", 41, false, false, true},
             {"HcCEd", 42, false, false, true},
             {"HcREd", 43, false, false, true},
             {"HhLEd", 120, false, false, true},
             {"HhCEd", 121, false, false, true},
             {"HhREd", 122, false, false, true},
             {"UbLEd", 126},
             {"UbCEd", 127},
             {"UbREd", 128}});
    w.words({{"HdLEd", 78, false, false, true},
             {"HdCEd", 79, false, false, true},
             {"HdREd", 80, false, false, true},
             {"VuLEd", 123},
             {"VuCEd", 124},
             {"VuREd", 125}});
    w.words({{"D50BLEd", 47, false, true},
             {"D50BCEd", 48, false, true},
             {"D50BREd", 49, false, true},
             {"MigrateEd", 77}});
    if (d.UnitQOption == 1)
        w.words({{"Q2LEd", 50}, {"Q2CEd", 51}, {"Q2REd", 52}});
    if (d.CriticalVelocityOption == 1)
        w.words({{"VCLEd", 53}, {"VCCEd", 54}, {"VCREd", 55}});
    if (d.Flow2DOption == 1) {
        w.words({{"VfaceLEd", 96}, {"VFaceREd", 97}});
        w.words({{"VaveLEd", 98}, {"VaveREd", 99}});
    }
    {
        const std::string offset = trimmed(Form.text("LAbutOffEd"));
        if (offset.find(' ') != std::string::npos)
            refuse(81);
        w.line(std::to_string(d.PierCount) + (offset.empty() ? "" : " " + offset));
    }
    for (int r = 1; r <= d.PierCount; ++r) {
        std::string line = cellWord(Form.StringGrid1, 2, r, 82) + " " + cellWord(Form.StringGrid1, 3, r, 83);
        // The ID is the rest of the line from its third word, so it may hold blanks.
        const std::string id = wholeLine(Form.StringGrid1.cell(1, r));
        const auto first = id.find_first_not_of(' ');
        if (first != std::string::npos)
            line += " " + id.substr(first);
        w.line(line);
    }
    if (d.ApproachPointCount > 0) {
        w.words({{"LeftAPtEd", 100}, {"RightAPtEd", 101}, {"nLAEd", 112}, {"nCAEd", 113}, {"nRAEd", 114}});
        for (int r = 1; r <= d.ApproachPointCount; ++r)
            w.line(cellWord(Form.StringGrid2, 1, r, 102) + " " + cellWord(Form.StringGrid2, 2, r, 103));
    }
    if (d.BridgePointCount > 0) {
        w.words({{"LeftBPtEd", 104}, {"RightBPtEd", 105}, {"nLBEd", 115}, {"nCBEd", 116}, {"nRBEd", 117}});
        for (int r = 1; r <= d.BridgePointCount; ++r)
            w.line(cellWord(Form.StringGrid3, 1, r, 106) + " " + cellWord(Form.StringGrid3, 2, r, 107));
    }
    if (d.DeckPointCount > 0) {
        for (int r = 1; r <= d.DeckPointCount; ++r)
            w.line(cellWord(Form.StringGrid4, 1, r, 108) + " " + cellWord(Form.StringGrid4, 2, r, 109) + " " +
                   cellWord(Form.StringGrid4, 3, r, 110));
    }
    return w.text();
}

} // namespace

namespace {

void toEdits(ScourFormTexts &f, const std::string &line, std::initializer_list<const char *> names,
             int firstWord = 1) {
    int n = firstWord;
    for (const char *name : names)
        f.setText(name, GetWord(line, n++));
}

// The chord fields of a line: the blank word gives back the blank field (no deck).
void chordsToEdits(ScourFormTexts &f, const std::string &line, std::initializer_list<const char *> names) {
    int n = 1;
    for (const char *name : names) {
        const std::string word = GetWord(line, n++);
        f.setText(name, word == BlankWord ? std::string() : word);
    }
}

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

ScourFormTexts readProjectLines(TextLines &in, bool IsCulvert);

} // namespace

ScourFormTexts readProjectText(const std::string &Text, bool IsCulvert, const std::string &FileName) {
    // Every message names the file and the line being read when it failed.
    TextLines in(Text);
    try {
        return readProjectLines(in, IsCulvert);
    } catch (const std::exception &e) {
        RaiseReadError(FileName, in.lineNo(), e.what());
    }
}

namespace {

ScourFormTexts readProjectLines(TextLines &in, bool IsCulvert) {
    ScourFormTexts f;
    setGridHeadings(f);

    const std::string &first = in.next();
    if (first.substr(0, 9) != "ABUTSCOUR")
        RaiseError("Not a ABUTMENT SCOUR file");
    const std::string version = first.size() > 11 ? first.substr(11, 6) : std::string();
    const bool current = version == "033004";
    const bool newer = current || version == "071502";

    f.setText("PRNameEd", in.next());
    f.setText("PRNOEd", in.next());
    f.setText("Desc1Ed", in.next());
    f.setText("Desc2Ed", in.next());

    // Option flags and point counts.
    const std::string options = in.next();
    const int shear = WordToInt(options, 1), scourType = WordToInt(options, 2), unitQ = WordToInt(options, 3),
              critVel = WordToInt(options, 4), sediment = WordToInt(options, 5),
              clearWater = WordToInt(options, 6), units = WordToInt(options, 7);
    int flow2D = 2, orientation = 1, approachCount = 0, bridgeCount = 0, deckCount = 0;
    if (WordCount(options) > 8) {
        flow2D = WordToInt(options, 9);
        orientation = WordToInt(options, 10);
        approachCount = WordToInt(options, 11);
        bridgeCount = WordToInt(options, 12);
        deckCount = WordToInt(options, 13);
    }
    checkOption(shear, 1, 2, "shear stress option");
    checkOption(scourType, 1, 2, "scour type option");
    checkOption(unitQ, 1, 2, "unit discharge option");
    checkOption(critVel, 1, 2, "critical velocity option");
    checkOption(sediment, 1, 2, "sediment transport option");
    checkOption(clearWater, 0, 2, "clear water method");
    checkOption(units, 1, 2, "units option");
    checkOption(flow2D, 1, 2, "2-D velocity option");
    checkOption(orientation, 1, 2, "section orientation");
    checkCount(approachCount, MaxSectionPoints);
    checkCount(bridgeCount, MaxSectionPoints);
    checkCount(deckCount, MaxSectionPoints);
    f.Checked[1] = shear == 1;
    f.Checked[2] = scourType == 1;
    f.Checked[3] = unitQ == 1;
    f.Checked[4] = critVel == 1;
    f.Checked[5] = sediment == 1;
    f.Checked[6] = flow2D == 1;
    f.ClearWaterItem = clearWater == 0 ? 1 : clearWater == 2 ? 2 : 0;
    f.MetricUnits = units != 1;
    f.OrientationItem = orientation == 2 ? 1 : 0;

    // Downstream water surface, HEC-RAS discharges (or the older stored values), safety factor.
    const std::string l7 = in.next();
    f.setText("WSELEd", GetWord(l7, 1));
    double downstreamWsel = 0;
    double h[4] = {};
    if (current) {
        toEdits(f, l7, {"Q2hLEd", "Q2hCEd", "Q2hREd"}, 2);
    } else {
        downstreamWsel = WordToFloat(l7, 1);
        for (int i = 1; i <= 3; ++i)
            h[i] = WordToFloat(l7, i + 1);
    }
    f.setText("SFEd", GetWord(l7, 5));
    if (WordCount(l7) > 5)
        f.setText("WSELUEd", GetWord(l7, 6));
    if (WordCount(l7) > 6)
        f.setText("WSELAEd", GetWord(l7, 7));

    if (current) {
        const std::string l8 = in.next();
        const char *names[4] = {nullptr, "Q2oLEd", "Q2oCEd", "Q2oREd"};
        for (int i = 1; i <= 3; ++i) {
            const std::string word = GetWord(l8, i);
            const auto colon = word.find(':');
            f.setText(names[i], colon == std::string::npos ? word : word.substr(colon + 1));
        }
    }

    const std::string l9 = in.next();
    toEdits(f, l9, {"QLEd", "QCEd", "QREd"});
    if (!current) {
        const char *names[4] = {nullptr, "Q2hLEd", "Q2hCEd", "Q2hREd"};
        for (int i = 1; i <= 3; ++i)
            f.setText(names[i], FloatToTextTrim(10, 2, WordToFloat(l9, i) - h[i]));
    }
    const int kfOption = WordCount(l9) > 3 ? WordToInt(l9, 4) : 2;
    checkOption(kfOption, 1, 2, "Kf option");
    f.Checked[7] = kfOption == 1;

    const std::string l10 = in.next();
    toEdits(f, l10, {"WLEd", "WCEd", "WREd"});
    if (bridgeCount == 0)
        toEdits(f, l10, {"nLBEd", "nCBEd", "nRBEd"}, 4);

    toEdits(f, in.next(), {"d1LEd", "d1CEd", "d1REd"});

    const std::string l12 = in.next();
    toEdits(f, l12, {"D50LEd", "D50CEd", "D50REd"});
    if (WordCount(l12) > 3)
        toEdits(f, l12, {"ZLEd", "ZREd"}, 4);
    if (WordCount(l12) > 5)
        f.setText("SEd", GetWord(l12, 6));

    if (shear == 1) {
        toEdits(f, in.next(), {"TcLEd", "TcCEd", "TcREd"});
        toEdits(f, in.next(), {"T1LEd", "T1CEd", "T1REd"});
    }
    if (scourType == 1) {
        f.setText("ComboBox1", in.next());
        f.setText("ComboBox2", in.next());
        f.setText("ComboBox3", in.next());
    }
    if (sediment == 1)
        toEdits(f, in.next(), {"ThetaLEd", "ThetaCEd", "ThetaREd"});
    f.setText("ComboBox4", in.next());
    f.setText("ComboBox5", in.next());

    const std::string l21 = in.next();
    toEdits(f, l21, {"SetbackLEd", "SetbackREd"});
    if (IsCulvert) {
        toEdits(f, l21, {"SkewLEd", "SkewREd"}, 3);
    } else {
        toEdits(f, l21, {"X1LEd", "X1REd"}, 3);
        if (WordCount(l21) > 4) {
            if (newer) {
                toEdits(f, l21, {"X2LEd", "X2REd", "SkewLEd", "SkewREd"}, 5);
            } else {
                f.setText("X2LEd", "1");
                f.setText("X2REd", "1");
                toEdits(f, l21, {"SkewLEd", "SkewREd"}, 5);
            }
        } else {
            f.setText("X2LEd", "1");
            f.setText("X2REd", "1");
            f.setText("SkewLEd", "90");
            f.setText("SkewREd", "90");
        }
    }

    const std::string l22 = in.next();
    double u[4] = {};
    if (newer)
        toEdits(f, l22, {"ALEd", "AcEd", "ArEd"});
    else
        for (int i = 1; i <= 3; ++i)
            u[i] = WordToFloat(l22, i);

    if (kfOption == 1)
        toEdits(f, in.next(), {"KfLEd", "KfREd"});

    const std::string l24 = in.next();
    double depth[4] = {};
    if (newer) {
        toEdits(f, l24, {"DegradeLEd", "DegradeCEd", "DegradeREd"});
    } else {
        for (int i = 1; i <= 3; ++i)
            depth[i] = WordToFloat(l24, i);
        f.setText("WSELUEd", FloatToText(10, 2, downstreamWsel - depth[2] + u[2]));
        f.setText("DegradeLEd", "0");
        f.setText("DegradeCEd", "0");
        f.setText("DegradeREd", "0");
    }

    const std::string l25 = in.next();
    toEdits(f, l25, {"WBLEd", "WBCEd", "WBREd"});
    if (!newer) {
        const char *areas[4] = {nullptr, "ALEd", "AcEd", "ArEd"};
        for (int i = 1; i <= 3; ++i)
            f.setText(areas[i], FloatToText(10, 2, depth[i] * WordToFloat(l25, i)));
    }

    const std::string l26 = in.next();
    if (newer) {
        chordsToEdits(f, l26, {"HcLEd", "HcCEd", "HcREd", "HhLEd", "HhCEd", "HhREd"});
        toEdits(f, l26, {"UbLEd", "UbCEd", "UbREd"}, 7);
        const std::string l27 = in.next();
        chordsToEdits(f, l27, {"HdLEd", "HdCEd", "HdREd"});
        toEdits(f, l27, {"VuLEd", "VuCEd", "VuREd"}, 4);
    } else {
        const char *up[4] = {nullptr, "HcLEd", "HcCEd", "HcREd"};
        const char *down[4] = {nullptr, "HdLEd", "HdCEd", "HdREd"};
        for (int i = 1; i <= 3; ++i) {
            const std::string chord = FloatToText(12, 2, downstreamWsel - depth[i] + WordToFloat(l26, i));
            f.setText(up[i], chord);
            f.setText(down[i], chord);
        }
    }

    const std::string l28 = in.next();
    toEdits(f, l28, {"D50BLEd", "D50BCEd", "D50BREd"});
    f.setText("MigrateEd", WordCount(l28) > 3 ? GetWord(l28, 4) : std::string("No"));

    if (unitQ == 1)
        toEdits(f, in.next(), {"Q2LEd", "Q2CEd", "Q2REd"});
    if (critVel == 1)
        toEdits(f, in.next(), {"VCLEd", "VCCEd", "VCREd"});
    if (flow2D == 1) {
        toEdits(f, in.next(), {"VfaceLEd", "VFaceREd"});
        toEdits(f, in.next(), {"VaveLEd", "VaveREd"});
    }

    const std::string l33 = in.next();
    const int pierCount = WordToInt(l33, 1);
    checkCount(pierCount, MaxPierRows);
    f.setText("LAbutOffEd", GetWord(l33, 2));
    for (int r = 1; r <= pierCount; ++r) {
        const std::string row = in.next();
        f.StringGrid1.setCell(2, r, GetWord(row, 1));
        f.StringGrid1.setCell(3, r, GetWord(row, 2));
        if (WordCount(row) > 2)
            f.StringGrid1.setCell(1, r, row.substr(WordPos(row, 3) - 1));
    }
    if (approachCount > 0) {
        toEdits(f, in.next(), {"LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd"});
        for (int r = 1; r <= approachCount; ++r) {
            const std::string row = in.next();
            f.StringGrid2.setCell(1, r, GetWord(row, 1));
            f.StringGrid2.setCell(2, r, GetWord(row, 2));
        }
    }
    if (bridgeCount > 0) {
        toEdits(f, in.next(), {"LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd", "nRBEd"});
        for (int r = 1; r <= bridgeCount; ++r) {
            const std::string row = in.next();
            f.StringGrid3.setCell(1, r, GetWord(row, 1));
            f.StringGrid3.setCell(2, r, GetWord(row, 2));
        }
    }
    for (int r = 1; r <= deckCount; ++r) {
        const std::string row = in.next();
        f.StringGrid4.setCell(1, r, GetWord(row, 1));
        f.StringGrid4.setCell(2, r, GetWord(row, 2));
        f.StringGrid4.setCell(3, r, GetWord(row, 3));
    }
    return f;
}

} // namespace

} // namespace scour
