// Turns the abutment window's control texts into the module data: the option flags, the input
// check with its field-named errors, the soil-layer notation and the type texts.
#include "abutment/ScourInput.h"

#include "abutment/ScourData.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Returned by reference wherever a control or cell is missing, so the lookups can hand back a
// const reference that stays valid after the call returns.
const std::string &emptyText() {
    static const std::string empty;
    return empty;
}

// Quantities of the inputs, in the unit tables' order.
enum class Quantity {
    // Each value equals its unit-table constant, so a cast to int indexes UnitFactors and serves
    // as the kind passed to LimitText and to checked.
    Length = uqLength,
    Discharge = uqDischarge,
    Shear = uqShear,
    Velocity = uqVelocity,
    UnitDischarge = uqUnitDischarge,
    Area = uqArea
};

// Takes column 2 of the factor table when UnitsOption is 2 (metric, set by ReadOptions from
// MetricUnits) and column 1 otherwise, so ReadOptions must run before any value is read.
double factorOf(Quantity q) {
    return UnitFactors[static_cast<int>(q)][Scour().UnitsOption == 2 ? 2 : 1];
}

// Reads the form while remembering the field-name row of each read, so that any failure becomes
// "Error in input: " + that field's name; a value outside the field's range adds why.
class InputReader : public InputFieldCursor {
  public:
    // Keeps only a reference to the form, which must outlive the reader.
    explicit InputReader(const ScourFormTexts &form) : m_form(form) {}

    // Row is set before the text is converted, so a conversion that raises is reported by
    // readInput under this field's name; kind 0 marks a value with no unit.
    double value(const std::string &control, int row) {
        Row = row;
        return checked(row, inputReal(m_form.text(control)), 0);
    }
    double value(const std::string &control, int row, Quantity q) {
        Row = row;
        return checked(row, inputReal(m_form.text(control), factorOf(q)), static_cast<int>(q));
    }
    // Fills slots 1 to 3 (left, channel, right) from consecutive field rows; slot 0 is untouched.
    // For example, firstRow 4 reads WLEd, WCEd and WREd as rows 4, 5 and 6.
    void triple(Triple &target, const char *l, const char *c, const char *r, int firstRow) {
        target[1] = value(l, firstRow);
        target[2] = value(c, firstRow + 1);
        target[3] = value(r, firstRow + 2);
    }
    void triple(Triple &target, const char *l, const char *c, const char *r, int firstRow, Quantity q) {
        target[1] = value(l, firstRow, q);
        target[2] = value(c, firstRow + 1, q);
        target[3] = value(r, firstRow + 2, q);
    }
    // Leaves Row unchanged, so callers that parse the raw text set Row themselves first.
    const std::string &text(const std::string &control) const { return m_form.text(control); }

  private:
    const ScourFormTexts &m_form;
};

// A limit of the checks that combine fields, in the project's units.
std::string limitText(double englishValue, Quantity q) {
    // The limits are held in English units and converted here to the project's units, so the
    // message matches what the user typed.
    return LimitText(englishValue, Scour().UnitsOption, static_cast<int>(q));
}

} // namespace

// A negative index, a row past the end or a column past a short row all read as the empty text
// rather than failing.
const std::string &GridTexts::cell(int col, int row) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= static_cast<int>(Rows[row].size()))
        return emptyText();
    return Rows[row][col];
}

// Grows the row list and then the row itself so that the cell exists, with the new cells empty;
// negative indexes are ignored.
void GridTexts::setCell(int col, int row, const std::string &text) {
    if (row < 0 || col < 0)
        return;
    if (row >= rowCount())
        Rows.resize(row + 1);
    auto &r = Rows[row];
    if (col >= static_cast<int>(r.size()))
        r.resize(col + 1);
    r[col] = text;
}

// A control missing from the map reads as the empty text, the same as a blank field.
const std::string &ScourFormTexts::text(const std::string &name) const {
    auto it = Texts.find(name);
    return it == Texts.end() ? emptyText() : it->second;
}

// A checked box becomes 1 and an unchecked one 2, with boxes 1 to 7 in use. Interpolation is
// always 1, and orientation item 1 gives 2 while any other item gives 1.
void ReadOptions(const ScourFormTexts &Form) {
    ScourData &s = Scour();
    auto flag = [&](int box) { return Form.Checked[box] ? 1 : 2; };
    s.ShearOption = flag(1);
    s.ScourTypeOption = flag(2);
    s.UnitQOption = flag(3);
    s.CriticalVelocityOption = flag(4);
    s.SedimentOption = flag(5);
    s.Flow2DOption = flag(6);
    s.KfOption = flag(7);
    // Item 0 is the modified Neill method (1), item 1 the Coastal Zone (0), item 2 Laursen (2).
    switch (Form.ClearWaterItem) {
    case 1:
        s.ClearWaterMethod = 0;
        break;
    case 2:
        s.ClearWaterMethod = 2;
        break;
    // Item 0 and any item other than 1 or 2 fall back to method 1.
    default:
        s.ClearWaterMethod = 1;
        break;
    }
    s.UnitsOption = Form.MetricUnits ? 2 : 1;
    s.InterpolationOption = 1;
    s.OrientationOption = Form.OrientationItem == 1 ? 2 : 1;
}

