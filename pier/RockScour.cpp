// Pier scour in erodible rock: input, erodibility index, stream powers, the scour-depth
// bisection, the report lines and the pick-list tables.
#include "pier/RockScour.h"

#include "document/ReportWriter.h"
#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/InputRanges.h"
#include "pier/PierUtilities.h"
#include "platform/Exception.h"

#include <cmath>

// The one rock record of the program. ReadRockInput fills it, ComputeRockScour completes it, and
// the two report writers read it. RunRock resets it to a default RockData before each run, so
// nothing is carried from an earlier run.
RockData Rock;

namespace {

// RockFormTexts::text returns this by reference for a control that has no text, so it must live as
// long as any caller holds that reference. A namespace-scope constant does.
const std::string kEmpty;
const char *const kProgramLine = "Velmoria Scour Program - Scour Utilities";
const char *const kMethodTitle = "Pier Scour In Rock - Erodability Index Method";

// Reads a whole edit text as a number. When TryStrToFloat fails, it raises an error that quotes
// the text. The callers in this file catch that error and raise their own message instead.
double number(const std::string &Text) {
    double v = 0;
    if (!TryStrToFloat(Text, v))
        RaiseError("Can not assign a double from " + Text + " ");
    return v;
}

// The number in front of ":" of a chosen list entry.
double leadingNumber(std::string Text) {
    // Turning ":" into a blank makes the value the first word. For example, "3.95: Soft rock
    // 3.3<Qu<6.6 Mpa" becomes "3.95  Soft rock ...", and WordToFloat with word 1 gives 3.95. A
    // blank text raises before WordToFloat is reached.
    ReplaceAll(":", " ", Text);
    if (IsBlank(Text))
        RaiseError("empty");
    return WordToFloat(Text, 1);
}

// The same split as leadingNumber, but it keeps the entry's ordinal as an integer: "14: 0°" gives
// 14. GougeJa and JointJs use that ordinal as a one-based table row or column.
int entryNumber(std::string Text) {
    ReplaceAll(":", " ", Text);
    return WordToInt(Text, 1);
}

// The weight factor in Pa: 62.4 for units option 1 and 9.8 for any other value. ReadRockInput only
// ever stores 1 or 2.
double waterWeight(int Units) {
    return Units == 1 ? 62.4 : 9.8;
}
// ComputeRockScour multiplies Pa by this factor, and WriteRockResults divides Pa, Pc and P by it.
// For option 2 it is 1, so those values print unchanged.
double powerFactor(int Units) {
    return Units == 1 ? 0.01459 : 1.0;
}

} // namespace

const std::string &RockFormTexts::text(const std::string &name) const {
    // Uses find rather than operator[], so a const form can be read and an unknown name adds
    // nothing to the map.
    auto it = Texts.find(name);
    return it == Texts.end() ? kEmpty : it->second;
}

const std::vector<std::string> &RockMsEntries() {
    // Each entry starts with its value before ":", and leadingNumber takes that value when MsCB is
    // read. The list is built on the first call and shared by reference afterwards.
    static const std::vector<std::string> e = {
        "0.87: Very soft rock Qu<1.7 Mpa",         "1.86: Very soft rock 1.7<Qu<3.3 Mpa",
        "3.95: Soft rock 3.3<Qu<6.6 Mpa",          "8.39: Soft rock 6.6<Qu<13.2 Mpa",
        "17.7: Hard rock 13.2<Qu<26.4 Mpa",        "35.0: Very hard rock 26.4<Qu<53.0 Mpa",
        "70.0: Very hard rock 53.0<Qu<106.0 Mpa ", "280.0: Extreme hard rock  Qu>212 Mpa"};
    return e;
}

