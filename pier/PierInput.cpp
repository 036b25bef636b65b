// Reading of the pier window's control texts into the pier module data: options, the inputs of
// each pier option with the field-named input errors, the optional inputs, and the tables of edit
// names and label captions that the window, the file and the report share.
#include "pier/PierInput.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "pier/InputRanges.h"
#include "pier/PierData.h"
#include "pier/PierSoil.h"
#include "platform/Exception.h"

#include <cmath>
#include <utility>

namespace {

// The string is static, so the reference returned for an edit name with no text stays valid for
// any caller.
const std::string &emptyText() {
    static const std::string empty;
    return empty;
}

enum class Unit { None, Length, Velocity };

double factorOf(Unit u) {
    // The units come from the shared data, not from the form, so ReadPierOptions must run before
    // any value is read. Any code other than 2 uses the English factor.
    const int units = Pier().Units == 2 ? 2 : 1;
    switch (u) {
    case Unit::Length:
        return UnitFactors[uqLength][units];
    case Unit::Velocity:
        return UnitFactors[uqVelocity][units];
    case Unit::None:
        break;
    }
    return 1.0;
}

// Reads the form while noting the field number and edit of each read, so that any failure becomes
// "Input data error: " + that field's name (with its box's caption where the two differ).
class FieldReader {
  public:
    explicit FieldReader(const PierFormTexts &form) : m_form(form) {}

    int Field = 0;
    std::string Edit; // the edit of Field; empty for a check of several
    // The edits read, in order, with the values as typed (0 for a layer text).
    std::vector<std::pair<std::string, double>> Read;

    // The field is noted before converting, so a failure inside inputReal is named after this
    // edit. The stored value is in internal units, while Read keeps the number as typed, because
    // the ranges hold for the typed value.
    double real(const char *edit, int field, Unit u) {
        note(edit, field);
        const double v = inputReal(m_form.text(edit), factorOf(u));
        double typed = 0;
        TryStrToFloat(m_form.text(edit), typed); // read above
        Read.emplace_back(edit, typed);
        return v;
    }
    // Whatever is raised here, guarded turns into "Input data error: " plus the field's name.
    // InputDataError keeps the reason only for the two notation messages, so "Input error" itself
    // never appears.
    int integer(const char *edit, int field) {
        note(edit, field);
        int v = 0;
        if (!TryStrToInt(m_form.text(edit), v))
            RaiseError("Input error");
        Read.emplace_back(edit, v);
        return v;
    }
    // The text is parsed into the layer tables of property k. Read records 0 because the range
    // check reads the layer text again rather than a single number.
    void layers(const char *edit, int field, int k) {
        note(edit, field);
        ParsePierSoilLayers(m_form.text(edit), k);
        Read.emplace_back(edit, 0.0);
    }
    const std::string &text(const char *edit) const { return m_form.text(edit); }
    // The field noted last as the refusal names it, with the caption of its box where that
    // differs.
    std::string fieldName() const {
        // A field number outside 1..32, such as the 0 before any read, gives an empty name.
        if (Field < 1 || Field >= static_cast<int>(PierFieldNames.size()))
            return {};
        return pier::refusedFieldName(Field, Edit, m_form.Option);
    }