// The static_assert lets the loop copy every slot from 1 to MaxSoilLayers, including those past
// Count, so no layer left from an earlier read survives. The length factor converts the typed
// values to the module's units.
void ParseSoilLayers(const std::string &Text, int Part) {
    static_assert(MaxSoilLayers == MaxTypedSoilLayers);
    const SoilLayerText layers = parseSoilLayerText(Text, factorOf(Quantity::Length));
    ScourData &s = Scour();
    s.LayerCount[Part] = layers.Count;
    for (int k = 1; k <= MaxSoilLayers; ++k) {
        s.LayerD50[k][Part] = layers.Value[k];
        s.LayerThickness[k][Part] = layers.Thickness[k];
    }
}

// Only the text is upper-cased, so keys must be given in upper case; for example, "Live bed"
// becomes "LIVE BED" and holds "LIVE".
bool scour::typeTextHolds(const std::string &text, const char *key) {
    std::string u = text;
    for (char &c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u.find(key) != std::string::npos;
}

// "LIVE" is tested first, so a text holding both words reads as live bed; a text with neither
// raises with the text appended.
bool ParseScourType(const std::string &Text) {
    if (scour::typeTextHolds(Text, "LIVE"))
        return true;
    if (scour::typeTextHolds(Text, "CLEAR"))
        return false;
    RaiseError("Error in scour type : " + Text);
}

// The keys are tested in the order VERT (1), WING (2), SPILL (3), so the first one found wins.
int ParseAbutmentTypeText(const std::string &Text) {
    if (scour::typeTextHolds(Text, "VERT"))
        return 1;
    if (scour::typeTextHolds(Text, "WING"))
        return 2;
    if (scour::typeTextHolds(Text, "SPILL"))
        return 3;
    RaiseError("Error in abutment type: " + Text);
}

namespace scour {

// Only the left (1) and right (3) abutments get a type. Scour types are read only when
// ScourTypeOption is 1, so ReadOptions must already have run. The type parser is passed in, so
// each caller chooses how abutment texts map to types.
void readScourTypes(const ScourFormTexts &Form,
                    const std::function<int(const std::string &)> &ParseAbutmentType) {
    ScourData &s = Scour();
    s.AbutmentType[1] = ParseAbutmentType(Form.text("ComboBox4"));
    s.AbutmentType[3] = ParseAbutmentType(Form.text("ComboBox5"));
    if (s.ScourTypeOption == 1) {
        s.ScourTypeLive[1] = ParseScourType(Form.text("ComboBox1"));
        s.ScourTypeLive[2] = ParseScourType(Form.text("ComboBox2"));
        s.ScourTypeLive[3] = ParseScourType(Form.text("ComboBox3"));
    }
}

namespace {

// Reads a point grid: rows until the first one whose key column is blank, at most the array's
// capacity (a further filled row fails with the grid's first field row).
template <typename Store>
int readGrid(InputReader &in, const GridTexts &grid, int keyColumn, int capacity, int overflowRow,
             Store store) {
    // Row 0 holds the headings, so data starts at row 1 and each grid row r is stored at index r
    // of the 1-based arrays. A blank key ends the list even if later rows are filled. For example,
    // with capacity 3 and rows 1 to 4 filled, row 4 raises "Too many rows".
    int count = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (IsBlank(grid.cell(keyColumn, r)))
            break;
        if (r > capacity) {
            in.Row = overflowRow;
            RaiseError("Too many rows");
        }
        store(r);
        count = r;
    }
    return count;
}

// Checks of values that only together are impossible: flow through a part without width, depth,
// grain size or (typed) critical shear stress, and unit discharges, depths and velocities far
// beyond any river.
void checkCombinedInputs(InputReader &in, bool culvert) {
    // The approach checks come first, so their fault is reported before any fault under the
    // bridge.
    const ScourData &s = Scour();
    const auto L = Quantity::Length;
    const auto Uq = Quantity::UnitDischarge;
    const auto V = Quantity::Velocity;
    if (const auto [row, why] = ApproachFlowFault(); row != 0)
        in.refuse(row, why);
    // The discharge under the bridge: the override field where one was typed.
    const std::string underStructure = culvert ? "culvert" : "bridge";
    const char *overrides[4] = {nullptr, "Q2oLEd", "Q2oCEd", "Q2oREd"};
    for (int i = 1; i <= 3; ++i) {
        // The row names the field BridgeQ was taken from: the override (90 + i) when one was
        // typed, otherwise the HEC-RAS field (87 + i). For example, a blank channel override gives
        // row 89.
        const int qRow = IsBlank(in.text(overrides[i])) ? 87 + i : 90 + i;
        const double width = s.BridgeWidth[i];
        // Written as !(x > 0) so that a NaN area is refused as well.
        if (s.BridgeQ[i] > 0.0 && !(s.BridgeArea[i] > 0.0))
            in.refuse(70 + i, "must be above 0 where the discharge under the " + underStructure + " is above 0");
        // Parts no wider than 0.0001 skip the checks that divide by the width.
        if (width > 0.0001) {
            if (!(s.BridgeArea[i] / width <= MaxInputDepth))
                in.refuse(70 + i, "the hydraulic depth A/W may not be above " + limitText(MaxInputDepth, L));
            if (s.BridgeQ[i] > 0.0 && !(s.BridgeQ[i] / width <= MaxInputUnitDischarge))
                in.refuse(qRow,
                          "the unit discharge Q/W may not be above " + limitText(MaxInputUnitDischarge, Uq));
        }
        // Runs only when both discharge and area are positive, so the division is well defined.
        if (s.BridgeQ[i] > 0.0 && s.BridgeArea[i] > 0.0 &&
            !(s.BridgeQ[i] / s.BridgeArea[i] <= MaxInputVelocity))
            in.refuse(70 + i, "the velocity Q/A may not be above " + limitText(MaxInputVelocity, V));
    }
}

// Indexed 1 to 3 (left, channel, right), like the data triples; slot 0 is null.
const char *const LowChordUpFields[4] = {nullptr, "HcLEd", "HcCEd", "HcREd"};
const char *const HighChordUpFields[4] = {nullptr, "HhLEd", "HhCEd", "HhREd"};
const char *const LowChordDownFields[4] = {nullptr, "HdLEd", "HdCEd", "HdREd"};

} // namespace

// Each chord is reset first, so a field left blank leaves no value from an earlier read; typed
// ones are read at rows 78 to 80.
void readDownstreamChords(const ScourFormTexts &Form, const FieldValue &Value) {
    ScourData &s = Scour();
    for (int i = 1; i <= 3; ++i) {
        s.LowChordDown[i].reset();
        if (!IsBlank(Form.text(LowChordDownFields[i])))
            s.LowChordDown[i] = Value(LowChordDownFields[i], 77 + i);
    }
}

// Runs in two passes. The first refuses, at the low-chord row 40 + i, a high chord typed without a
// low chord, and stores the typed low chords. The second requires a high chord wherever a low
// chord exists, and it must exceed the low chord by more than 0.0001. For example, low 10.0 and
// high 10.00005 are refused at row 119 + i.
void readUpstreamChords(InputFieldCursor &Cursor, const ScourFormTexts &Form, const FieldValue &Value,
                        bool IsCulvert) {
    ScourData &s = Scour();
    const std::string none = IsCulvert ? "no roof" : "no deck";
    auto blank = [&](const char *const fields[4], int i) { return IsBlank(Form.text(fields[i])); };
    for (int i = 1; i <= 3; ++i) {
        s.LowChordUp[i].reset();
        s.HighChordUp[i].reset();
        const bool noDeck = blank(LowChordUpFields, i);
        if (noDeck && !blank(HighChordUpFields, i))
            Cursor.refuse(40 + i, "may be blank only where the high chord is blank too: both blank mean " +
                                      none + " over the part");
        if (!noDeck)
            s.LowChordUp[i] = Value(LowChordUpFields[i], 40 + i);
    }
    for (int i = 1; i <= 3; ++i) {
        const Chord low = s.LowChordUp[i];
        if (!low)
            continue; // no deck: no high chord either
        if (blank(HighChordUpFields, i))
            Cursor.refuse(119 + i, "may be blank only where the low chord is blank too: both blank mean " +
                                       none + " over the part");
        const double high = Value(HighChordUpFields[i], 119 + i);
        // Written as a negated comparison so that a NaN high chord is refused too.
        if (!(high > *low + 0.0001))
            Cursor.refuse(119 + i, IsCulvert ? "must be above the crown at upstream side"
                                             : "must be above the low chord at upstream side");
        s.HighChordUp[i] = high;
    }
}

// Returns the first fault as a field row and a reason, or {0, ""} when there is none. Parts whose
// discharge is not above 0 are skipped. Width and depth are checked positive before the divisions
// that use them; for example, Q 1000, W 100 and y 2 give a unit discharge of 10 and a velocity of
// 5.
std::pair<int, std::string> ApproachFlowFault() {
    const ScourData &s = Scour();
    const std::string needed = "must be above 0 where the approach discharge is above 0";
    for (int i = 1; i <= 3; ++i) {
        if (!(s.ApproachQ[i] > 0.0))
            continue;
        if (!(s.ApproachWidth[i] > 0.0))
            return {3 + i, needed};
        if (!(s.ApproachDepth[i] > 0.0))
            return {6 + i, needed};
        if (!(s.ApproachD50[i] > 0.0))
            return {12 + i, needed};
        if (s.ShearOption == 1 && !(s.CriticalShear[i] > 0.0))
            return {15 + i, needed};
        if (!(s.ApproachQ[i] / s.ApproachWidth[i] <= MaxInputUnitDischarge))
            return {i, "the unit discharge Q/W may not be above " +
                           limitText(MaxInputUnitDischarge, Quantity::UnitDischarge)};
        if (!(s.ApproachQ[i] / s.ApproachWidth[i] / s.ApproachDepth[i] <= MaxInputVelocity))
            return {6 + i, "the velocity Q/(W y) may not be above " + limitText(MaxInputVelocity, Quantity::Velocity)};
    }
    return {0, ""};
}

namespace {

// Approach flow and the water surfaces at the bridge.
void readApproachFlow(InputReader &in) {
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    in.triple(s.ApproachQ, "QLEd", "QCEd", "QREd", 1, Quantity::Discharge);
    in.triple(s.ApproachWidth, "WLEd", "WCEd", "WREd", 4, L);
    in.triple(s.ApproachDepth, "d1LEd", "d1CEd", "d1REd", 7, L);
    s.DownstreamWSEL = in.value("WSELEd", 56, L);
    s.UpstreamWSEL = in.value("WSELUEd", 70, L);
}

// The discharges under the bridge: HEC-RAS's, the overrides, and their totals against each other
// and the approach's.
void readBridgeDischarges(InputReader &in) {
    // Row is set before each override is tested, so a failing override names its own field. Each
    // total may differ from the other by less than 1; for example, approach 1000 with 1000.5 under
    // the structure passes, but 1001 fails at row 95.
    ScourData &s = Scour();
    in.triple(s.HecRasBridgeQ, "Q2hLEd", "Q2hCEd", "Q2hREd", 88, Quantity::Discharge);
    const char *overrides[4] = {nullptr, "Q2oLEd", "Q2oCEd", "Q2oREd"};
    for (int i = 1; i <= 3; ++i) {
        in.Row = 90 + i;
        if (IsBlank(in.text(overrides[i])))
            s.BridgeQ[i] = s.HecRasBridgeQ[i]; // already checked as the HEC-RAS discharge
        else
            s.BridgeQ[i] = in.value(overrides[i], 90 + i, Quantity::Discharge);
    }
    const double hecRasTotal = s.HecRasBridgeQ[1] + s.HecRasBridgeQ[2] + s.HecRasBridgeQ[3];
    const double bridgeTotal = s.BridgeQ[1] + s.BridgeQ[2] + s.BridgeQ[3];
    const double approachTotal = s.ApproachQ[1] + s.ApproachQ[2] + s.ApproachQ[3];
    // Written so that totals beyond the range of reals fail too.
    in.Row = 94;
    if (!(std::fabs(hecRasTotal - bridgeTotal) <= 0.9999))
        RaiseError("Total override discharge not equals to HECRAS total discharge");
    in.Row = 95;
    if (!(bridgeTotal - approachTotal <= 0.9999))
        RaiseError("Total discharge under structure is larger than total approach discharge");
}

// The approach bed and its scour types, the factors, slopes and areas, and the abutment types.
void readBedFactorsAndTypes(InputReader &in, const ReadInputContext &ctx) {
    // The scour types take rows 22 to 24 and the abutment types rows 25 and 26. The shear values
    // are read only when ShearOption is 1, which ApproachFlowFault relies on when it checks
    // CriticalShear.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    s.SafetyFactor = in.value("SFEd", 60);
    in.triple(s.ApproachD50, "D50LEd", "D50CEd", "D50REd", 13, L);
    if (s.ShearOption == 1) {
        in.triple(s.CriticalShear, "TcLEd", "TcCEd", "TcREd", 16, Quantity::Shear);
        in.triple(s.BoundaryShear, "T1LEd", "T1CEd", "T1REd", 19, Quantity::Shear);
    }
    if (s.ScourTypeOption == 1) {
        const char *combos[4] = {nullptr, "ComboBox1", "ComboBox2", "ComboBox3"};
        for (int i = 1; i <= 3; ++i) {
            in.Row = 21 + i;
            s.ScourTypeLive[i] = ParseScourType(in.text(combos[i]));
        }
    }
    if (s.SedimentOption == 1)
        in.triple(s.SedimentParameter, "ThetaLEd", "ThetaCEd", "ThetaREd", 61);
    if (s.KfOption == 1) {
        s.SpiralFlowKf[1] = in.value("KfLEd", 118);
        s.SpiralFlowKf[3] = in.value("KfREd", 119);
    }
    s.BankSlope[1] = in.value("ZLEd", 84);
    s.BankSlope[3] = in.value("ZREd", 85);
    s.EnergySlope = in.value("SEd", 86);
    in.triple(s.BridgeArea, "ALEd", "AcEd", "ArEd", 71, Quantity::Area);
    in.Row = 25;
    s.AbutmentType[1] = ctx.ParseAbutmentType(in.text("ComboBox4"));
    in.Row = 26;
    s.AbutmentType[3] = ctx.ParseAbutmentType(in.text("ComboBox5"));
}

// Abutment shape factors (the abutment window only).
void readAbutmentShapes(InputReader &in) {
    // X1 near 0 gives the ratio 0. Otherwise X2 may not be 0 (refused at its own row), and a ratio
    // that is not finite or is above 1.0001 raises at row 87; for example, X1 2 and X2 4 give 0.5,
    // while 5 and 4 give 1.25 and fail.
    ScourData &s = Scour();
    s.ShapeX1[1] = in.value("X1LEd", 64);
    s.ShapeX1[3] = in.value("X1REd", 65);
    s.ShapeX2[1] = in.value("X2LEd", 68);
    s.ShapeX2[3] = in.value("X2REd", 69);
    for (int side : {1, 3}) {
        // A vertical abutment typed as X1 = 0 has the ratio 0 whatever X2 is.
        if (std::fabs(s.ShapeX1[side]) < 0.0001) {
            s.X1X2Ratio[side] = 0;
            continue;
        }
        if (s.ShapeX2[side] == 0)
            in.refuse(side == 1 ? 68 : 69, "X2 may not be 0 when X1 is not 0");
        in.Row = 87;
        s.X1X2Ratio[side] = s.ShapeX1[side] / s.ShapeX2[side];
        if (!std::isfinite(s.X1X2Ratio[side]) || s.X1X2Ratio[side] > 1.0001)
            RaiseError("Error x1/x2 larger than 1");
    }
}

// Long-term change, setbacks and embankment angles.
void readSetbacks(InputReader &in) {
    // Only the left and right sides have setbacks and angles; long-term change is read for all
    // three parts.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    in.triple(s.LongTermChange, "DegradeLEd", "DegradeCEd", "DegradeREd", 74, L);
    s.Setback[1] = in.value("SetbackLEd", 27, L);
    s.Setback[3] = in.value("SetbackREd", 28, L);
    // Above 0 and up to 180 degrees (the range of the field).
    s.EmbankmentAngle[1] = in.value("SkewLEd", 66);
    s.EmbankmentAngle[3] = in.value("SkewREd", 67);
}

// Bridge widths, chords, face velocities and bed.
void readBridgeFaces(InputReader &in, const ScourFormTexts &form, const ReadInputContext &ctx) {
    // The widths are read before the chords, and the upstream bed before the arch check, which
    // compares the channel crown (row 42, HcCEd) with the channel bed UpstreamBed[2]. The abutment
    // types read earlier choose whether the check runs at all.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    in.triple(s.BridgeWidth, "WBLEd", "WBCEd", "WBREd", 38, L);
    const FieldValue length = [&in, L](const char *control, int row) { return in.value(control, row, L); };
    readDownstreamChords(form, length);
    in.triple(s.UpstreamFaceVelocity, "VuLEd", "VuCEd", "VuREd", 123, Quantity::Velocity);
    readUpstreamChords(in, form, length, ctx.IsCulvert);
    in.triple(s.UpstreamBed, "UbLEd", "UbCEd", "UbREd", 126, L);
    // An arched culvert's equations take the crown height above the upstream channel bed.
    if (ctx.IsCulvert && std::abs(s.AbutmentType[1]) == 2) {
        const Chord crown = s.LowChordUp[ChannelPart];
        if (!crown)
            in.refuse(42,
                      "may not be blank: an arched culvert's scour equations take the crown of the channel");
        if (!(*crown > s.UpstreamBed[2]))
            in.refuse(42, "an arched culvert's crown must be above the " + InputFieldName(127, true));
    }
}

// Soil layers under the bridge.
void readSoilLayers(InputReader &in, const ReadInputContext &ctx) {
    // Row is set before parsing, so a malformed layer text is reported under that part's field
    // (rows 47 to 49). A part with width or discharge needs every layer's D50 above 0, and only
    // the layers before the last need a thickness; with 3 layers, layers 1 and 2 are checked.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    const char *layers[4] = {nullptr, "D50BLEd", "D50BCEd", "D50BREd"};
    for (int i = 1; i <= 3; ++i) {
        in.Row = 46 + i;
        ParseSoilLayers(in.text(layers[i]), i);
        const bool opening = s.BridgeWidth[i] > 0.0001 || s.BridgeQ[i] > 0.0;
        for (int k = 1; k <= s.LayerCount[i]; ++k) {
            in.checked(46 + i, s.LayerD50[k][i], static_cast<int>(L));
            if (opening && !(s.LayerD50[k][i] > 0.0))
                in.refuse(46 + i, std::string("must be above 0 where the flow width or the discharge under the ") +
                                      (ctx.IsCulvert ? "culvert" : "bridge") + " is above 0");
            if (k < s.LayerCount[i] && !(s.LayerThickness[k][i] > 0.0))
                in.refuse(46 + i, "the thickness of layer " + std::to_string(k) + " must be above 0");
            if (k < s.LayerCount[i] && !(s.LayerThickness[k][i] <= MaxInputDepth))
                in.refuse(46 + i, "the thickness of layer " + std::to_string(k) + " may not be above " +
                                      limitText(MaxInputDepth, L));
        }
    }
}

// Lateral migration, the values the user gives in place of the program's, and the left
// abutment's offset.
void readMigrationAndGivenValues(InputReader &in) {
    // The migration text is stored as typed; only a blank one is refused, at row 77.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    in.Row = 77;
    s.LateralMigration = in.text("MigrateEd");
    if (IsBlank(s.LateralMigration))
        RaiseError("Error in lateral migration");

    if (s.UnitQOption == 1)
        in.triple(s.BridgeUnitQ, "Q2LEd", "Q2CEd", "Q2REd", 50, Quantity::UnitDischarge);
    if (s.CriticalVelocityOption == 1)
        in.triple(s.BridgeCriticalVelocity, "VCLEd", "VCCEd", "VCREd", 53, Quantity::Velocity);
    if (s.Flow2DOption == 1) {
        s.FaceVelocity2D[1] = in.value("VfaceLEd", 96, Quantity::Velocity);
        s.FaceVelocity2D[3] = in.value("VFaceREd", 97, Quantity::Velocity);
        s.AverageVelocity2D[1] = in.value("VaveLEd", 98, Quantity::Velocity);
        s.AverageVelocity2D[3] = in.value("VaveREd", 99, Quantity::Velocity);
    }
    in.Row = 81;
    // A blank offset is taken as 0 rather than refused.
    s.LeftAbutmentOffset = IsBlank(in.text("LAbutOffEd")) ? 0.0 : in.value("LAbutOffEd", 81, L);
}

// Piers: rows until the scour elevation is blank.
void readPiers(InputReader &in, const ScourFormTexts &form) {
    // The key is column 2, the scour elevation, so a row with an ID but no elevation ends the
    // list. Every pier row is reported as field row 82 or 83, and overflow as 82.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    const double lf = factorOf(L);
    const GridTexts &piers = form.StringGrid1;
    s.PierCount = readGrid(in, piers, 2, MaxPierRows, 82, [&](int r) {
        s.PierId[r] = piers.cell(1, r);
        in.Row = 82;
        s.PierScourElevation[r] = in.checked(82, inputReal(piers.cell(2, r), lf), static_cast<int>(L));
        in.Row = 83;
        s.PierDistance[r] = in.checked(83, inputReal(piers.cell(3, r), lf), static_cast<int>(L));
    });
    s.HasPiers = s.PierCount > 0;
}

// Actual approach section.
void readApproachSection(InputReader &in, const ScourFormTexts &form) {
    // Column 1 (the station) is the key. The water surface, bank stations and n values are read
    // only when at least one point was given.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    const double lf = factorOf(L);
    const GridTexts &approach = form.StringGrid2;
    s.ApproachPointCount = readGrid(in, approach, 1, MaxSectionPoints, 102, [&](int r) {
        in.Row = 102;
        s.ApproachStation[r] = in.checked(102, inputReal(approach.cell(1, r), lf), static_cast<int>(L));
        in.Row = 103;
        s.ApproachElevation[r] = in.checked(103, inputReal(approach.cell(2, r), lf), static_cast<int>(L));
    });
    if (s.ApproachPointCount > 0) {
        s.ApproachWSEL = in.value("WSELAEd", 111, L);
        s.ApproachLeftBank = in.value("LeftAPtEd", 100, L);
        s.ApproachRightBank = in.value("RightAPtEd", 101, L);
        in.triple(s.ApproachN, "nLAEd", "nCAEd", "nRAEd", 112);
    }
}

// Actual bridge section.
void readBridgeSection(InputReader &in, const ScourFormTexts &form) {
    // The n values are read whether or not points exist. Without points they are converted with
    // WordToFloat instead of inputReal, but still pass through checked with kind 0.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    const double lf = factorOf(L);
    const GridTexts &bridge = form.StringGrid3;
    s.BridgePointCount = readGrid(in, bridge, 1, MaxSectionPoints, 106, [&](int r) {
        in.Row = 106;
        s.BridgeStation[r] = in.checked(106, inputReal(bridge.cell(1, r), lf), static_cast<int>(L));
        in.Row = 107;
        s.BridgeElevation[r] = in.checked(107, inputReal(bridge.cell(2, r), lf), static_cast<int>(L));
    });
    if (s.BridgePointCount > 0) {
        s.BridgeLeftBank = in.value("LeftBPtEd", 104, L);
        s.BridgeRightBank = in.value("RightBPtEd", 105, L);
        in.triple(s.BridgeN, "nLBEd", "nCBEd", "nRBEd", 115);
    } else {
        const char *ns[4] = {nullptr, "nLBEd", "nCBEd", "nRBEd"};
        for (int i = 1; i <= 3; ++i) {
            in.Row = 114 + i;
            s.BridgeN[i] = in.checked(114 + i, WordToFloat(in.text(ns[i]), 1), 0);
        }
    }
}

// Bridge deck.
void readDeck(InputReader &in, const ScourFormTexts &form) {
    // Station, high chord and low chord take field rows 108 to 110 for every deck row.
    ScourData &s = Scour();
    const auto L = Quantity::Length;
    const double lf = factorOf(L);
    const GridTexts &deck = form.StringGrid4;
    s.DeckPointCount = readGrid(in, deck, 1, MaxSectionPoints, 108, [&](int r) {
        in.Row = 108;
        s.DeckStation[r] = in.checked(108, inputReal(deck.cell(1, r), lf), static_cast<int>(L));
        in.Row = 109;
        s.DeckHighChord[r] = in.checked(109, inputReal(deck.cell(2, r), lf), static_cast<int>(L));
        in.Row = 110;
        s.DeckLowChord[r] = in.checked(110, inputReal(deck.cell(3, r), lf), static_cast<int>(L));
    });
}

// Derived values: the depths under the bridge and upstream, and the deck's submergence.
void deriveBridgeDepths(InputReader &in, const ReadInputContext &ctx) {
    // The channel must have a width (row 39 is WBCEd). A part without width takes the channel's
    // hydraulic depth; for example, area 500 and width 100 give 5 for the channel and 5 for a side
    // part of width 0. Submergence is WSEL minus a low chord at or below it; for example, WSEL 105
    // and low chord 103 give 2.
    ScourData &s = Scour();
    in.Row = 39;
    if (s.BridgeWidth[2] <= 0.0001)
        RaiseError("Channel bridge width is zero");
    const double channelDepth = s.BridgeArea[2] / s.BridgeWidth[2];
    for (int i = 1; i <= 3; ++i) {
        s.BridgeDepth[i] = s.BridgeWidth[i] <= 0.0001 ? channelDepth : s.BridgeArea[i] / s.BridgeWidth[i];
        s.UpstreamDepth[i] = s.UpstreamWSEL - s.UpstreamBed[i];
        // Under a part without a deck the water surface is free: nothing submerges it.
        const Chord &low = s.LowChordDown[i];
        s.Submergence[i] = low && *low <= s.DownstreamWSEL ? s.DownstreamWSEL - *low : 0.0;
    }
    // The culvert's roofed parts share the channel's submergence; a part without a roof has none.
    if (ctx.IsCulvert && s.DeckDown(ChannelPart)) {
        s.Submergence[1] = s.DeckDown(1) ? s.Submergence[2] : 0.0;
        s.Submergence[3] = s.DeckDown(3) ? s.Submergence[2] : 0.0;
    }
}

// The order carries dependencies: the approach discharges feed the totals check, and the abutment
// types feed the arch check. The widths and bridge discharges feed the soil-layer check. The
// combined checks need every value read, and the derived depths come last because they need the
// areas, beds, chords and water surfaces.
void readInputSteps(InputReader &in, const ScourFormTexts &form, const ReadInputContext &ctx) {
    readApproachFlow(in);
    readBridgeDischarges(in);
    readBedFactorsAndTypes(in, ctx);
    if (!ctx.IsCulvert)
        readAbutmentShapes(in);
    readSetbacks(in);
    readBridgeFaces(in, form, ctx);
    readSoilLayers(in, ctx);
    readMigrationAndGivenValues(in);
    readPiers(in, form);
    readApproachSection(in, form);
    readBridgeSection(in, form);
    readDeck(in, form);
    checkCombinedInputs(in, ctx.IsCulvert);
    deriveBridgeDepths(in, ctx);
}

} // namespace

// Options are read before the reader exists because unit factors depend on them. Any exception
// from the steps is replaced by RaiseInputError with the last Row and Reason, so every read must
// set Row first.
void readInput(const ScourFormTexts &Form, const ReadInputContext &Context) {
    ReadOptions(Form);
    InputReader in(Form);
    try {
        readInputSteps(in, Form, Context);
    } catch (...) {
        RaiseInputError(in.Row, Context.IsCulvert, in.Reason);
    }
}

// Built once. It lists the edit and combo controls only; the grids and check boxes are not in it.
const std::vector<std::string> &inputControlNames() {
    static const std::vector<std::string> names = {
        // Project information.
        "PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed",
        // Approach section.
        "QLEd", "QCEd", "QREd", "WLEd", "WCEd", "WREd", "d1LEd", "d1CEd", "d1REd", "D50LEd", "D50CEd",
        "D50REd", "TcLEd", "TcCEd", "TcREd", "T1LEd", "T1CEd", "T1REd", "ComboBox1", "ComboBox2", "ComboBox3",
        "ThetaLEd", "ThetaCEd", "ThetaREd", "SEd", "WSELAEd",
        // Downstream bridge data.
        "WSELEd", "Q2hLEd", "Q2hCEd", "Q2hREd", "Q2oLEd", "Q2oCEd", "Q2oREd", "WBLEd", "WBCEd", "WBREd",
        "ALEd", "AcEd", "ArEd", "HdLEd", "HdCEd", "HdREd", "DegradeLEd", "DegradeCEd", "DegradeREd",
        "D50BLEd", "D50BCEd", "D50BREd", "Q2LEd", "Q2CEd", "Q2REd", "VCLEd", "VCCEd", "VCREd", "ComboBox4",
        "ComboBox5", "SetbackLEd", "SetbackREd", "SkewLEd", "SkewREd", "X1LEd", "X1REd", "X2LEd", "X2REd",
        "ZLEd", "ZREd", "SFEd", "VfaceLEd", "VFaceREd", "VaveLEd", "VaveREd",
        // Upstream bridge data.
        "WSELUEd", "HcLEd", "HcCEd", "HcREd", "HhLEd", "HhCEd", "HhREd", "UbLEd", "UbCEd", "UbREd", "VuLEd",
        "VuCEd", "VuREd", "KfLEd", "KfREd", "MigrateEd",
        // Pier data.
        "LAbutOffEd",
        // Actual sections.
        "LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd", "LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd",
        "nRBEd"};
    return names;
}

// Row 0 gets the titles and column 0 the row numbers 1 up to the larger of the given row count and
// the grid's current rows, less one. For example, rows 4 on an empty grid numbers rows 1 to 3, and
// a grid already holding 10 rows keeps all of them numbered.
void setGridHeadings(ScourFormTexts &Form) {
    auto head = [](GridTexts &g, int rows, std::vector<std::string> titles) {
        for (int c = 0; c < static_cast<int>(titles.size()); ++c)
            g.setCell(c, 0, titles[c]);
        for (int r = 1; r < std::max(rows, g.rowCount()); ++r)
            g.setCell(0, r, std::to_string(r));
    };
    head(Form.StringGrid1, PierGridRows,
         {"Pier # from Left", "Pier ID", "Total Pier Scour Elev. (ft/m)",
          "Distance from Left Abut. Face to Centerline of Pier (ft/m)"});
    head(Form.StringGrid2, SectionGridRows, {"Point#", "Station", "Elevation"});
    head(Form.StringGrid3, SectionGridRows, {"Point#", "Station", "Elevation"});
    head(Form.StringGrid4, SectionGridRows, {"Point#", "Station", "Hi EL", "Low EL"});
}

} // namespace scour
