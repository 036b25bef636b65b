// The abutment and culvert report writers: the input echo and the results under the shared title
// block. Values are stored in English units and multiplied by the project's unit factors here;
// edit texts are echoed exactly as typed.
#include "abutment/ScourReport.h"

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>

const char *const AbutmentProgramLine = "Velmoria Scour Program - Abutment Scour";
const char *const CulvertProgramLine = "Velmoria Scour Program - Bottomless Culvert Scour";

std::string ScourMethodTitle(bool Culvert, int RunMode) {
    if (Culvert)
        return RunMode == 1 ? "VLQRH Bottomless Culvert Scour Method" : "HEC-18 Clear-Water Scour Method";
    switch (RunMode) {
    case 1:
        return "VLQRH KORVANE 10 Method";
    case 2:
        return "NCHRP 24-20 (HEC-18 8.6.3) Method";
    case 3:
        return "HEC-18 6.7 Ultimate Contraction Scour For Cohesive Soil";
    case 4:
        return "HEC-18 Modified Laursen's Method For Contraction Scour";
    }
    RaiseError("Unknown scour method " + std::to_string(RunMode));
}

std::string ScourTypeText(bool Live) {
    return ScourTypeNames[Live ? 1 : 0];
}

// ---- the abutment report

namespace {

const std::string NotApplicable = "N/A";

std::string clearWaterK2Text() {
    return FloatToTextTrim(10, 3, ClearWaterK2);
}

// The k2 option of the echo. A method that sets k2 itself says so with its value, and whether it
// set aside a k2 the engineer gave; "User gives" only where the engineer's k2 was used.
std::string sedimentOptionLine(int SedimentOption, const ScourResults &Run) {
    if (!Run.K2SetByMethod)
        return SedimentOptionTexts.at(SedimentOption);
    std::string text = "Method sets the sediment transport parameter k2 = " + clearWaterK2Text();
    if (Run.K2GivenSetAside)
        text += " (the k2 given is not used)";
    return text;
}

// A value right-aligned in its column, which ends at column End of the line. A value (a number
// or a layer text) is never cut, since a cut one shows wrong digits: one as wide as its column or
// wider follows the line after one blank, so two values never run together. A text without
// digits (a type name) is never cut either: one wider than its column still ends where its column
// ends, reaching left into the blanks before it. Every value after a wide one goes back to the end
// of its own column where the line leaves room, so the columns stay in line; only where no room is
// left does a value follow the line after one blank.
void placeColumn(std::string &line, const std::string &text, std::size_t width, std::size_t end) {
    const std::size_t ink = line.find_last_not_of(' ');
    const std::size_t used = ink == std::string::npos ? 0 : ink + 1;
    if (text.empty()) {
        if (line.size() < end)
            line.resize(end, ' ');
        return;
    }
    const bool wideValue = text.size() >= width && text.find_first_of("0123456789") != std::string::npos;
    if (!wideValue && end >= used + 1 + text.size()) {
        line.resize(end - text.size(), ' ');
        line += text;
        return;
    }
    line += " " + text;
}

std::string column(const std::string &text, std::size_t width) {
    std::string line;
    placeColumn(line, text, width, width);
    return line;
}

// A label padded to its width and values in columns of the given widths.
std::string columns(const std::string &label, std::size_t labelWidth,
                    std::initializer_list<std::pair<std::string, std::size_t>> values) {
    // A label longer than its width is kept whole too; the values then follow it.
    std::string line = label.size() < labelWidth ? PadRight(label, static_cast<int>(labelWidth)) : label;
    std::size_t end = labelWidth;
    for (const auto &[text, width] : values)
        placeColumn(line, text, width, end += width);
    return line;
}

// Column shapes of the report.
std::string shapeT(const std::string &label, const std::string &l, const std::string &c,
                   const std::string &r) {
    return columns(label, 62, {{l, 10}, {c, 15}, {r, 15}});
}

std::string shapeP(const std::string &label, const std::string &l, const std::string &r) {
    return columns(label, 62, {{l, 10}, {"", 15}, {r, 15}});
}

std::string shapeO(const std::string &label, const std::string &l, const std::string &c,
                   const std::string &r) {
    return columns(label, 57, {{l, 15}, {c, 15}, {r, 15}});
}

const std::string H1 = std::string(68, ' ') + "Left        Channel          Right";
const std::string H2 = std::string(68, ' ') + std::string(34, '-');
const std::string D(102, '-');

std::string num(int n) {
    return std::to_string(n);
}

// Shared state of one report: the module data, the results, the form texts and the words and
// labels that follow the owner and the units.
class Writer {
  public:
    Writer(ReportSink &out, ReportLineRefs &refs, const ScourFormTexts &form)
        : m_out(out), m_refs(refs), m_form(form), m_d(Scour()), m_r(ScourRun()) {
        m_culvert = m_d.OwnerIsAbutment == 0;
        m_units = m_d.UnitsOption;
        m_len = UnitLabels[uqLength][m_units];
        m_q = UnitLabels[uqDischarge][m_units];
        m_uq = UnitLabels[uqUnitDischarge][m_units];
        m_vel = UnitLabels[uqVelocity][m_units];
        m_area = UnitLabels[uqArea][m_units];
        m_shear = UnitLabels[uqShear][m_units];
        m_fLen = UnitFactors[uqLength][m_units];
        m_fQ = UnitFactors[uqDischarge][m_units];
        m_fUq = UnitFactors[uqUnitDischarge][m_units];
        m_fVel = UnitFactors[uqVelocity][m_units];
        m_fShear = UnitFactors[uqShear][m_units];
        m_bridge = m_culvert ? "culvert" : "bridge";
        m_Bridge = m_culvert ? "Culvert" : "Bridge";
        m_abutment = m_culvert ? "side wall" : "abutment";
        m_Abut = m_culvert ? "Wall" : "Abut.";
        m_Abutment = m_culvert ? "Side wall" : "Abutment";
        m_mode = m_r.RunMode;
    }