  private:
    void note(const char *edit, int field) {
        Field = field;
        Edit = edit;
    }
    const PierFormTexts &m_form;
};

// Runs Body; any failure becomes "Input data error: " + the name of the field noted last.
template <typename F> void guarded(FieldReader &in, F &&Body) {
    // The name is built only when a failure is caught, so it names the last field noted before the
    // throw.
    auto name = [&in] { return in.fieldName(); };
    try {
        Body();
    } catch (const platform::Exception &e) {
        // A layer text that breaks the notation says how.
        RaiseError(pier::InputDataError(name(), e.message()));
    } catch (...) {
        RaiseError(pier::InputDataError(name(), {}));
    }
}

// The range of each input edit of the pier window, beside the captions of their labels.
const pier::FieldRange &rangeOf(const std::string &Edit) {
    using namespace pier;
    // Edits missing here, such as K4Ed, get AnyNumberRange. LEd may be 0 (LengthRange), while aEd
    // must be positive (SizeRange).
    static const std::pair<const char *, FieldRange> ranges[] = {
        {"Y1Ed", DepthRange},
        {"V1Ed", VelocityRange},
        {"aEd", SizeRange},
        {"LEd", LengthRange},
        {"ThetaEd", AngleRange},
        {"K2Ed", FactorRange},
        {"K1Ed", FactorRange},
        {"K3Ed", FactorRange},
        {"D50Ed", LayersRange},
        {"KsEd", LayersRange},
        {"yfEd", SignedLengthRange},
        {"CapWEd", SizeRange},
        {"CapLEd", LengthRange},
        {"CapTEd", SizeRange},
        {"FEd", LengthRange},
        {"K1fEd", FactorRange},
        {"NaEd", CountRange},
        {"NLEd", CountRange},
        {"SaEd", LengthRange},
        {"SLEd", LengthRange},
        {"PaEd", SizeRange},
        {"PLEd", SizeRange},
        {"KaEd", FactorRange},
        {"CSEd", LengthRange},
        {"WSELpEd", ElevationRange},
        {"pDegradeEd", SignedLengthRange},
    };
    for (const auto &[edit, range] : ranges)
        if (Edit == edit)
            return range;
    return AnyNumberRange;
}

// Holds the edit refused by the last range check. It is cleared at the start of each ReadPierInput
// and returned by lastInputRangeFault.
std::string g_lastFaultEdit;

// Refuses the first edit read whose value lies outside its range, naming it by its label.
void checkRanges(const FieldReader &in, const PierFormTexts &Form) {
    // Read is in reading order, so the first value refused is the first one the window read. This
    // check runs only after every read has succeeded, so a text that cannot be read is reported
    // before any range fault.
    for (const auto &[edit, value] : in.Read) {
        const pier::FieldRange &range = rangeOf(edit);
        const std::string fault = range.Low == pier::InputRange::Layers
                                      ? pier::LayerTextFault(Form.text(edit), range)
                                      : pier::RangeFault(value, range);
        if (!fault.empty()) {
            g_lastFaultEdit = edit;
            // The caption is looked up through the edit's label together with the option, so under
            // option 3 NLEd is named "Number of piles".
            RaiseError(pier::InputRangeMessage(pier::labelCaption(pier::labelOf(edit), Form.Option), fault));
        }
    }
}

void readOptional(FieldReader &in) {
    PierData &p = Pier();
    const std::pair<const char *, int> edits[] = {{"CSEd", 30}, {"WSELpEd", 31}, {"pDegradeEd", 32}};
    // This array runs parallel to edits, so index i of both names the same input; OptionalGiven is
    // 1-based, hence i + 1.
    double *targets[] = {&p.ysc, &p.WSEL, &p.dz};
    for (int i = 0; i < 3; ++i) {
        // A blank edit clears its flag but leaves the earlier ysc, WSEL or dz in place. The edit
        // is not added to Read either, so it is not range-checked.
        if (IsBlank(in.text(edits[i].first))) {
            p.OptionalGiven[i + 1] = false;
        } else {
            p.OptionalGiven[i + 1] = true;
            *targets[i] = in.real(edits[i].first, edits[i].second, Unit::Length);
        }
    }
}

void readFooting(FieldReader &in) {
    PierData &p = Pier();
    // Reading stops at the first failure, so this order decides which footing field an error names
    // when several are bad.
    p.bf = in.real("CapWEd", 16, Unit::Length);
    p.Lf = in.real("CapLEd", 27, Unit::Length);
    p.T = in.real("CapTEd", 17, Unit::Length);
    p.f = in.real("FEd", 26, Unit::Length);
    p.K1f = in.real("K1fEd", 28, Unit::None);
}

} // namespace

const std::string &PierFormTexts::text(const std::string &name) const {
    auto it = Texts.find(name);
    return it == Texts.end() ? emptyText() : it->second;
}

void ReadPierOptions(const PierFormTexts &Form) {
    PierData &p = Pier();
    // An option code outside 1..6 becomes 5, the wide pier.
    p.Option = Form.Option >= 1 && Form.Option <= 6 ? Form.Option : PierOptionWidePier;
    p.Units = Form.Units == 2 ? 2 : 1;
    // The K2 flag follows only the blankness of K2Ed, and K4Flag is 0 for every read from the
    // window.
    p.K2Flag = IsBlank(Form.text("K2Ed")) ? 0 : 1;
    p.K4Flag = 0;
}

void ReadPierOptionalInputs(const PierFormTexts &Form) {
    // This does not call ReadPierOptions, so unit conversion uses the units already in the shared
    // data. The values are not range-checked here.
    FieldReader in(Form);
    guarded(in, [&] { readOptional(in); });
}

