// Riprap size at abutments and culvert side walls, and the import of its inputs from a project
// file through the project-file reader.
#include "abutment/AbutRip.h"

#include "abutment/ScourData.h"
#include "abutment/ScourFile.h"
#include "abutment/ScourInput.h"
#include "engineering/GeomU.h"
#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace scour {

// A missing name reads as an empty string; the static keeps the returned reference valid after the
// call.
const std::string &RiprapTexts::text(const std::string &name) const {
    static const std::string empty;
    const auto it = Texts.find(name);
    return it == Texts.end() ? empty : it->second;
}

// Example: y 4, yC 10 and S 25 give 4 + 6·(50 − 25)²/2500 = 5.5. At S 0 the blend reaches yC and
// at S = 5yC it reaches y, so the branches join without a jump.
double riprapAdjustedDepth(double y, double yC, double S) {
    // A setback at or near zero takes the channel depth, and so does any negative setback.
    if (S <= 0.0001)
        return yC;
    // This branch needs 0.0001 < S ≤ 5yC, so yC is above zero here and 25yC² is never zero. A yC
    // of 0 falls through to y.
    if (S <= 5 * yC)
        return y + (yC - y) * (5 * yC - S) * (5 * yC - S) / (25 * yC * yC);
    return y;
}

RiprapSize riprapSize(double V, double ya, double Ss, bool Vertical) {
    // The checks are written as negated comparisons, so a NaN depth or gravity is refused as well.
    if (!(ya > 0))
        RaiseError("The adjusted flow depth must be greater than 0");
    if (!(Ss > 1))
        RaiseError("The specific gravity of the riprap rock must be greater than 1");
    RiprapSize r;
    // Froude number V/√(32.2·ya); e.g. V 6 ft/s and ya 4 ft give 6/11.35 ≈ 0.529.
    r.Froude = V / Sqrt(32.2 * ya, "the Froude number of the riprap");
    const double fr2 = IntPower(r.Froude, 2);
    // Up to Froude 0.8, D50 grows with Fr²; above 0.8 it grows with Fr²^0.14 and uses a smaller K.
    // Example: Fr² 0.2795, a vertical abutment (K 1.02), ya 4 and Ss 2.65 give 1.02·4/1.65·0.2795
    // ≈ 0.691 ft.
    if (r.Froude <= 0.8) {
        r.K = Vertical ? 1.02 : 0.89;
        r.D50 = r.K * ya / (Ss - 1) * fr2;
    } else {
        r.K = Vertical ? 0.69 : 0.61;
        r.D50 = r.K * ya / (Ss - 1) * Power(fr2, 0.14, "the riprap size D50");
    }
    return r;
}

namespace {

// One abutment (or culvert side wall) and the names of its controls.
struct Side {
    const char *Name; // "left", "right"
    // Names of the side's input controls, followed by the names of its three result edits.
    const char *DepthEdit, *TypeCombo, *QEdit, *QoEdit, *WidthEdit, *SetbackEdit, *VEdit;
    const char *AdjustedEdit, *FroudeEdit, *D50Edit;

