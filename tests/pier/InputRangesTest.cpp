// The ranges of the pier window's inputs: each edit refuses a negative value, and zero where a
// formula needs it positive, naming the edit by its label before anything is computed; the attack
// angle is taken from 0 to 90 degrees; a flow away from the pier is refused by the Florida method
// while a still flow keeps its "no scour" result; and over every numeric edit and the awkward
// values no report line carries a NaN or an infinity and every message names a field or a
// quantity.
#include "pier/InputRanges.h"
#include "engineering/StringU.h"
#include "pier/CoarseBed.h"
#include "pier/PierData.h"
#include "pier/PierInput.h"
#include "pier/PierScour.h"
#include "pier/PierUtilities.h"
#include "pier/RockScour.h"
#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/pier/ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

using testsupport::errorOf;

std::string captionOf(const std::string &edit, int option) {
    return pier::InputCaption(pier::labelCaption(pier::labelOf(edit), option));
}

// What each numeric edit takes: P above 0, N not negative, A anything, L a layer text, T an angle.
const std::pair<const char *, char> kEditRanges[] = {
    {"Y1Ed", 'P'},    {"V1Ed", 'N'},       {"aEd", 'P'},   {"LEd", 'N'},   {"ThetaEd", 'T'}, {"K2Ed", 'P'},
    {"K1Ed", 'P'},    {"K3Ed", 'P'},       {"D50Ed", 'L'}, {"KsEd", 'L'},  {"yfEd", 'A'},    {"CapWEd", 'P'},
    {"CapLEd", 'N'},  {"CapTEd", 'P'},     {"FEd", 'N'},   {"K1fEd", 'P'}, {"NaEd", 'P'},    {"NLEd", 'P'},
    {"SaEd", 'N'},    {"SLEd", 'N'},       {"PaEd", 'P'},  {"PLEd", 'P'},  {"KaEd", 'P'},    {"CSEd", 'N'},
    {"WSELpEd", 'A'}, {"pDegradeEd", 'A'},
};

std::string lowerCase(std::string t) {
    for (char &c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// No word "nan" or "inf" (any case, any sign) in a text.
bool finiteText(const std::string &t) {
    const std::string l = lowerCase(t);
    for (const std::string word : {"nan", "inf"}) {
        for (std::size_t at = l.find(word); at != std::string::npos; at = l.find(word, at + 1)) {
            const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(l[at - 1]));
            const std::size_t end = at + word.size();
            const bool after = end < l.size() && std::isalpha(static_cast<unsigned char>(l[end])) &&
                               l.compare(at, 8, "infinity") != 0;
            if (!before && !after)
                return false;
        }
    }
    return true;
}

} // namespace

// The complex pier reads every numeric edit: each refuses its out-of-range values by the caption
// of its label (and the edit is remembered for the window to show its page); a blank names the
// field being read.
TEST(PierInputRanges, EveryEditOfTheComplexPier) {
    // The table covers every numeric edit of the window's field list.
    for (const std::string &edit : pier::inputEditNames()) {
        if (edit == "PRNameEd" || edit == "PRNOEd" || edit == "Desc1Ed" || edit == "Desc2Ed" || edit == "K4Ed")
            continue;
        bool listed = false;
        for (const auto &row : kEditRanges)
            listed = listed || edit == row.first;
        EXPECT_TRUE(listed) << edit;
        EXPECT_FALSE(captionOf(edit, PierOptionComplex).empty()) << edit;
    }
    for (const auto &[edit, range] : kEditRanges) {
        for (const char *value : {"0", "-1", "", "1e300"}) {
            ResetPierData();
            PierFormTexts f = validPierForm(PierOptionComplex);
            f.setText(edit, value);
            const std::string m = errorOf([&] { ReadPierInput(f); });
            const std::string v = value;
            const bool count = std::string(edit) == "NaEd" || std::string(edit) == "NLEd";
            const bool refused = (v == "0" && (range == 'P' || range == 'L')) ||
                                 (v == "-1" && range != 'A' && range != 'T') || v == "1e300";
            if (v.empty() || (count && v == "1e300")) {
                if (std::string(edit) == "K2Ed")
                    EXPECT_EQ(m, "") << "a blank K2 is no override";
                else
                    EXPECT_EQ(m.rfind("Input data error: ", 0), 0u) << edit << ": " << m;
            } else if (refused) {
                EXPECT_EQ(m.rfind("Error in input: " + captionOf(edit, PierOptionComplex), 0), 0u)
                    << edit << " " << value << ": " << m;
                EXPECT_EQ(pier::lastInputRangeFault(), edit);
            } else {
                EXPECT_EQ(m, "") << edit << " " << value;
                EXPECT_EQ(pier::lastInputRangeFault(), "");
            }
        }
    }
}