    void inputReport(const std::string &timeStamp);
    void resultsReport();

  private:
    void line(const std::string &text) { m_out.Write(text); }
    void blank() { m_out.Write(""); }
    void marked(const std::string &text) {
        m_out.MarkNextLine();
        m_out.Write(text);
    }
    int last() const { return m_out.ReportLineNumber; }

    const std::string &edit(const std::string &name) const { return m_form.text(name); }
    // T row of three edit texts.
    void editsT(const std::string &label, const char *l, const char *c, const char *r) {
        line(shapeT(label, edit(l), edit(c), edit(r)));
    }
    // A T row of the chord edits of a face, or of lengths that need a deck at the upstream face:
    // a part without a deck there shows so in place of its value.
    std::string noDeck() const { return m_culvert ? "no roof" : "no deck"; }
    void chordsT(const std::string &label, const char *l, const char *c, const char *r,
                 const ChordTriple &chords) {
        const char *names[4] = {nullptr, l, c, r};
        std::string v[4];
        for (int i = 1; i <= 3; ++i)
            v[i] = chords[static_cast<size_t>(i)] ? edit(names[i]) : noDeck();
        line(shapeT(label, v[1], v[2], v[3]));
    }
    void deckLengthsT(const std::string &label, const Triple &x) {
        std::string v[4];
        for (int i = 1; i <= 3; ++i)
            v[i] = m_d.DeckUp(i) ? f2(x[i]) : noDeck();
        line(shapeT(label, v[1], v[2], v[3]));
    }
    // A part only partly under a submerged deck: how much of its water and of its flow the deck
    // covers, and how the run took its pressure flow: in full where the low chord at the middle of
    // its water is under the deck, else weighted by the covered share of its flow, each face only
    // where its typed low chord is the grid's (else in full, on the safe side).
    void partlyCoveredLines() {
        for (int i = 1; i <= 3; ++i) {
            const double share = m_r.DeckCoverShare[i];
            if (!(share > 0.0 && share < 1.0))
                continue;
            const char *deck = m_culvert ? "roof" : "deck";
            const std::string head = std::string(m_culvert ? "Roof" : "Deck") + " over " +
                                     sharePercent(share) + " of the " + PartName(i) + "'s water, " +
                                     sharePercent(m_r.DeckFlowShare[i]) + " of its flow: ";
            const double weight = m_r.DeckGridWeight[i];
            const bool down = m_r.PressureWeight[i] < 1.0, up = m_r.SeparationWeight[i] < 1.0;
            const std::string differs =
                std::string(" low chord differs from the ") + deck + " grid's at this water level: ";
            if (!m_r.PressureFlow[i]) {
                line(head + "its low chords give it no pressure flow");
            } else if (!(weight < 1.0)) {
                line(head + "pressure flow in full (mid-water chord)");
            } else if (!down && !up) {
                const bool both = m_d.DeckDown(i) && m_d.DeckUp(i);
                line(head + "the typed low chord" + (both ? "s differ" : " differs") + " from the " + deck +
                     " grid's at this water level: pressure flow taken in full (safe side)");
            } else {
                // A weight next to none or all still reads as a part only partly weighted.
                line(head + "pressure flow weighted " + weightText(weight));
                line("  (" + sharePercent(m_r.DeckFlowShare[i]) + " / " + sharePercent(m_r.DeckTurnShare[i]) +
                     ", the share of its flow covered once the " + deck +
                     " reaches the middle of its water):");
                if (down && up)
                    line("  the separation thickness (t) and the low chord submergence are taken at that "
                         "weight");
                else if (down)
                    line("  the low chord submergence is taken at that weight");
                else
                    line("  the separation thickness (t) is taken at that weight");
                if (m_r.SeparationAtMidChord[i])
                    line("  t no less than the method's at the chord over the middle of its water, " +
                         f2(m_r.MidChordUp[i]) + ", under the water upstream");
                if (m_r.TypedChordDiffersDown[i])
                    line("  the typed downstream" + differs + "its submergence taken in full (safe side)");
                if (m_r.TypedChordDiffersUp[i])
                    line("  the typed upstream" + differs +
                         "the separation thickness (t) taken in full (safe side)");
            }
        }
    }
    static std::string weightText(double weight) {
        return FloatToText(10, 3, std::clamp(weight, 0.001, 0.999));
    }
    // A share (0..1) as a percentage with one decimal; a share next to none or all of a part still
    // reads as a part only partly covered (0.1% to 99.9%).
    static std::string sharePercent(double share) {
        if (!(share > 0.0))
            return "0%";
        if (!(share < 1.0))
            return "100%";
        return FloatToTextTrim(10, 1, std::clamp(share * 100.0, 0.1, 99.9)) + "%";
    }
    // A part only partly under a submerged deck shows its low chord submergence at the weight of its
    // pressure flow, not the water surface less its chord (the culvert's roofed parts share the
    // channel's).
    void weightedSubmergenceLines() {
        for (int i = 1; i <= 3; ++i) {
            const Chord &low = m_d.LowChordDown[static_cast<size_t>(i)];
            const double weight = m_r.PressureWeight[i];
            if ((m_culvert && i != ChannelPart) || !low || !(weight < 1.0) || !(m_d.DownstreamWSEL > *low))
                continue;
            line("  " + std::string(PartName(i)) + ": " + f2(m_d.DownstreamWSEL - *low) +
                 " under the water, taken at the weight " + weightText(weight) +
                 " of its pressure flow (see below)" + (m_culvert ? "; the roofed parts share it" : ""));
        }
    }
    // A side whose separation thickness is that of the flow reaching its abutment from the channel.
    void separationFromChannelLines() {
        for (int side : {1, 3})
            if (m_r.SeparationFromChannel[side])
                line("  t of the " + std::string(PartName(side)) +
                     ": the channel's pressure flow reaching the " + m_abutment +
                     (m_d.Setback[side] <= 0.0001 ? " at the channel bank"
                                                  : " within five channel depths of the bank"));
    }
    // A culvert runs full only when the water is above every roof: a roof under the water over
    // some parts alone leaves the whole culvert free, and the report names those parts.
    void roofUnderWaterLines() {
        if (!m_culvert)
            return;
        for (int i = 1; i <= 3; ++i) {
            const Chord &roof = m_d.LowChordUp[static_cast<size_t>(i)];
            if (roof && m_d.UpstreamWSEL > *roof && !m_r.PressureFlow[i] && !WithoutOpening(i))
                line(std::string("Roof under the water at the ") + PartName(i) +
                     ", not over every part: the culvert runs full only when the water is above every roof, "
                     "so no pressure flow is taken");
        }
    }
    // The pressure-flow row reads Yes where the water depth is above the low chord height: a part
    // whose No stands against that rule because it has no opening says why, and a part whose water
    // surface lies below its bed is dry, its depth shown as 0.
    void openingNotes() {
        const std::string chord = m_culvert ? "crown" : "low chord";
        for (int i = 1; i <= 3; ++i) {
            if (m_d.DeckUp(i) && WithoutOpening(i) && m_d.UpstreamWSEL > *m_d.LowChordUp[i])
                line(std::string("No pressure flow at the ") + PartName(i) +
                     ": it has no opening under the " + m_bridge + " (no flow width, no discharge, its " +
                     chord + " at or below its bed)");
            if (m_d.UpstreamDepth[i] < 0.0)
                line(std::string("The ") + PartName(i) + " is dry at the upstream side of the " + m_bridge +
                     " (its water surface lies below its bed): its water depth there is 0");
        }
    }
    void editsP(const std::string &label, const char *l, const char *r) {
        line(shapeP(label, edit(l), edit(r)));
    }
    // Numbers of the report; a value that is not finite never reaches it.
    static double finite(double v, const std::string &what) {
        if (!std::isfinite(v))
            RaiseError("The report value of " + what + " is not a number");
        return v;
    }
    std::string f2(double v) const { return FloatToText(10, 2, finite(v * m_fLen, "a length")); }
    static std::string trim(int decimals, double v, double f) {
        return FloatToTextTrim(10, decimals, finite(v * f, "a result"));
    }
    // A total discharge in the report's units, to 0.01 cfs or 0.001 m3/s (dischargeDecimals).
    std::string discharge(double v) const {
        return trim(dischargeDecimals(m_units == 2), v, m_fQ);
    }
    // A T row of F-formatted values of a triple.
    void valuesT(const std::string &label, const Triple &v, int decimals, double f) {
        line(shapeT(label, trim(decimals, v[1], f), trim(decimals, v[2], f), trim(decimals, v[3], f)));
    }
    // A P row of the two abutments; na: a side the water never reaches shows "N/A".
    std::string sideValue(const Triple &v, int s, double f, bool na) const {
        if (na && !m_r.SetbackWithinOverbank[s])
            return NotApplicable;
        return trim(3, v[s], f);
    }
    void valuesP(const std::string &label, const Triple &v, double f, bool na = false, bool markIt = false) {
        const std::string text = shapeP(label, sideValue(v, 1, f, na), sideValue(v, 3, f, na));
        if (markIt)
            marked(text);
        else
            line(text);
    }