    // Has is set when the depth edit is not blank, so the side is computed. Vel is set when the
    // discharge edit is blank, so the typed velocity is used instead of one derived from discharge
    // and width.
    bool Has = false, Vel = false, Vertical = false;
    // Every value is in English units after reading; ya is the adjusted depth.
    double y = 0, Q = 0, Qo = 0, W = 0, S = 0, V = 0, ya = 0;
};

// The riprap window's fields: caption, the range accepted (English units) and the quantity.
struct RiprapField {
    const char *Edit;
    const char *Caption;
    InputFieldRange Range;
    int Quantity; // unit-table row, 0 for none
};

// number() looks these up by edit name. The limits are compared with the value after it has been
// converted to English units.
const RiprapField RiprapFields[] = {
    {"d0DSLEd", "Average flow depth D/S face of bridge, left overbank", {0, true, 1e4}, uqLength},
    {"d0DSCEd", "Average flow depth D/S face of bridge, channel", {0, true, 1e4}, uqLength},
    {"d0DSREd", "Average flow depth D/S face of bridge, right overbank", {0, true, 1e4}, uqLength},
    {"QLEd", "HEC-RAS discharge under bridge, left overbank", {0, false, 1e8}, uqDischarge},
    {"QCEd", "HEC-RAS discharge under bridge, channel", {0, false, 1e8}, uqDischarge},
    {"QREd", "HEC-RAS discharge under bridge, right overbank", {0, false, 1e8}, uqDischarge},
    {"QOLEd", "Override discharge under bridge, left overbank", {0, false, 1e8}, uqDischarge},
    {"QoCEd", "Override discharge under bridge, channel", {0, false, 1e8}, uqDischarge},
    {"QoREd", "Override discharge under bridge, right overbank", {0, false, 1e8}, uqDischarge},
    {"WBLEd", "Top flow width under the bridge, left overbank", {0, false, 1e6}, uqLength},
    {"WBCEd", "Top flow width under the bridge, channel", {0, false, 1e6}, uqLength},
    {"WBREd", "Top flow width under the bridge, right overbank", {0, false, 1e6}, uqLength},
    {"SetbackLEd", "Abutment setback from edge of channel, left", {-1e6, false, 1e6}, uqLength},
    {"SetbackREd", "Abutment setback from edge of channel, right", {-1e6, false, 1e6}, uqLength},
    {"VLEd", "Characteristic average flow velocity, left", {0, false, 1e3}, uqVelocity},
    {"VREd", "Characteristic average flow velocity, right", {0, false, 1e3}, uqVelocity},
    {"SsEd", "Specific gravity of the riprap rock", {1, true, 10}, 0},
};

// A field's value in English units: a text that is not a number, or a value outside the field's
// range, raises "Error in input: " + the field's caption (+ why).
double number(const RiprapTexts &in, const char *name, double factor) {
    // Linear search by edit name. A name not in the table keeps its own name as the caption and is
    // returned without a range test.
    const RiprapField *field = nullptr;
    for (const RiprapField &f : RiprapFields)
        if (std::string(f.Edit) == name)
            field = &f;
    const std::string caption = field ? field->Caption : name;
    double v = 0;
    // The value is divided by the unit factor to reach English units. A quotient that is not
    // finite is refused before it is stored.
    if (!TryStrToFloat(in.text(name), v) || !std::isfinite(v / factor))
        RaiseError("Error in input: " + caption);
    v /= factor;
    if (!field)
        return v;
    const std::string fault = RangeFault(field->Range, v, in.Metric ? 2 : 1, field->Quantity);
    if (!fault.empty())
        RaiseError("Error in input: " + caption + " (" + fault + ")");
    return v;
}

// Takes the text by value so it can be upper-cased in place. A type is vertical when it contains
// "VERT" in any case, as the "Vertical" written for culverts does.
bool isVerticalType(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
    return t.find("VERT") != std::string::npos;
}

// Velocity of a discharge through a flow area; the area must be positive.
double velocity(double Q, double Area, const std::string &what) {
    // The negated test also refuses a NaN area.
    if (!(Area > 0))
        RaiseError("The flow area (width x depth) for the characteristic velocity " + what +
                   " must be greater than 0");
    return Q / Area;
}

double finite(double v) {
    if (!std::isfinite(v))
        RaiseError("The riprap computation gave a number beyond the range of reals");
    return v;
}

} // namespace