// An edit the option does not read is not checked: option 3 never reads the pier width, option 1
// none of the footing or pile edits.
TEST(PierInputRanges, OnlyTheEditsTheOptionReads) {
    PierFormTexts f = validPierForm(PierOptionColumns);
    f.setText("aEd", "-3");
    f.setText("CapWEd", "-10");
    EXPECT_EQ(errorOf([&] { ReadPierInput(f); }), "");
    f = validPierForm(PierOptionStem);
    for (const char *edit : {"CapWEd", "CapTEd", "PaEd", "NaEd", "yfEd", "KsEd"})
        f.setText(edit, "-1");
    EXPECT_EQ(errorOf([&] { ReadPierInput(f); }), "");
    // A pier width of 0 gave 0 ft of scour.
    f.setText("aEd", "0");
    EXPECT_EQ(errorOf([&] { ReadPierInput(f); }),
              "Error in input: Width of pier stem (ft/m) must be greater than 0");
    // Four D50 layers say that at most three are allowed.
    f = validPierForm(PierOptionStem);
    f.setText("D50Ed", "1*0.001+1*0.002+1*0.003+0.004");
    EXPECT_EQ(errorOf([&] { ReadPierInput(f); }),
              "Input data error: Median grain size D50 for K4 (the box \"Median grain size D50 (ft/m)\"): Maximum soil "
              "layer can not exceed 3");
}

// The attack angle in the HEC-18 and Florida runs: 0 to 90 degrees are computed, beyond 90 the
// same pier is seen from its other end and the run is refused naming the edit and the range.
TEST(PierInputRanges, AttackAngleFrom0To90) {
    platform::ScriptedDialogs dialogs;
    const std::string refused = "Error in input: Flow attack angle (degree) must be from 0 to 90 degrees; an "
                                "angle above 90 degrees is "
                                "the same pier seen from its other end, enter 180 minus the angle";
    struct Case {
        const char *angle;
        bool accepted;
    } cases[] = {{"0", true}, {"90", true}, {"90.01", false}, {"135", false}, {"180", false}, {"-10", true}};
    for (bool florida : {false, true}) {
        for (const Case &c : cases) {
            ResetPierData();
            ResetPierRun();
            PierFormTexts f = validPierForm(PierOptionStem);
            f.setText("ThetaEd", c.angle);
            const std::string m = errorOf([&] { RunPier(florida, [&] { ReadPierInput(f); }); });
            EXPECT_EQ(m, c.accepted ? "" : refused) << c.angle << (florida ? " Florida" : "");
            if (c.accepted) {
                EXPECT_GT(PierRun().ys, 0.0) << c.angle;
            }
        }
    }
    // The square pier at 45 degrees and the same pier at 135 degrees (once 0 ft, silently).
    ResetPierData();
    PierFormTexts f = validPierForm(PierOptionStem);
    f.setText("LEd", "3");
    f.setText("ThetaEd", "135");
    EXPECT_EQ(errorOf([&] { RunPier(false, [&] { ReadPierInput(f); }); }), refused);
}