    // A clear-water depth; a part without a grain size under the opening has none, unless the
    // engineer gave its critical velocity.
    std::string clearWaterValue(const Triple &v, int i) const {
        return WithoutClearWaterDepth(i) ? NotApplicable : trim(3, v[i], m_fLen);
    }

    void optionLines();
    void overrideLines();
    void soilLines();
    void approachResults();
    void bridgeResults();
    void contractionResults();
    void abutmentSection();
    void resultNotes();
    void cohesiveNotes();

    ReportSink &m_out;
    ReportLineRefs &m_refs;
    const ScourFormTexts &m_form;
    ScourData &m_d;
    const ScourResults &m_r;
    bool m_culvert = false;
    int m_units = 1;
    int m_mode = 1;
    std::string m_len, m_q, m_uq, m_vel, m_area, m_shear;
    double m_fLen = 1, m_fQ = 1, m_fUq = 1, m_fVel = 1, m_fShear = 1;
    std::string m_bridge, m_Bridge, m_abutment, m_Abut, m_Abutment;
};

void Writer::optionLines() {
    line("Project options: ");
    line("  " + ShearOptionTexts.at(m_d.ShearOption));
    line("  " + ScourTypeOptionTexts.at(m_d.ScourTypeOption));
    line("  " + UnitQOptionTexts.at(m_d.UnitQOption));
    line("  " + CriticalVelocityOptionTexts.at(m_d.CriticalVelocityOption));
    line("  " + sedimentOptionLine(m_d.SedimentOption, m_r));
    line("  " + Flow2DOptionTexts.at(m_d.Flow2DOption));
    line("  " + KfOptionTexts.at(m_d.KfOption));
    line("  " + ClearWaterMethodTexts.at(m_d.ClearWaterMethod));
    line("  " + UnitNames[m_units]);
    line("  " + OrientationTexts.at(m_d.OrientationOption));
}

void Writer::overrideLines() {
    blank();
    line("KORVANE Overrides");
    blank();
    if (m_d.ShearOption == 1) {
        editsT("Approach critical shear stress (" + m_shear + "):", "TcLEd", "TcCEd", "TcREd");
        editsT("Approach boundary shear stress (" + m_shear + "):", "T1LEd", "T1CEd", "T1REd");
    } else {
        line("Reserved for override approach critical shear stress");
        line("Reserved for override approach boundary shear stress");
    }
    if (m_d.ScourTypeOption == 1)
        line(shapeO("Scour type override:", edit("ComboBox1"), edit("ComboBox2"), edit("ComboBox3")));
    else
        line("Reserved for override scour type");
    if (m_d.SedimentOption == 1) {
        const std::string label = "Sediment transport parameter override:";
        if (m_r.K2SetByMethod) {
            const std::string k2 = clearWaterK2Text();
            line(shapeO(label, k2, k2, k2));
        } else {
            line(shapeO(label, edit("ThetaLEd"), edit("ThetaCEd"), edit("ThetaREd")));
        }
    } else {
        line("Reserved for override sediment transport parameter");
    }
    if (m_d.UnitQOption == 1 || m_d.CriticalVelocityOption == 1 || m_d.Flow2DOption == 1)
        line(H1);
    else
        line("Reserved for override location header");
    if (m_d.UnitQOption == 1)
        editsT("Override " + m_bridge + " unit width discharge (" + m_uq + "):", "Q2LEd", "Q2CEd", "Q2REd");
    else
        line("Reserved for override unit width discharge");
    if (m_d.CriticalVelocityOption == 1)
        editsT("Override critical velocity at " + m_bridge + " (" + m_vel + "):", "VCLEd", "VCCEd", "VCREd");
    else
        line("Reserved for override critical velocity");
    if (m_d.Flow2DOption == 1) {
        editsP("Override 2-D velocity at " + m_abutment + " (Vface)(" + m_vel + "):", "VfaceLEd", "VFaceREd");
        editsP("Override average velocity in portion of " + m_bridge + " (Vave)(" + m_vel + "):", "VaveLEd",
               "VaveREd");
    } else {
        line("Reserved for override 2-D velocity at " + m_abutment);
        line("Reserved for override average velocity in portion of " + m_bridge);
    }
    if (m_d.KfOption == 1)
        line(shapeO("Spiral flow coefficient override:", edit("KfLEd"), "", edit("KfREd")));
    else
        line("Reserved for override spiral flow coefficient");
}

void Writer::soilLines() {
    const std::string label = "Median particle size under " + m_bridge + ", D50(" + m_len + "):";
    const int most = MaxLayerCount();
    if (most <= 1) {
        editsT(label, "D50BLEd", "D50BCEd", "D50BREd");
        return;
    }
    const char *names[4] = {nullptr, "D50BLEd", "D50BCEd", "D50BREd"};
    const int widths[4] = {0, 10, 15, 15};
    for (int k = 1; k <= most; ++k) {
        std::string text = PadRight(label + " Layer " + num(k), 62);
        for (int i = 1; i <= 3; ++i)
            text += m_d.LayerCount[i] >= k ? column(GetField(edit(names[i]), "+", k), widths[i])
                                           : std::string(widths[i], ' ');
        line(text);
    }
}

void Writer::inputReport(const std::string &timeStamp) {
    m_out.ClearMarks();
    WriteTitleBlock(m_out, m_culvert ? CulvertProgramLine : AbutmentProgramLine,
                    ScourMethodTitle(m_culvert, m_mode), timeStamp);

    blank();
    line("Input Data:");
    blank();
    line("Project information: ");
    line(D);
    m_d.ReportProjectName = edit("PRNameEd");
    line("Project name: " + edit("PRNameEd"));
    line("Project number: " + edit("PRNOEd"));
    line("Description: " + edit("Desc1Ed"));
    line(std::string(13, ' ') + edit("Desc2Ed"));
    optionLines();

    blank();
    line("Approach Section Data:");
    line(D);
    line(H1);
    line(H2);
    editsT("Approach section discharge (" + m_q + "):", "QLEd", "QCEd", "QREd");
    editsT("Approach section top width (" + m_len + "):", "WLEd", "WCEd", "WREd");
    editsT("Approach flow depth (hydraulic depth) (y1) (" + m_len + "):", "d1LEd", "d1CEd", "d1REd");
    editsT("Approach median particle size, D50(" + m_len + "):", "D50LEd", "D50CEd", "D50REd");
    editsP("Bank slope (Z) in the vicinity of the bridge (Z=H/V):", "ZLEd", "ZREd");
    line("Energy slope (S) at approach section: " + edit("SEd"));
    overrideLines();

    blank();
    line("Downstream " + m_Bridge + " Data:");
    line(D);
    line("Downstream water surface elevation under " + m_bridge + ": " + edit("WSELEd") + " " + m_len);
    m_refs.LineWsDown = last();
    line(H1);
    line(H2);
    editsT("HEC-RAS discharge under " + m_Bridge + " (" + m_q + "):", "Q2hLEd", "Q2hCEd", "Q2hREd");
    if (!IsBlank(edit("Q2oLEd")) || !IsBlank(edit("Q2oCEd")) || !IsBlank(edit("Q2oREd")))
        editsT("Override discharge under " + m_Bridge + " (" + m_q + "):", "Q2oLEd", "Q2oCEd", "Q2oREd");
    editsT("Waterway area (A) measured normal to flow (" + m_area + "):", "ALEd", "AcEd", "ArEd");
    const Triple &depth = m_d.BridgeDepth;
    if (m_culvert) {
        editsT("Culvert flow width (W) measured normal to flow (" + m_len + "):", "WBLEd", "WBCEd", "WBREd");
        line(shapeT("Hydraulic depth (A/W) (" + m_len + "):", f2(depth[1]), f2(depth[2]), f2(depth[3])));
    } else {
        editsT("Top width (T) measured normal to flow (" + m_len + "):", "WBLEd", "WBCEd", "WBREd");
        line(shapeT("Hydraulic depth (A/T) (" + m_len + "):", f2(depth[1]), f2(depth[2]), f2(depth[3])));
    }
    m_refs.LineDepth = last();
    line(shapeT("KORVANE X-Section elevation (#" + num(m_refs.LineWsDown) + "-#" + num(m_refs.LineDepth) +
                    ") (" + m_len + "):",
                f2(m_d.DownstreamWSEL - depth[1]), f2(m_d.DownstreamWSEL - depth[2]),
                f2(m_d.DownstreamWSEL - depth[3])));
    if (m_culvert)
        line(columns("Culvert type:", 57, {{"", 15}, {edit("ComboBox4"), 15}}));
    else
        line(shapeO("Abutment type:", edit("ComboBox4"), "", edit("ComboBox5")));
    editsP("Setback (- for an abutment in channel) (" + m_len + "):", "SetbackLEd", "SetbackREd");
    chordsT("Low chord elevation downstream side of " + m_bridge + " (" + m_len + "):", "HdLEd", "HdCEd",
            "HdREd", m_d.LowChordDown);
    m_refs.LineScratch = last();
    const Triple &sub = m_d.Submergence;
    line(shapeT("Correction factor for low chord submergence (#" + num(m_refs.LineWsDown) + "-#" +
                    num(m_refs.LineScratch) + ">0)(" + m_len + "):",
                f2(sub[1]), f2(sub[2]), f2(sub[3])));
    m_refs.LineSubmergence = last();
    weightedSubmergenceLines();
    soilLines();
    if (m_mode == 3)
        valuesT("Manning's roughness n value under " + m_bridge + ":", m_d.BridgeN, 4, 1.0);
    editsT("Estimated long-term aggradation(+) or degradation(-) (" + m_len + "):", "DegradeLEd",
           "DegradeCEd", "DegradeREd");
    m_refs.LineAggradation = last();
    // The NCHRP method of the abutment window computes with a factor of 1.0; the culvert window
    // keeps the factor the engineer entered in every method.
    if (m_mode == 2 && !m_culvert)
        line("Calibration/safety factor for NCHRP 24-20 method: 1.0");
    else
        line("Calibration/safety factor (See F-1): " + edit("SFEd"));
    m_refs.LineSafety = last();

    blank();
    line("Upstream " + m_Bridge + " Data");
    line(D);
    line("Water surface elevation upstream side of " + m_bridge + ": " + edit("WSELUEd") + " " + m_len);
    m_refs.LineWsUp = last();
    line(H1);
    line(H2);
    chordsT("High chord elevation upstream side of " + m_bridge + " (" + m_len + "):", "HhLEd", "HhCEd",
            "HhREd", m_d.HighChordUp);
    chordsT("Low chord elevation upstream side of " + m_bridge + " (" + m_len + "):", "HcLEd", "HcCEd",
            "HcREd", m_d.LowChordUp);
    const int n = m_refs.LineScratch = last();
    editsT("Bed elevation at upstream side of " + m_bridge + " (" + m_len + "):", "UbLEd", "UbCEd", "UbREd");
    // A part whose water surface lies below its bed is dry (depth 0), and a low chord below the
    // bed leaves no opening (height 0): the notes under the pressure-flow row say so.
    Triple up{}, opening{};
    for (int i = 1; i <= 3; ++i) {
        up[i] = std::max(m_d.UpstreamDepth[i], 0.0);
        opening[i] = std::max(m_r.OpeningHeight[i], 0.0);
    }
    line(shapeT("Water depth at upstream side of " + m_bridge + " (#" + num(m_refs.LineWsUp) + "-#" +
                    num(n + 1) + ") (" + m_len + "):",
                f2(up[1]), f2(up[2]), f2(up[3])));
    editsT("Flow velocity at upstream face of " + m_bridge + " (" + m_vel + "):", "VuLEd", "VuCEd", "VuREd");
    deckLengthsT("Low chord height (#" + num(n) + "-#" + num(n + 1) + ") (" + m_len + "):", opening);
    deckLengthsT("Vertical blockage of flow by superstructure (" + m_len + "):", m_r.WettedDeck);
    line(shapeT("Pressure flow, Yes or NO: (Yes if #" + num(n + 2) + ">#" + num(n + 4) +
                    (m_culvert ? " at channel" : "") + ")",
                YesNoText(m_r.PressureFlow[1]), YesNoText(m_r.PressureFlow[2]),
                YesNoText(m_r.PressureFlow[3])));
    partlyCoveredLines();
    roofUnderWaterLines();
    openingNotes();
    if (!m_culvert) {
        editsP("X1: (" + m_len + "):", "X1LEd", "X1REd");
        editsP("X2: (" + m_len + "):", "X2LEd", "X2REd");
        line(shapeP("Ratio (X1/X2):", FloatToText(10, 2, finite(m_d.X1X2Ratio[1], "X1/X2")),
                    FloatToText(10, 2, finite(m_d.X1X2Ratio[3], "X1/X2"))));
    }
    editsP("Embankment skew angle (degrees):", "SkewLEd", "SkewREd");
    line("Is future lateral migration of channel likely to occur?: " + edit("MigrateEd"));
}

void Writer::resultsReport() {
    line("Output Computation And Results");
    blank();
    approachResults();
    blank();
    bridgeResults();
    blank();
    contractionResults();
    if (ReportsAbutmentScour(m_mode))
        abutmentSection();
    resultNotes();
}

void Writer::approachResults() {
    line("Approach Section:");
    blank();
    line("Total approach discharge (" + m_q + "): " + discharge(m_r.TotalApproachQ));
    const bool overtopping = AnyOvertopping();
    if (overtopping)
        line("Total contribution to flow under bridge (" + m_q +
             "): " + discharge(m_r.TotalApproachQNet));
    line(H1);
    line(H2);
    if (overtopping)
        valuesT("Adjusted discharge for overtopping flow (Que) (" + m_q + "):", m_d.ApproachQ, 3, m_fQ);
    valuesT("Approach average flow velocity (" + m_vel + "):", m_r.ApproachVelocity, 3, m_fVel);
    valuesT("Approach unit width discharge (" + m_uq + "):", m_r.ApproachUnitQ, 3, m_fUq);
    editsT("Approach section depth (" + m_len + "):", "d1LEd", "d1CEd", "d1REd");
    valuesT("Approach section Froude Number:", m_r.ApproachFroude, 4, 1.0);
    if (m_d.ShearOption == 2) {
        valuesT("Approach section critical shear stress(" + m_shear + "):", m_d.CriticalShear, 4, m_fShear);
        valuesT("Approach boundary shear stress(" + m_shear + "):", m_d.BoundaryShear, 4, m_fShear);
        if (m_d.ClearWaterMethod == 2)
            valuesT("Approach section critical velocity (" + m_vel + "):", m_r.ApproachCriticalVelocity, 4,
                    m_fVel);
    }
    if (m_mode == 4)
        valuesT("Approach sediment transport parameter (k1):", m_r.LaursenK1, 3, 1.0);
    if (m_d.SedimentOption == 2)
        valuesT("Approach sediment transport parameter (k2):", m_d.SedimentParameter, 3, 1.0);
    m_refs.LineApproachEnd = last();
    if (m_d.ScourTypeOption == 2)
        line(columns("Scour type:", 60,
                     {{ScourTypeText(m_d.ScourTypeLive[1]), 12},
                      {ScourTypeText(m_d.ScourTypeLive[2]), 15},
                      {ScourTypeText(m_d.ScourTypeLive[3]), 15}}));
}

void Writer::bridgeResults() {
    line("Downstream " + m_Bridge + " Computations:");
    blank();
    line("Total discharge under " + m_Bridge + " (" + m_q + "): " + discharge(m_r.TotalBridgeQ));
    line(H1);
    line(H2);
    auto className = [](int c) { return c >= 1 && c <= 4 ? SetbackClassNames[c] : std::string(); };
    line(shapeO("Method of computing flow velocity adjustment:", className(m_r.SetbackClass[1]), "",
                className(m_r.SetbackClass[3])));
    valuesT("Flow velocity (" + m_vel + "):", m_r.BridgeVelocity, 3, m_fVel);
    m_refs.LineVelocity = last();
    valuesT("Adjustment to hydraulic depth (y0)adj (" + m_len + "):", m_r.AdjustedDepth, 3, m_fLen);
    m_refs.LineY0Adj = last();
    if (m_d.UnitQOption == 2)
        valuesT("Unit width discharge (#" + num(m_refs.LineY0Adj) + "*#" + num(m_refs.LineVelocity) + ")(" +
                    m_uq + "):",
                m_d.BridgeUnitQ, 3, m_fUq);
}

void Writer::contractionResults() {
    line("Downstream Contraction Scour Computations:");
    blank();
    line(H1);
    line(H2);
    line(shapeT("Control soil layer No.: ", num(m_r.ControlLayer[1]), num(m_r.ControlLayer[2]),
                num(m_r.ControlLayer[3])));
    if (m_d.CriticalVelocityOption == 2) {
        // A part without a clear-water depth has no critical velocity (-99 inside the run).
        auto vc = [&](int i) {
            const double v = m_d.BridgeCriticalVelocity[i];
            return v > 0 ? trim(3, v, m_fVel) : NotApplicable;
        };
        line(shapeT("Critical velocity (" + m_vel + "):", vc(1), vc(2), vc(3)));
    }
    if (m_mode == 2 && m_d.ShearOption == 1)
        valuesT("Manning's n value (n):", m_d.BridgeN, 4, 1.0);
    // Depths that no result takes and that have no value: a part without a grain size under the
    // opening has no clear-water depth, and a live-bed depth out of range is none.
    const Triple &clear = m_r.ClearWaterDepth;
    line(shapeT("Clear water scour flow depth (y2)(" + m_len + "):", clearWaterValue(clear, 1),
                clearWaterValue(clear, 2), clearWaterValue(clear, 3)));
    // The cohesive soil method computes no live bed depth.
    auto liveBed = [&](int i) {
        return m_mode != 3 && m_r.LiveBedFault[i].empty() ? trim(3, m_r.LiveBedDepth[i], m_fLen)
                                                          : NotApplicable;
    };
    line(shapeT("Live bed scour flow depth (y2)(" + m_len + "):", liveBed(1), liveBed(2), liveBed(3)));
    m_out.MarkNextLine();
    valuesT("Interpolated scour flow depth (y2)(" + m_len + "):", m_r.ContractionDepth, 3, m_fLen);
    valuesT("Pressure flow separation zone thick (t)(" + m_len + "):", m_r.FlowSeparation, 3, m_fLen);
    const int s = m_refs.LineSeparation = m_refs.LineScratch = last();
    separationFromChannelLines();
    valuesT("Adjusted scour flow depth (y2)adj (#" + num(s) + "+#" + num(s - 1) + ">(y0)adj)(" + m_len + "):",
            m_r.PressureDepth, 3, m_fLen);
    const int a = m_refs.LineScratch = last();
    valuesT("Contraction scour depth (ys) (#" + num(a) + "-#" + num(m_refs.LineY0Adj) + ">Top soil depth)(" +
                m_len + "):",
            m_r.ContractionScour, 3, m_fLen);
    Triple finalScour{};
    Triple scourLevel{};
    for (int i = 1; i <= 3; ++i) {
        finalScour[i] = m_r.ContractionScour[i] * m_d.SafetyFactor;
        scourLevel[i] = m_d.LongTermChange[i] + m_r.ContractionScourElevation[i];
    }
    m_out.MarkNextLine();
    valuesT("Final contraction scour depth (ys)f (#" + num(a + 1) + "*#" + num(m_refs.LineSafety) + ")(" +
                m_len + "):",
            finalScour, 3, m_fLen);
    const int c = m_refs.LineScratch = last();
    valuesT("Aggr/Degr + Contraction scour EL.(#" + num(m_refs.LineWsDown) + "-#" + num(m_refs.LineY0Adj) +
                "-#" + num(c) + "-#" + num(m_refs.LineSubmergence) + "+#" + num(m_refs.LineAggradation) +
                ")(" + m_len + "):",
            scourLevel, 3, m_fLen);
    blank();
    if (m_mode == 3 && m_r.CoarseGrainWarned) {
        blank();
        marked("WARNING: Grain size larger than cohesive soil! The cohesive soil method may not apply!");
    }
}

// The warnings and notes at the end of the results.
void Writer::resultNotes() {
    if (m_r.OverbankFaster) {
        blank();
        marked("WARNING: V overbank > V channel! See Help for Contraction Scour, Medium Abutment Setback");
    }
    if (m_mode != 3 && m_r.VeryFineBridgeSoil) {
        blank();
        marked(m_units == 1
                   ? "Warning: grain size smaller than fine sand (0.0007 ft); cohesive soil method may apply"
                   : "Warning: grain size smaller than fine sand (0.0002 m); cohesive soil method may apply");
    }
    // Where the program chose live bed but a condition of the part rules it out, its clear water
    // depth stands in (the engineer's own choice of live bed is refused instead).
    if (m_d.ScourTypeOption != 1)
        for (int i = 1; i <= 3; ++i)
            if (m_d.ScourTypeLive[i] && m_r.LiveBedRuledOut[i]) {
                blank();
                marked(std::string("Note: live bed scour does not apply to the ") + PartName(i) + " (" +
                       m_r.LiveBedFault[i] + "): its clear water scour flow depth is taken");
            }
    // A live bed part whose approach is shallower than its flow under the bridge.
    for (int i = 1; i <= 3; ++i) {
        const double w = m_r.LiveBedDryingWeight[i];
        if (!(w > 0.0))
            continue;
        blank();
        marked(std::string("Note: the approach flow depth of the ") + PartName(i) +
               " is shallower than its flow under the " + m_bridge +
               ", (y0)adj = " + trim(3, m_r.AdjustedDepth[i], m_fLen) + " " + m_len +
               ": its live bed scour flow depth is taken no smaller than its clear water scour flow depth "
               "weighted by 1 - y1/(y0)adj = " +
               trim(3, w, 1.0) + " (safe side)");
    }
    if (m_mode == 3)
        cohesiveNotes();
    if (m_r.RockAtContraction || m_r.RockAtAbutment) {
        blank();
        marked("Note: Large critical velocity is consistent with rock");
    }
}

// How the cohesive soil run read a part's approach depth, where it did not take it as given.
void Writer::cohesiveNotes() {
    for (int i = 1; i <= 3; ++i) {
        const double w = m_r.CohesiveBridgeDepthWeight[i];
        const std::string y0 = "(y0)adj = " + trim(3, m_r.AdjustedDepth[i], m_fLen) + " " + m_len;
        if (w >= 1.0) {
            blank();
            marked(std::string("Note: the approach ") + PartName(i) + " is dry while flow passes under the " +
                   m_bridge + " there: its ultimate scour takes the flow depth y1 from the flow under the " +
                   m_bridge + ", " + y0 + " (safe side)");
        } else if (w > 0.0) {
            blank();
            marked(std::string("Note: the approach flow depth of the ") + PartName(i) +
                   " is shallower than its flow under the " + m_bridge +
                   ": its ultimate scour is that of y1 = " + y0 + " weighted by 1 - y1/(y0)adj = " +
                   trim(3, w, 1.0) + " (safe side), more than its approach depth gives");
        }
        if (m_r.CohesiveNoScour[i]) {
            blank();
            marked(std::string("Note: the cohesive soil formula gives the ") + PartName(i) +
                   " no scour (its ultimate scour is below zero): its scour flow depth is (y0)adj");
        }
    }
}

void Writer::abutmentSection() {
    line("Total " + m_Bridge + " Scour At " + m_Abutment + ":");
    blank();
    const bool reachLeft = m_r.SetbackWithinOverbank[1];
    const bool reachRight = m_r.SetbackWithinOverbank[3];
    if (!reachLeft && !reachRight) {
        line("Flood water never reach the " + m_abutment + ", no " + m_abutment + " scour is expected");
        return;
    }
    line(H1);
    line(H2);
    line(shapeP("Control soil layer No.:", num(m_r.AbutControlLayer[1]), num(m_r.AbutControlLayer[3])));
    if (m_r.AbutControlLayer[1] > m_r.ControlLayer[1] || m_r.AbutControlLayer[3] > m_r.ControlLayer[3]) {
        // A side without a clear-water depth has no critical velocity (-99 inside the run).
        auto vc = [&](int s) {
            const double v = m_r.AbutCriticalVelocity[s];
            return v > 0 ? trim(3, v, m_fVel) : NotApplicable;
        };
        line(shapeP("Critical Velocity (" + m_vel + "):", vc(1), vc(3)));
        line(shapeP("Clear water contraction scour flow depth (y2)" + m_len + ":",
                    clearWaterValue(m_r.AbutClearWaterDepth, 1), clearWaterValue(m_r.AbutClearWaterDepth, 3)));
    }
    valuesP("Interpolated contraction scour flow depth (y2)" + m_len + ":", m_r.AbutContractionDepth, m_fLen,
            false, true);
    const int y = m_refs.LineScratch = last();
    if (m_mode == 1) {
        // Method 1 does not use the ratio; where its part carries no approach flow it has none.
        auto ratio = [&](int s) {
            const int c = m_r.SetbackClass[s];
            const int part = (c == 1 || c == 4) ? 2 : s;
            return m_r.ApproachUnitQ[part] == 0.0 ? NotApplicable : trim(3, m_r.UnitQRatio[s], 1.0);
        };
        line(shapeP(m_Abutment + " unit discharge ratio (q2/q1): ", ratio(1), ratio(3)));
        valuesP(m_Abutment + " local velocity factor (Kv):", m_r.VelocityFactorKv, 1.0);
        valuesP(m_Abutment + " spiral flow factor (Kf):", m_r.SpiralFlowFactor, 1.0);
    } else if (!m_culvert) {
        valuesP(m_Abutment + " unit discharge ratio (q2/q1): ", m_r.UnitQRatio, 1.0);
        valuesP(m_Abutment + " scour amplification factor (Alpha):", m_r.AmplificationFactor, 1.0);
    }
    const int L = last();
    std::string label;
    if (m_mode == 1)
        label = m_Abut + " scour flow depth (y2a)adj(#" + num(y) + "*#" + num(L) + "*#" + num(L - 1) + "^#" +
                num(m_refs.LineApproachEnd) + "+#" + num(m_refs.LineSeparation) + ")(" + m_len + "):";
    else if (!m_culvert)
        label = m_Abut + " scour flow depth (y2a)adj(#" + num(y) + "*#" + num(L) + "+#" +
                num(m_refs.LineSeparation) + ")(" + m_len + "):";
    else
        label = m_Abut + " scour flow depth (y2a)adj(HEC-18 6.9.2" + std::string("+#") +
                num(m_refs.LineSeparation) + ")(" + m_len + "):";
    valuesP(label, m_r.AbutmentFlowDepth, m_fLen, true, true);
    const int w = m_refs.LineScratch = last();
    valuesP("Initial " + m_abutment + " scour depth (ysa)(#" + num(w) + "-#" + num(m_refs.LineY0Adj) +
                ">0)(" + m_len + "):",
            m_r.AbutmentScourBase, m_fLen, true);
    if (m_mode == 1)
        valuesP("Coefficient for " + m_abutment + " shape factor (Kt):", m_r.ShapeFactorK1, 1.0);
    valuesP("Coefficient for embankment angle (Ke):", m_r.SkewFactorK2, 1.0);
    blank();
    const int b = m_refs.LineScratch = last();
    const std::string refs =
        m_mode == 1
            ? "(#" + num(b - 3) + "*#" + num(b - 2) + "*#" + num(b - 1) + "*#" + num(m_refs.LineSafety) + ")"
            : "(#" + num(b - 2) + "*#" + num(b - 1) + "*#" + num(m_refs.LineSafety) + ")";
    valuesP("Final " + m_abutment + " scour depth (ysa)adj" + refs + "(" + m_len + "):",
            m_r.AbutmentScourDesign, m_fLen, true, true);
    if (m_r.MinimumScourApplied[1] || m_r.MinimumScourApplied[3]) {
        const std::string minimum = trim(3, MinimumAbutmentScour, m_fLen);
        marked(
            shapeP("Recommended minimum " + m_abutment + " scour depth (" + m_len + "):", minimum, minimum));
        valuesP("Control " + m_abutment + " scour depth (" + m_len + "):", m_r.AbutmentScourUsed, m_fLen,
                false, true);
    }
    const int e = m_refs.LineScratch = last();
    Triple level{};
    for (int side : {1, 3})
        level[side] = m_d.LongTermChange[side] + m_r.AbutmentScourElevation[side];
    valuesP("Aggr/Degr + " + m_Abutment + " scour EL.(#" + num(m_refs.LineWsDown) + "-#" +
                num(m_refs.LineY0Adj) + "-#" + num(e) + "-#" + num(m_refs.LineSubmergence) + "+#" +
                num(m_refs.LineAggradation) + ")(" + m_len + "):",
            level, m_fLen, true);
    if (!reachLeft || !reachRight) {
        blank();
        line("Note: N/A (Not Applicable) is due to " + m_abutment + " setback is larger than flow width at " +
             m_bridge + " section.");
        line("      Since flood water never reaches the " + m_abutment + ", program can not determine the " +
             m_abutment + " scour!");
    }
}

} // namespace

void WriteInputReport(ReportSink &Out, ReportLineRefs &Refs, const ScourFormTexts &Form,
                      const std::string &TimeStamp) {
    Writer(Out, Refs, Form).inputReport(TimeStamp);
}

void WriteResultsReport(ReportSink &Out, ReportLineRefs &Refs, const ScourFormTexts &Form) {
    Writer(Out, Refs, Form).resultsReport();
}

void WriteScourReport(ReportSink &Out, const ScourFormTexts &Form, const std::string &TimeStamp) {
    Out.Clear();
    ReportLineRefs refs;
    WriteInputReport(Out, refs, Form, TimeStamp);
    WriteResultsReport(Out, refs, Form);
}