// Unit option 2 is metric, otherwise 1. Each factor converts English values to the units shown, so
// inputs are divided by it and outputs multiplied by it.
std::map<std::string, std::string> computeRiprap(const RiprapTexts &In) {
    const int u = In.Metric ? 2 : 1;
    const double fL = UnitFactors[uqLength][u];
    const double fQ = UnitFactors[uqDischarge][u];
    const double fV = UnitFactors[uqVelocity][u];

    Side L{"left",       "d0DSLEd", "ComboBox4", "QLEd",  "QOLEd",  "WBLEd",
           "SetbackLEd", "VLEd",    "DLEd",      "FrLEd", "LRipDEd"};
    Side R{"right",      "d0DSREd", "ComboBox5", "QREd",  "QoREd",  "WBREd",
           "SetbackREd", "VREd",    "DREd",      "FrREd", "RRipDed"};

    // Reading: every text is read before anything is computed or written.
    const double Ss = number(In, "SsEd", 1.0);
    // Only this non-blank test decides whether the channel takes part; its value is read further
    // down.
    const bool hasC = !IsBlank(In.text("d0DSCEd"));
    // Has and Vel of both sides are set before any value is read, because whether the channel's
    // discharge and width are needed depends on both sides' Vel.
    for (Side *s : {&L, &R}) {
        s->Has = !IsBlank(In.text(s->DepthEdit));
        s->Vel = s->Has && IsBlank(In.text(s->QEdit));
    }
    for (Side *s : {&L, &R}) {
        if (!s->Has)
            continue;
        s->y = number(In, s->DepthEdit, fL);
        s->Vertical = isVerticalType(In.text(s->TypeCombo));
        if (s->Vel) {
            s->V = number(In, s->VEdit, fV);
        } else {
            s->Q = number(In, s->QEdit, fQ);
            // A blank override discharge defaults to the HEC-RAS discharge.
            s->Qo = IsBlank(In.text(s->QoEdit)) ? s->Q : number(In, s->QoEdit, fQ);
            s->W = number(In, s->WidthEdit, fL);
            s->S = number(In, s->SetbackEdit, fL);
        }
    }
    // The channel's depth serves the adjusted depths of both sides; its discharge and width only
    // the velocity of the whole section, which needs both sides computed from their discharges.
    double yC = 0, QC = 0, QoC = 0, WC = 0;
    // The channel's discharge and width are read only when neither side has a typed velocity, so
    // those edits may stay blank otherwise.
    const bool channelFlow = hasC && !L.Vel && !R.Vel;
    if (hasC) {
        yC = number(In, "d0DSCEd", fL);
        if (channelFlow) {
            QC = number(In, "QCEd", fQ);
            QoC = IsBlank(In.text("QoCEd")) ? QC : number(In, "QoCEd", fQ);
            WC = number(In, "WBCEd", fL);
        }
        // Checked after reading, so a non-numeric depth reports its own field first. The blend and
        // the W/yC ratios below need yC above 0.
        if (!(yC > 0))
            RaiseError("The flow depth of the channel must be greater than 0");
    }

    // Adjusted depths.
    for (Side *s : {&L, &R}) {
        s->ya = s->y;
        // A side with a typed velocity keeps its own depth. The setback blend applies only when
        // there is a channel depth and the side's inputs are discharge-based.
        if (s->Has && hasC && !s->Vel)
            s->ya = riprapAdjustedDepth(s->y, yC, s->S);
    }

    // Characteristic velocities.
    if (L.Has && R.Has && channelFlow) {
        // The width-to-channel-depth ratios choose the flow area. E.g. yC 10, a left width of 40
        // (ratio 4) and a right width of 80 (ratio 8) give the left side the left-plus-channel
        // velocity and the right side its own flow alone.
        const double rL = L.W / yC;
        const double rR = R.W / yC;
        if (rL <= 5 && rR <= 5) {
            // When both ratios are at most 5, the total override discharge over the summed width ×
            // depth areas is one velocity for the whole section, and both sides get it.
            L.V = R.V = velocity(L.Qo + QoC + R.Qo, L.W * L.y + WC * yC + R.W * R.y, "of the whole section");
        } else {
            L.V = rL > 5 ? velocity(L.Qo, L.W * L.y, "of the left side")
                         : velocity(L.Qo + QoC, L.W * L.y + WC * yC, "of the left side");
            R.V = rR > 5 ? velocity(R.Qo, R.W * R.y, "of the right side")
                         : velocity(QoC + R.Qo, R.W * R.y + WC * yC, "of the right side");
        }
    } else {
        // Without both sides and channel flow, each discharge-based side uses its own flow and
        // area alone.
        for (Side *s : {&L, &R})
            if (s->Has && !s->Vel)
                s->V = velocity(s->Qo, s->W * s->y, std::string("of the ") + s->Name + " side");
    }

    // Rock sizes.
    std::map<std::string, std::string> out;
    for (Side *s : {&L, &R}) {
        if (!s->Has) {
            // A switched-off side gets its three result edits emptied in the returned map.
            out[s->AdjustedEdit] = "";
            out[s->FroudeEdit] = "";
            out[s->D50Edit] = "";
            continue;
        }
        // Refused here so the message names the side; riprapSize's own check has no side in its
        // message.
        if (!(s->ya > 0))
            RaiseError(std::string("The adjusted flow depth of the ") + s->Name +
                       " side must be greater than 0");
        // Every value passed on is checked to be finite, so an overflow raises instead of filling
        // an edit. The results go back through the unit factors, except the Froude number, which
        // has no units.
        const RiprapSize r = riprapSize(finite(s->V), finite(s->ya), Ss, s->Vertical);
        out[s->AdjustedEdit] = FloatToText(10, 3, s->ya * fL);
        if (!s->Vel)
            out[s->VEdit] = FloatToText(10, 2, s->V * fV);
        out[s->FroudeEdit] = FloatToText(10, 4, finite(r.Froude));
        out[s->D50Edit] = FloatToText(10, 3, finite(r.D50 * fL));
    }
    return out;
}