const std::vector<std::string> &RockJnEntries() {
    // The value before ":" becomes Jn, the divisor of RQD in Kb. Every entry here is at least
    // 1.00.
    static const std::vector<std::string> e = {
        "1.00: Intact, no or few joints/fissures",    "1.22: One joint/fissure set",
        "1.50: One joint/fissure sets plus random",   "1.83: Two joint/fissure sets",
        "2.24: Two joint/fissure sets plus random",   "2.73: Three joint/fissure sets",
        "3.34: Three joint/fissure sets plus random", "4.09: Four joint/fissure sets",
        "5.00: Multiple joint/fissure sets"};
    return e;
}

const std::vector<std::string> &RockJrEntries() {
    // The value becomes Jr, the numerator of Kd. Two entries carry 1.5 and two carry 1.0, so the
    // value alone does not tell which entry was chosen.
    static const std::vector<std::string> e = {"4.0: Tight or closing discontinuous joints",
                                               "3.0: Tight or closing rough or irregular, undulating joint",
                                               "2.0: Tight or closing smooth undulating joint",
                                               "1.5: Tight or closing slickensided undulating joint",
                                               "1.5: Tight or closing rough or irregular, planar joint",
                                               "1.0: Tight or closing smooth planar joint",
                                               "0.5: Tight or closing slickensided planar",
                                               "1.0: Open and reamin open joints"};
    return e;
}

namespace {

// The inputs in the order they are read: the name of the reading error, the control, the caption
// of its label and its range.
struct RockField {
    // name goes into the "Input Error" message. control is the key into RockFormTexts::Texts and
    // the name matched by RockLabelCaption.
    const char *name, *control;
    // A pointer to member, so one loop in ReadRockInput can store each field into its own member
    // of Rock.
    double RockData::*value;
    // True for the three combo boxes. Their text is a whole pick-list entry, read by leadingNumber
    // rather than by number.
    bool listEntry;
    const char *caption;
    pier::FieldRange range;
};

// ReadRockInput and FindRockInputFault both stop at the first bad field in this order. So a bad
// energy slope is reported before a bad flow depth, even if both are wrong.
const RockField kRockFields[] = {
    {"Enegergy slope", "SEd", &RockData::S, false, "Average Energy Slope:", pier::SlopeRange},
    {"Flow Depth", "REd", &RockData::y, false, "Flow Depth Upstream of Pier (ft/m):", pier::DepthRange},
    {"Flow velocity", "VEd", &RockData::V, false, "Average Flow Velocity (fps/mps):", pier::VelocityRange},
    {"Pier Width", "WEd", &RockData::b, false, "Pier Width (ft/m):", pier::SizeRange},
    {"Rock mass stength number", "MsCB", &RockData::Ms, true,
     "Rock Mass Strength Number (Ms):", pier::RockNumberRange},
    {"Rock RQD", "RQDEd", &RockData::RQD, false, "Rock RQD (%):", pier::PercentRange},
    {"Rock joint set number", "JnCB", &RockData::Jn, true,
     "Rock Joint Set Number (Jn):", pier::RockNumberRange},
    {"Rock joint roughness number", "JrCB", &RockData::Jr, true,
     "Rock Joint Roughness Number (Jr):", pier::RockNumberRange},
    {"Rock alternation number", "JaEd", &RockData::Ja, false,
     "Rock Joint Alternation Number (Ja):", pier::RockNumberRange},
    {"Relative ground structure number", "JsEd", &RockData::Js, false,
     "Relative Ground Structure Number (Js):", pier::RockNumberRange},
};

double readField(const RockField &f, const RockFormTexts &Form) {
    const std::string &t = Form.text(f.control);
    // Both readers raise platform exceptions on text they cannot read. Every caller catches them.
    return f.listEntry ? leadingNumber(t) : number(t);
}

} // namespace

std::string RockLabelCaption(const std::string &Control) {
    // ProjectEd is handled separately because it is no numeric input and has no kRockFields row.
    // For example, "JaEd" gives "Rock Joint Alternation Number (Ja):", and an unknown control
    // gives an empty string.
    if (Control == "ProjectEd")
        return "Project:";
    for (const RockField &f : kRockFields)
        if (Control == f.control)
            return f.caption;
    return {};
}