// The Florida method: a flow away from the pier is refused naming the edit (HEC-18 refuses it as
// well); a still flow keeps its "no scour" result.
TEST(PierInputRanges, FloridaApproachVelocity) {
    platform::ScriptedDialogs dialogs;
    PierFormTexts f = validPierForm(PierOptionStem);
    f.setText("V1Ed", "-2");
    for (bool florida : {true, false}) {
        ResetPierData();
        EXPECT_EQ(
            errorOf([&] { RunPier(florida, [&] { ReadPierInput(f); }); }),
            "Error in input: Flow velocity upstream face of the pier right at nose (fps/mps) can not be "
            "negative");
    }
    f.setText("V1Ed", "0");
    f.setText("CSEd", "");
    ResetPierData();
    ResetPierRun();
    EXPECT_EQ(errorOf([&] { RunPier(true, [&] { ReadPierInput(f); }); }), "");
    EXPECT_DOUBLE_EQ(PierRun().ys, 0.0);
}

// Over every numeric edit of every option and both methods: no crash, no NaN or infinity in any
// report line, and every message names a field or the quantity that could not be computed.
TEST(PierInputRanges, AwkwardValuesInEveryEdit) {
    platform::ScriptedDialogs dialogs;
    std::set<std::string> unnamed;
    for (int option = 1; option <= 6; ++option) {
        for (bool florida : {false, true}) {
            for (const auto &[edit, range] : kEditRanges) {
                (void)range;
                for (const char *value : {"", "abc", "-1", "0", "1e300", "1e-300", "10000", "1e-8"}) {
                    PierFormTexts f = validPierForm(option);
                    f.setText(edit, value);
                    ResetPierData();
                    std::string m;
                    try {
                        RunPier(florida, [&] { ReadPierInput(f); });
                    } catch (const platform::Exception &e) {
                        m = e.message();
                    }
                    ReportSink out(0);
                    WritePierReport(out, f, "x");
                    for (const std::string &l : out.Lines)
                        EXPECT_TRUE(finiteText(l)) << option << " " << edit << " " << value << ": " << l;
                    const bool named = m.empty() || m.rfind("Input data error: ", 0) == 0 ||
                                       m.rfind("Error in input: ", 0) == 0 ||
                                       m.find(" in ") != std::string::npos ||
                                       m.find(" is out of range") != std::string::npos ||
                                       // the applicability messages name the footing, the piles or the method
                                       lowerCase(m).find("footing") != std::string::npos ||
                                       lowerCase(m).find("pile") != std::string::npos ||
                                       m.find("Florida") != std::string::npos;
                    if (!named)
                        unnamed.insert(m);
                }
            }
        }
    }
    EXPECT_TRUE(unnamed.empty()) << [&] {
        std::string all;
        for (const std::string &m : unnamed)
            all += "[" + m + "]\n";
        return all;
    }();
}