bool ReadPierInput(const PierFormTexts &Form) {
    g_lastFaultEdit.clear();
    // Options come first, because the unit factors and the K2 flag used below are read from the
    // shared data it sets.
    ReadPierOptions(Form);
    PierData &p = Pier();
    FieldReader in(Form);
    guarded(in, [&] {
        const int option = p.Option;
        p.y1 = in.real("Y1Ed", 1, Unit::Length);
        p.V1 = in.real("V1Ed", 2, Unit::Velocity);
        // Option 3 reads no stem width or length, so a and L keep whatever they held before.
        if (option != PierOptionColumns) {
            p.a = in.real("aEd", 3, Unit::Length);
            p.L = in.real("LEd", 4, Unit::Length);
        }
        // Only the size of the angle is kept: -30 and 30 both give theta 30.
        p.theta = std::fabs(in.real("ThetaEd", 5, Unit::None));
        if (p.K2Flag == 1)
            p.K2 = in.real("K2Ed", 23, Unit::None);
        p.K1 = in.real("K1Ed", 6, Unit::None);
        p.K3 = in.real("K3Ed", 7, Unit::None);
        in.layers("D50Ed", 24, PierSoilD50);
        // K4 is reset on every read, and K4Ed is never read here.
        p.K4 = 1.0;

        switch (option) {
        case PierOptionStem:
        case PierOptionWidePier:
            readOptional(in);
            break;
        case PierOptionFooting:
            p.yf = in.real("yfEd", 9, Unit::Length);
            in.layers("KsEd", 10, PierSoilKs);
            readFooting(in);
            readOptional(in);
            break;
        case PierOptionColumns:
            p.NL = in.integer("NLEd", 12);
            p.SL = in.real("SLEd", 14, Unit::Length);
            p.Pa = in.real("PaEd", 20, Unit::Length);
            p.PL = in.real("PLEd", 21, Unit::Length);
            readOptional(in);
            break;
        case PierOptionPileGroup:
        case PierOptionComplex:
            p.yf = in.real("yfEd", 9, Unit::Length);
            if (option == PierOptionComplex) {
                // Option 6 also takes the grain-roughness layers; option 4 does not read KsEd.
                in.layers("KsEd", 10, PierSoilKs);
                // Required for the complex pier, which never consults the given-flags: they stay
                // as they were.
                p.ysc = in.real("CSEd", 30, Unit::Length);
                p.WSEL = in.real("WSELpEd", 31, Unit::Length);
                p.dz = in.real("pDegradeEd", 32, Unit::Length);
            } else {
                readOptional(in);
            }
            readFooting(in);
            p.Na = in.integer("NaEd", 11);
            p.NL = in.integer("NLEd", 12);
            p.Sa = in.real("SaEd", 13, Unit::Length);
            p.SL = in.real("SLEd", 14, Unit::Length);
            p.Pa = in.real("PaEd", 20, Unit::Length);
            p.PL = in.real("PLEd", 21, Unit::Length);
            p.K1p = in.real("KaEd", 19, Unit::None);
            // A single pile column gets a spacing of 7 times the pile size, replacing the Sa just
            // read: Pa 1.5 ft gives Sa 10.5 ft. The typed SaEd is still range-checked.
            if (p.Na == 1)
                p.Sa = 7.0 * p.Pa;
            break;
        default:
            break;
        }

        // Field 29 with no edit names the thickness check by its field name alone, since no single
        // box holds the fault.
        in.Field = 29;
        in.Edit.clear();
        if (!CheckLayerThickness(option))
            RaiseError("Soil layer thickness were different between D50 and D84");
    });
    // Range faults raise here, so when the function returns, every value read lies in its range
    // and the result is true.
    checkRanges(in, Form);
    return true;
}