pier::InputFault FindRockInputFault(const RockFormTexts &Form) {
    for (const RockField &f : kRockFields) {
        double v = 0;
        try {
            // Performs the same reads as ReadRockInput but stores nothing into Rock, so the window
            // can check the form before a run. Fields that cannot be read are skipped, so only
            // range faults are returned.
            v = readField(f, Form);
        } catch (const platform::Exception &) {
            continue; // left to the reader's message
        }
        // An empty fault text means the value lies in range. The first non-empty one returns its
        // control with the message, in kRockFields order.
        const std::string fault = pier::RangeFault(v, f.range);
        if (!fault.empty())
            return {f.control, pier::InputRangeMessage(f.caption, fault)};
    }
    return {};
}

void ReadRockInput(const RockFormTexts &Form) {
    RockData &r = Rock;
    // Method is always 2, whatever Form.Method holds.
    r.Method = 2;
    // Any shape other than 1 or 2, including 0, becomes 3. That keeps the shapes index in
    // WriteRockReport within 1..3.
    r.PierShape = Form.PierShape == 1 || Form.PierShape == 2 ? Form.PierShape : 3;
    // Any units option other than 1 becomes 2, so waterWeight, powerFactor and the UnitLabels
    // lookups only ever see 1 or 2.
    r.UnitsOption = Form.UnitsOption == 1 ? 1 : 2;
    for (const RockField &f : kRockFields) {
        try {
            r.*f.value = readField(f, Form);
        } catch (const platform::Exception &) {
            // The reader's own message ("empty" or the "Can not assign" text) is replaced by one
            // that names the field and its caption. The first unreadable field ends the whole
            // read.
            RaiseError("Input Error: " + FieldAsLabelled(f.name, f.caption));
        }
        // Refused before anything is computed; a joint set or alteration number of 0 would divide.
        pier::CheckInputRange(r.*f.value, f.range, f.caption);
    }
}

// P = 8.42 Pa exp(-0.712 r) falls as r grows, so moving the bound on the side where P is still
// above Pc closes in on the crossing. For example, with Pa 1 and Pc 1: r 5 gives P ≈ 0.239 < 1, so
// hi = 5; r 2.5 gives P ≈ 1.42 > 1, so lo = 2.5. The search ends near ln(8.42)/0.712 ≈ 2.99.
double RockScourRatio(double Pa, double Pc, double &P, int &Cycles) {
    // The ratio Ys/b is sought in [0, 10]. If 8.42 Pa exp(-7.12) is still above Pc, the crossing
    // lies beyond 10. Then lo creeps toward 10 without P reaching Pc, and the loop ends in the
    // error below.
    double lo = 0, hi = 10;
    for (Cycles = 1; Cycles <= 100; ++Cycles) {
        const double r = (lo + hi) * 0.5;
        P = 8.42 * Pa * std::exp(-0.712 * r);
        // The test is on P, not on the width of the interval. P keeps the last value tried,
        // whether or not the search converged.
        if (std::fabs(P - Pc) < 0.0001)
            return r;
        if (P > Pc)
            lo = r;
        else
            hi = r;
    }
    // The loop leaves Cycles at 101. This sets it back to the number of cycles actually tried.
    Cycles = 100;
    RaiseError("Error in pier rock scour, after 100 cycles not converged");
}