RiprapTexts importRiprapProject(const std::string &FileText, bool ImportAbutment,
                                const std::string &FileName) {
    // substr of a text shorter than 9 characters returns the whole text, which cannot equal
    // "ABUTSCOUR", so short files are refused here too.
    if (FileText.substr(0, 9) != "ABUTSCOUR")
        RaiseError("Not a ABUTMENT/CULVERT SCOUR file");
    const ProjectFileContents file = readProjectFile(FileText, !ImportAbutment, FileName);
    const ScourFormTexts &f = file.Form;

    RiprapTexts out;
    out.Metric = f.MetricUnits;
    const char *const parts[3] = {"L", "C", "R"};
    // Discharges under the bridge; older layouts kept them as the approach discharge less a
    // stored difference, which the reader has already applied.
    const char *const q[3] = {"QLEd", "QCEd", "QREd"};
    const char *const qo[3] = {"QOLEd", "QoCEd", "QoREd"};
    for (int k = 0; k < 3; ++k) {
        out.setText(q[k], f.text(std::string("Q2h") + parts[k] + "Ed"));
        // Override discharges are taken only from current-layout files. Otherwise their edits are
        // not named in the result and keep what the window shows.
        if (file.CurrentLayout)
            out.setText(qo[k], f.text(std::string("Q2o") + parts[k] + "Ed"));
    }
    // For a culvert file both side walls are set to "Vertical" instead of being read from the
    // file; isVerticalType reads that text as vertical.
    out.setText("ComboBox4", ImportAbutment ? f.text("ComboBox4") : "Vertical");
    out.setText("ComboBox5", ImportAbutment ? f.text("ComboBox5") : "Vertical");
    out.setText("SetbackLEd", f.text("SetbackLEd"));
    out.setText("SetbackREd", f.text("SetbackREd"));

    const char *const widths[3] = {"WBLEd", "WBCEd", "WBREd"};
    const char *const depths[3] = {"d0DSLEd", "d0DSCEd", "d0DSREd"};
    const char *const areas[3] = {"ALEd", "AcEd", "ArEd"};
    const char *const partNames[3] = {"left overbank", "channel", "right overbank"};
    for (int k = 0; k < 3; ++k)
        out.setText(widths[k], f.text(widths[k]));
    if (file.NewerLayout) {
        // The flow depth at the downstream face is the waterway area over the flow width.
        for (int k = 0; k < 3; ++k) {
            // An area of 120 over a width of 40 writes a depth of 3. A width of 0.0001 or less
            // writes "0", which is not blank, so the side stays on and computeRiprap then refuses
            // that depth.
            const double A = WordToFloat(f.text(areas[k]), 1);
            const double W = WordToFloat(f.text(widths[k]), 1);
            std::string depth = "0";
            if (W > 0.0001) {
                const double d = A / W;
                if (!std::isfinite(d))
                    RaiseError(std::string("The flow depth of the ") + partNames[k] +
                               " (waterway area / flow width) is beyond the range of reals");
                depth = FloatToTextTrim(12, 4, d);
            }
            out.setText(depths[k], depth);
        }
    } else {
        // Older layouts store the depths themselves.
        for (int k = 0; k < 3; ++k)
            out.setText(depths[k], file.StoredDepths[k]);
    }
    return out;
}

} // namespace scour