namespace pier {

const std::string &lastInputRangeFault() {
    return g_lastFaultEdit;
}

// These are all the window's edits, header lines included; the first 16 names are exactly those of
// pageEditNames.
const std::vector<std::string> &inputEditNames() {
    static const std::vector<std::string> names = {
        "PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed", "Y1Ed",   "V1Ed", "aEd",     "LEd",
        "K1Ed",     "K3Ed",   "K4Ed",    "ThetaEd", "K2Ed",   "CSEd", "WSELpEd", "pDegradeEd",
        "D50Ed",    "KsEd",   "CapWEd",  "CapTEd",  "CapLEd", "FEd",  "yfEd",    "K1fEd",
        "NaEd",     "NLEd",   "SaEd",    "SLEd",    "PaEd",   "PLEd", "KaEd"};
    return names;
}

const std::vector<std::string> &pageEditNames() {
    static const std::vector<std::string> names = {
        "PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed", "Y1Ed", "V1Ed", "aEd",     "LEd",
        "K1Ed",     "K3Ed",   "K4Ed",    "ThetaEd", "K2Ed", "CSEd", "WSELpEd", "pDegradeEd"};
    return names;
}

namespace {

struct LabelRow {
    const char *Label;
    const char *Edit;
    const char *Caption;
};

// Desc2Ed has no row, so labelOf gives it an empty label and labelCaption an empty caption.
// labelCaption overrides the Label15 caption according to the option.
const LabelRow labelRows[] = {
    {"Label1", "PRNameEd", "Project Name:"},
    {"Label2", "PRNOEd", "No.:"},
    {"Label3", "Desc1Ed", "Description:"},
    {"Label4", "Y1Ed", "Flow depth upstream face of the pier (ft/m):"},
    {"Label5", "V1Ed", "Flow velocity upstream face of the pier right at nose (fps/mps):"},
    {"Label6", "aEd", "Width of pier stem (ft/m):"},
    {"Label7", "LEd", "Length of pier stem (ft/m):"},
    {"Label8", "ThetaEd", "Flow attack angle (degree):"},
    {"Label9", "K1Ed", "Pier stem nose shape correction factor (K1):"},
    {"Label10", "K3Ed", "Streambed condition correction factor (K3):"},
    {"Label11", "K4Ed", "Override armoring correction factor (Leave blank for default) (K4):"},
    {"Label12", "yfEd", "Distance from streambed to top of footing/pile cap (Negative if downward) (ft/m):"},
    {"Label13", "KsEd", "Grain roughness D84(sand), 3.5*D84(gravel) (ft/m):"},
    {"Label14", "NaEd", "Number of pile columns ( in pier width direction):"},
    {"Label15", "NLEd", "Number of pile rows (in pier length direction):"},
    {"Label16", "SaEd", "Pile center to center spacing in the pier width direction (ft/m):"},
    {"Label17", "SLEd", "Pile center to center spacing in pier length direction (ft/m):"},
    {"Label18", "CapLEd", "Footing/Pile cap length (ft/m):"},
    {"Label19", "D50Ed", "Median grain size D50 (ft/m): "},
    {"Label20", "FEd", "Distance between front edge of footing/pile cap and pier stem (ft/m):"},
    {"Label21", "K1fEd", "Footing/Pile cap shape factor K1f: "},
    {"Label22", "CapWEd", "Footing/Pile cap width (ft/m):"},
    {"Label23", "CapTEd", "Pile cap Thickness (ft/m):"},
    {"Label24", "KaEd", "Pile shape factor K1p:"},
    {"Label25", "PaEd", "Pile size in pier width direction (ft/m):"},
    {"Label26", "PLEd", "Pile size in pier length direction (ft/m):"},
    {"Label27", "CSEd", "Contraction scour depth at pier (ys)f  (ft/m):"},
    {"Label28", "K2Ed", "Override angle of attack correction factor (Leave blank for default)(K2):"},
    {"Label30", "WSELpEd", "Water surface elevation upstream face of the pier (ft/m): "},
    {"Label36", "pDegradeEd", "Aggradation (+) or degradation (-) (ft/m): "},
};

} // namespace

std::string labelCaption(const std::string &Label, int Option) {
    // With option 0 the table row is used. Otherwise option 3 counts piles or columns and any
    // other option counts pile rows.
    if (Label == "Label15" && Option != 0)
        return Option == PierOptionColumns ? "Number of piles (in pier length direction)"
                                           : "Number of pile rows (in pier length direction)";
    for (const LabelRow &row : labelRows)
        if (Label == row.Label)
            return row.Caption;
    return {};
}

std::string labelOf(const std::string &Edit) {
    for (const LabelRow &row : labelRows)
        if (Edit == row.Edit)
            return row.Label;
    return {};
}

std::string refusedFieldName(int Field, const std::string &Edit, int Option) {
    // An out-of-range field number, such as the 0 from the file writer's table, names the edit
    // itself.
    if (Field < 1 || Field >= static_cast<int>(PierFieldNames.size()))
        return Edit;
    // An empty Edit, as for the layer-thickness check, passes an empty caption, so only the field
    // name is used.
    return FieldAsLabelled(PierFieldNames[Field], Edit.empty() ? std::string() : labelCaption(labelOf(Edit), Option));
}

} // namespace pier