// Every numeric field of the pier, coarse-bed and rock windows refuses a magnitude no river,
// bridge or rock reaches, and a positive size too small to compute with, naming the field before
// anything is computed (a pier depth of 1e300 ft once printed a scour depth of 2.2E+41 ft, a
// Florida grain size of 1e-320 "Error in log(INF)").
TEST(PierSideInputRanges, AbsurdMagnitudesAreRefusedNamingTheField) {
    platform::ScriptedDialogs dialogs;
    const std::string angle = " must be from 0 to 90 degrees; an angle above 90 degrees is the same pier seen from "
                              "its other end, enter 180 minus the angle";
    struct Case {
        const char *window, *field, *value, *message;
    } cases[] = {
        {"pier", "Y1Ed", "1e300", "Flow depth upstream face of the pier (ft/m) may not be above 10000"},
        {"pier", "V1Ed", "1e300",
         "Flow velocity upstream face of the pier right at nose (fps/mps) may not be above 1000"},
        {"pier", "aEd", "1e300", "Width of pier stem (ft/m) may not be above 10000"},
        {"pier", "LEd", "1e300", "Length of pier stem (ft/m) may not be above 10000"},
        {"pier", "ThetaEd", "1e300", "Flow attack angle (degree)"},
        {"pier", "K2Ed", "1e300",
         "Override angle of attack correction factor (Leave blank for default)(K2) may not be above 100"},
        {"pier", "K1Ed", "1e300", "Pier stem nose shape correction factor (K1) may not be above 100"},
        {"pier", "K3Ed", "1e300", "Streambed condition correction factor (K3) may not be above 100"},
        {"pier", "D50Ed", "1e300", "Median grain size D50 (ft/m): a grain size or layer thickness may not be above 10000"},
        {"stem", "D50Ed", "1e300*0.002+0.003",
         "Median grain size D50 (ft/m): a grain size or layer thickness may not be above 10000"},
        {"pier", "KsEd", "1e300",
         "Grain roughness D84(sand), 3.5*D84(gravel) (ft/m): a grain size or layer thickness may not be above 10000"},
        {"pier", "yfEd", "1e300",
         "Distance from streambed to top of footing/pile cap (Negative if downward) (ft/m) may not be above 10000"},
        {"pier", "CapWEd", "1e300", "Footing/Pile cap width (ft/m) may not be above 10000"},
        {"pier", "CapLEd", "1e300", "Footing/Pile cap length (ft/m) may not be above 10000"},
        {"pier", "CapTEd", "1e300", "Pile cap Thickness (ft/m) may not be above 10000"},
        {"pier", "FEd", "1e300",
         "Distance between front edge of footing/pile cap and pier stem (ft/m) may not be above 10000"},
        {"pier", "K1fEd", "1e300", "Footing/Pile cap shape factor K1f may not be above 100"},
        {"pier", "NaEd", "5000", "Number of pile columns ( in pier width direction) may not be above 1000"},
        {"pier", "NLEd", "5000", "Number of pile rows (in pier length direction) may not be above 1000"},
        {"pier", "SaEd", "1e300", "Pile center to center spacing in the pier width direction (ft/m) may not be above 10000"},
        {"pier", "SLEd", "1e300", "Pile center to center spacing in pier length direction (ft/m) may not be above 10000"},
        {"pier", "PaEd", "1e300", "Pile size in pier width direction (ft/m) may not be above 10000"},
        {"pier", "PLEd", "1e300", "Pile size in pier length direction (ft/m) may not be above 10000"},
        {"pier", "KaEd", "1e300", "Pile shape factor K1p may not be above 100"},
        {"pier", "CSEd", "1e300", "Contraction scour depth at pier (ys)f  (ft/m) may not be above 10000"},
        {"pier", "WSELpEd", "1e300", "Water surface elevation upstream face of the pier (ft/m) may not be above 100000"},
        {"pier", "pDegradeEd", "1e300", "Aggradation (+) or degradation (-) (ft/m) may not be above 10000"},
        {"pier", "pDegradeEd", "-1e300", "Aggradation (+) or degradation (-) (ft/m) may not be below -10000"},
        // tiny positive values that would overflow a formula dividing by them
        {"pier", "aEd", "1e-320", "Width of pier stem (ft/m) may not be below 0.00000001"},
        {"Florida", "D50Ed", "1e-320", "Median grain size D50 (ft/m): a grain size may not be below 0.00000001"},
        {"coarse", "Y1Ed", "1e300", "Flow depth upstream face of the pier (ft/m) may not be above 10000"},
        {"coarse", "V1Ed", "1e300",
         "Flow velocity upstream face of the pier right at nose V (fps/mps) may not be above 1000"},
        {"coarse", "VcEd", "1e300", "Critical velocity upstream stream bed Vc (fps/mps) may not be above 1000"},
        {"coarse", "aEd", "1e300", "Width of pier stem (ft/m) may not be above 10000"},
        {"coarse", "LEd", "1e300", "Length of pier stem (ft/m) may not be above 10000"},
        {"coarse", "ThetaEd", "1e300", "Flow attack angle (degree)"},
        {"coarse", "CSEd", "1e300", "Contraction scour depth at pier (ys)f  (ft/m) may not be above 10000"},
        {"coarse", "WSELpEd", "1e300",
         "Water surface elevation upstream face of the pier (ft/m) may not be above 100000"},
        {"coarse", "pDegradeEd", "1e300", "Aggradation (+) or degradation (-) (ft/m) may not be above 10000"},
        {"coarse", "D50Ed", "1e300",
         "Median grain size D50 (ft/m): a grain size or layer thickness may not be above 10000"},
        {"coarse", "KsEd", "1e300",
         "84% finer grain size D84 (ft/m): a grain size or layer thickness may not be above 10000"},
        {"coarse", "SaEd", "1e300", "Sediment specific gravity may not be above 10"},
        {"coarse", "K1Ed", "1e300", "Pier stem nose shape correction factor (K1) may not be above 100"},
        {"coarse", "K2Ed", "1e300",
         "Override angle of attack correction factor (Leave blank for default)(K2) may not be above 100"},
        {"coarse", "D50Ed", "1e-320", "Median grain size D50 (ft/m): a grain size may not be below 0.00000001"},
        {"rock", "SEd", "1e300", "Average Energy Slope may not be above 1"},
        {"rock", "REd", "1e300", "Flow Depth Upstream of Pier (ft/m) may not be above 10000"},
        {"rock", "VEd", "1e300", "Average Flow Velocity (fps/mps) may not be above 1000"},
        {"rock", "WEd", "1e300", "Pier Width (ft/m) may not be above 10000"},
        {"rock", "MsCB", "1e300: typed", "Rock Mass Strength Number (Ms) may not be above 1000"},
        {"rock", "RQDEd", "1e300", "Rock RQD (%) may not be above 100"},
        {"rock", "JnCB", "1e300", "Rock Joint Set Number (Jn) may not be above 1000"},
        {"rock", "JrCB", "1e300", "Rock Joint Roughness Number (Jr) may not be above 1000"},
        {"rock", "JaEd", "1e300", "Rock Joint Alternation Number (Ja) may not be above 1000"},
        {"rock", "JsEd", "1e300", "Relative Ground Structure Number (Js) may not be above 1000"},
        {"rock", "JnCB", "1e-320", "Rock Joint Set Number (Jn) may not be below 0.00000001"},
    };
    for (const Case &c : cases) {
        const std::string window = c.window;
        std::string m;
        if (window == "pier" || window == "Florida" || window == "stem") {
            PierFormTexts f = validPierForm(window == "stem" ? PierOptionStem : PierOptionComplex);
            f.setText(c.field, c.value);
            ResetPierData();
            ResetPierRun();
            m = errorOf([&] { RunPier(window == "Florida", [&] { ReadPierInput(f); }); });
            EXPECT_EQ(pier::lastInputRangeFault(), c.field) << c.field;
        } else if (window == "coarse") {
            CoarseFormTexts f = coarseWorkedExampleForm();
            f.setText(c.field, c.value);
            m = errorOf([&] {
                ReadCoarseInput(f);
                ComputeCoarseScour();
            });
        } else {
            RockFormTexts f = rockMetricExampleForm();
            f.setText(c.field, c.value);
            std::vector<std::string> lines;
            m = errorOf([&] { RunRock(f, lines); });
            EXPECT_EQ(FindRockInputFault(f).Control, c.field);
            EXPECT_TRUE(lines.empty()) << c.field;
        }
        const std::string field = c.field;
        const std::string expected = "Error in input: " + std::string(c.message) + (field == "ThetaEd" ? angle : "");
        EXPECT_EQ(m, expected) << window << " " << c.field << " " << c.value;
    }
    // A count beyond the reals is no whole number: the reader names the field.
    PierFormTexts f = validPierForm(PierOptionComplex);
    f.setText("NaEd", "1e300");
    EXPECT_EQ(errorOf([&] { ReadPierInput(f); }),
              "Input data error: Number of pile column in pier width directon (the box \"Number of pile columns ( in pier "
              "width direction)\")");
}