void ComputeRockScour() {
    RockData &r = Rock;
    // Kb = RQD/Jn. For example, RQD 50 with Jn 1.83 gives about 27.3. The range check in
    // ReadRockInput has already refused a zero Jn or Ja.
    r.Kb = pier::CheckedResult(r.RQD / r.Jn, "Block size factor");
    r.Kd = pier::CheckedResult(r.Jr / r.Ja, "Inter-particle bond shear stress number");
    // K = Ms·Kb·Kd·Js. For example, Ms 8.39, Kb 27.3, Kd 2 and Js 1 give about 458, well above
    // 0.1, so Pc = 458^0.75 ≈ 99.
    r.K = pier::CheckedResult(r.Ms * r.Kb * r.Kd * r.Js, "Erodability Index");
    // Pa = y · weight · S · V · factor. For example, option 2 with y 3, S 0.001 and V 2 gives
    // 3·9.8·0.001·2·1 = 0.0588.
    r.Pa = pier::CheckedResult(r.y * waterWeight(r.UnitsOption) * r.S * r.V * powerFactor(r.UnitsOption),
                               "Stream power of the approaching flow");
    // The two branches meet at K = 0.1 (0.178 and 0.174 kW/m^2), so a slightly weaker rock is
    // never taken as more resistant.
    r.Pc = r.K > 0.1 ? Power(r.K, 0.75, "the critical stream power Pc")
                     : 0.48 * Power(r.K, 0.44, "the critical stream power Pc");
    // Reset so the no-scour case reports 0 cycles.
    r.Cycles = 0;
    // At r = 0 the decaying power is largest, 8.42 Pa. If even that is below Pc, no ratio can
    // reach Pc, so the bisection is skipped. For example, 8.42·0.0588 ≈ 0.495 is below 99, so no
    // scour. Equality still goes to the search.
    if (8.42 * r.Pa < r.Pc) {
        r.Scour = false;
        r.Ys = 0;
        r.P = 8.42 * r.Pa;
        return;
    }
    // Scour and Ys are set before the search. If RockScourRatio raises, Rock keeps Scour true, Ys
    // 0 and Cycles 100.
    r.Scour = true;
    r.Ys = 0;
    const double ratio = RockScourRatio(r.Pa, r.Pc, r.P, r.Cycles);
    // The ratio times the pier width gives the depth, in the length unit b was entered in.
    r.Ys = pier::CheckedResult(ratio * r.b, "Estimated rock scour depth");
}

void WriteRockReport(std::vector<std::string> &Lines, const RockFormTexts &Form) {
    const RockData &r = Rock;
    // UnitLabels is indexed by the units option, which ReadRockInput keeps at 1 or 2.
    const std::string length = UnitLabels[uqLength][r.UnitsOption];
    const std::string velocity = UnitLabels[uqVelocity][r.UnitsOption];
    // Index 0 is never used, because ReadRockInput keeps PierShape between 1 and 3.
    static const char *const shapes[] = {"", "Circular", "Square", "Rectangular"};
    const std::vector<std::string> title = ReportTitleLines(kProgramLine, kMethodTitle);
    Lines.insert(Lines.end(), title.begin(), title.end());
    // Plain inputs are echoed exactly as typed. Ms, Jn and Jr are printed as their parsed numbers
    // because their texts also carry the description.
    Lines.insert(Lines.end(), {"",
                               "Project: " + Form.text("ProjectEd"),
                               "",
                               "Input Data: ",
                               "",
                               std::string("Pier Shape: ") + shapes[r.PierShape],
                               "Unit option: " + UnitNames[r.UnitsOption],
                               "",
                               "Flow depth upstream of pier: " + Form.text("REd") + " (" + length + ")",
                               "Energy slope: " + Form.text("SEd"),
                               "Flow velocity: " + Form.text("VEd") + " (" + velocity + ")",
                               "Pier width: " + Form.text("WEd") + " (" + length + ")",
                               "",
                               "Rock mass strength number Ms: " + FactorToText(10, 2, r.Ms),
                               "Rock RQD(%): " + Form.text("RQDEd"),
                               "Rock joint set number Jn: " + FactorToText(10, 2, r.Jn),
                               "Rock joint roughness number Jr: " + FactorToText(10, 2, r.Jr),
                               "Rock joint alternation number Ja: " + Form.text("JaEd"),
                               "Rock relative ground structure number Js: " + Form.text("JsEd"),
                               "",
                               "Output Results: ",
                               ""});
}