// A letter typed into a box is refused naming the field, and where the message's own name differs
// from the box's label, with the label as the window shows it: every window of the pier side.
TEST(PierSideInputRanges, ALetterIsRefusedNamingTheBoxAsLabelled) {
    platform::ScriptedDialogs dialogs;
    struct Case {
        const char *window, *field, *message;
    } cases[] = {
        {"pier", "Y1Ed",
         "Input data error: Water depth just upstream of pier (the box \"Flow depth upstream face of the pier "
         "(ft/m)\")"},
        {"pier", "K2Ed",
         "Input data error: Angle of attack correction factor K2 (the box \"Override angle of attack correction "
         "factor (Leave blank for default)(K2)\")"},
        {"pier", "NaEd",
         "Input data error: Number of pile column in pier width directon (the box \"Number of pile columns ( in "
         "pier width direction)\")"},
        {"pier", "D50Ed", "Input data error: Median grain size D50 for K4 (the box \"Median grain size D50 (ft/m)\")"},
        {"coarse", "Y1Ed",
         "Input data error: Water depth just upstream of pier (the box \"Flow depth upstream face of the pier "
         "(ft/m)\")"},
        {"coarse", "SaEd", "Input data error: Sediment specific gravity"},
        {"rock", "VEd", "Input Error: Flow velocity (the box \"Average Flow Velocity (fps/mps)\")"},
        {"rock", "REd", "Input Error: Flow Depth (the box \"Flow Depth Upstream of Pier (ft/m)\")"},
        {"rock", "WEd", "Input Error: Pier Width"},
        {"debris", "a", "Input error in Width of pier perpendicular to flow (the box \"Width of pier "
                        "perpendicular to llow (ft/m)\")"},
        {"debris", "H", "Input error in Height/Thickness of debris"},
        {"debris", "y", "Input error in Depth of flow at upstream nose of pier (the box \"Depth of flow at "
                        "upstream nose of the pier (ft/m)\")"},
        {"critical velocity", "y", "Error in input: Flow depth (ft/m)"},
        {"hyperbolic tangent", "X", "Error in input: X"},
    };
    for (const Case &c : cases) {
        const std::string window = c.window, field = c.field;
        std::string m;
        if (window == "pier") {
            PierFormTexts f = validPierForm(PierOptionComplex);
            f.setText(c.field, "x");
            m = errorOf([&] { ReadPierInput(f); });
        } else if (window == "coarse") {
            CoarseFormTexts f = coarseWorkedExampleForm();
            f.setText(c.field, "x");
            m = errorOf([&] { ReadCoarseInput(f); });
        } else if (window == "rock") {
            RockFormTexts f = rockMetricExampleForm();
            f.setText(c.field, "x");
            std::vector<std::string> lines;
            m = errorOf([&] { RunRock(f, lines); });
        } else if (window == "debris") {
            auto typed = [&](const char *name, const char *value) { return field == name ? "x" : value; };
            m = errorOf([&] {
                pier::ComputeDebrisWidth(typed("a", "3"), typed("H", "2"), typed("W", "10"), typed("y", "8"), false);
            });
        } else if (window == "critical velocity") {
            m = errorOf([&] { pier::ComputeCriticalVelocity(1, "x", "0.002"); });
        } else {
            m = errorOf([&] { pier::ComputeHyperTan("x"); });
        }
        EXPECT_EQ(m, c.message) << window << " " << field;
    }
}