void WriteRockResults(std::vector<std::string> &Lines) {
    const RockData &r = Rock;
    // Dividing by c undoes powerFactor, so Pa, Pc and P print in the stream-power unit of the
    // chosen system. For option 2, c is 1.
    const double c = powerFactor(r.UnitsOption);
    const std::string power = " (" + UnitLabels[uqStreamPower][r.UnitsOption] + ")";
    const std::string length = " (" + UnitLabels[uqLength][r.UnitsOption] + ")";
    // Every number of the chain Kb, Kd -> K -> Pc, with Pa -> Ys, keeps three significant digits
    // below 1, so each line can be recomputed from the ones above it.
    Lines.push_back("Block size factor (Kb): " + FactorToText(10, 2, r.Kb));
    Lines.push_back("Inter-particle bond shear stress number (Kd): " + FactorToText(10, 2, r.Kd));
    // K is a pure number: neither scaled nor labelled like the stream powers.
    Lines.push_back("Erodability Index based on rock properties(K): " + FactorToText(10, 2, r.K));
    Lines.push_back("Stream power of the approaching flow (Pa): " + FactorToText(10, 3, r.Pa / c) + power);
    Lines.push_back(
        "Critical stream power required to initiate scour (Pc): " + FactorToText(10, 3, r.Pc / c) + power);
    // Printed with FloatToText, not FactorToText. In the no-scour case it shows 0.
    Lines.push_back("Estimated rock scour depth (Ys): " + FloatToText(10, 2, r.Ys) + length);
    // Scour chooses the P line. Otherwise P is the 8.42 Pa at the streambed, and the line states
    // that no scour occurs.
    if (r.Scour)
        Lines.push_back("Stream power at bottom of scour hole (P): " + FactorToText(10, 3, r.P / c) + power);
    else
        Lines.push_back("Stream power at the streambed at pier (P): " + FactorToText(10, 3, r.P / c) + power +
                        " is less than (Pc), No scour.");
}

void RunRock(const RockFormTexts &Form, std::vector<std::string> &Lines) {
    // Cleared first, so an input error leaves Lines empty.
    Lines.clear();
    // Every run starts from nothing.
    Rock = RockData{};
    ReadRockInput(Form);
    // The report head is written before computing, so a search that does not converge leaves the
    // head in Lines without results.
    WriteRockReport(Lines, Form);
    ComputeRockScour();
    WriteRockResults(Lines);
}

// ---- pick lists

const std::vector<std::string> &GougeTypeEntries() {
    // The entry number 1 to 8 is the row of GougeJa's table.
    static const std::vector<std::string> e = {
        "1: Tightly healed, hard, non-softening impermeable filling",
        "2: Unaltered joint walls, surface staining only",
        "3: Slightly altered, non-softening, non-cohesive rock mineral or crushed rock filling",
        "4: Non-softening, slightly clayey non-cohesive filling",
        "5: Non-softening, strongly over-consolidated clay mineral filling",
        "6: Softening or low friction clay mineral coatings and small quantities of swelling clays",
        "7: Softening moderately over-consolidated clay mineral filling",
        "8: Shattered or micro-shattered (swelling) clay gouge"};
    return e;
}

const std::vector<std::string> &GougeSeparationEntries() {
    // The entry number 1 to 3 is the column of GougeJa's table.
    static const std::vector<std::string> e = {
        "1: Smaller than 1.0 mm - Joint walls effectively in contact",
        "2: 1.0 to 5.0 mm - Joint walls come into contact after approximately 100 mm shear",
        "3:  Larget than 5.0 mm - Joint walls do not come into contact at all upon shear "};
    return e;
}

const std::vector<std::string> &JsAngleEntries() {
    // Built once by the lambda. Entry 1 is 90°, 2 to 13 are 89° down to 1° in flow direction, 14
    // is 0°, 15 to 26 are -1° to -89° against flow, and 27 is -90. Each number is the row of
    // JointJs's table.
    static const std::vector<std::string> e = [] {
        std::vector<std::string> v = {"1: 90\u00b0"};
        int n = 2;
        for (int a : {89, 85, 80, 70, 60, 50, 40, 30, 20, 10, 5, 1})
            v.push_back(std::to_string(n++) + ": " + std::to_string(a) + "\u00b0 in flow direction");
        v.push_back("14: 0\u00b0");
        // Numbering restarts at 15 because entry 14 is pushed literally.
        n = 15;
        for (int a : {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 85, 89})
            v.push_back(std::to_string(n++) + ": -" + std::to_string(a) + "\u00b0 against flow direction");
        v.push_back("27: -90");
        v.push_back(" ");
        return v;
    }();
    return e;
}

const std::vector<std::string> &JsRatioEntries() {
    // The entry number 1 to 4 is the column of JointJs's table.
    static const std::vector<std::string> e = {"1: 1 to 1", "2: 1 to 2", "3: 1 to 4", "4: 1 to 8"};
    return e;
}

// For example, gouge "4: Non-softening, slightly clayey ..." with separation "2: 1.0 to 5.0 mm
// ..." gives table[3][1] = 6.
double GougeJa(const std::string &GougeText, const std::string &SeparationText) {
    static const double table[8][3] = {{0.75, 0.75, 0.75}, {1, 1, 1},  {2, 2, 4},  {3, 6, 10},
                                       {3, 6, 10},         {4, 8, 13}, {4, 8, 13}, {5, 10, 18}};
    int gouge = 0, separation = 0;
    try {
        gouge = entryNumber(GougeText);
        separation = entryNumber(SeparationText);
    } catch (const platform::Exception &) {
        RaiseError("Error in input gouge data");
    }
    // Both ordinals are bounds-checked before indexing the fixed 8×3 table. A failed read and an
    // out-of-range ordinal raise the same message.
    if (gouge < 1 || gouge > 8 || separation < 1 || separation > 3)
        RaiseError("Error in input gouge data");
    return table[gouge - 1][separation - 1];
}

// For example, angle entry "1: 90°" with ratio "3: 1 to 4" gives table[0][2] = 1.24.
double JointJs(const std::string &AngleText, const std::string &RatioText) {
    static const double table[27][4] = {
        {1.14, 1.20, 1.24, 1.26}, {0.78, 0.71, 0.65, 0.61}, {0.73, 0.66, 0.61, 0.57},
        {0.67, 0.60, 0.55, 0.52}, {0.56, 0.50, 0.46, 0.43}, {0.50, 0.46, 0.42, 0.40},
        {0.49, 0.46, 0.43, 0.41}, {0.53, 0.49, 0.46, 0.45}, {0.63, 0.59, 0.55, 0.53},
        {0.84, 0.77, 0.71, 0.67}, {1.25, 1.10, 0.98, 0.90}, {1.39, 1.23, 1.09, 1.01},
        {1.50, 1.33, 1.19, 1.10}, {1.14, 1.09, 1.05, 1.02}, {0.78, 0.85, 0.90, 0.94},
        {0.73, 0.79, 0.84, 0.88}, {0.67, 0.72, 0.78, 0.81}, {0.56, 0.62, 0.66, 0.69},
        {0.50, 0.55, 0.58, 0.60}, {0.49, 0.52, 0.55, 0.57}, {0.53, 0.56, 0.59, 0.61},
        {0.63, 0.68, 0.71, 0.73}, {0.84, 0.91, 0.97, 1.01}, {1.26, 1.41, 1.53, 1.61},
        {1.39, 1.55, 1.69, 1.77}, {1.50, 1.68, 1.82, 1.91}, {1.14, 1.20, 1.24, 1.26}};
    int angle = 0, ratio = 0;
    try {
        angle = entryNumber(AngleText);
        ratio = entryNumber(RatioText);
    } catch (const platform::Exception &) {
        RaiseError("Error in input gouge data");
    }
    // Checked against the 27 rows and 4 columns before indexing. This function reuses the gouge
    // message for its own failures.
    if (angle < 1 || angle > 27 || ratio < 1 || ratio > 4)
        RaiseError("Error in input gouge data");
    return table[angle - 1][ratio - 1];
}
