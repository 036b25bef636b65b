// Pier scour in coarse bed material: whole computations against depths worked out by hand from
// the method's formulas (one layer, two and three layers, a depth lifted to the top of its
// control layer, skew, metric units), the layer notation, the input messages, the warnings, the
// guards against undefined formulas and the printed report.
#include "pier/CoarseBed.h"

#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// "(no error)" when f raises nothing.
std::string messageOf(const std::function<void()> &f) {
    return testsupport::errorOf(f, "(no error)");
}

CoarseResults compute(const CoarseFormTexts &form) {
    ReadCoarseInput(form);
    return ComputeCoarseScour();
}

} // namespace

TEST(CoarseBedScour, WorkedCases) {
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> changes;
        const char *K2, *Ys1, *Ys2, *YsEL, *AgEL;
    } cases[] = {
        // H = 6 / sqrt(1.65 x 32.2 x 0.2), sigma = 2: ys = 1.1 x 3^0.62 x 5^0.38 x tanh(H^2 / (1.97 x 2^1.5))
        {"one layer, no contraction scour", {}, "1.000", "2.17 ft", "2.17 ft", "92.83 ft", "91.83 ft"},
        // 2 ft of D50 0.1 over 0.3; pass 2 runs 6 ft deep at 5 ft/s over the top layer lowered to 1 ft
        {"two layers, contraction scour 1 ft",
         {{"D50Ed", "2*0.1+0.3"}, {"KsEd", "0.6"}, {"CSEd", "1"}},
         "1.000",
         "0.92 ft",
         "1.69 ft",
         "93.31 ft",
         "92.31 ft"},
        // theta = -30 taken as 30: K2 = (cos 30 + 4 sin 30)^0.65; the 0.1 ft top layer is scoured
        // through, so the 0.3 ft layer controls; pass 1 governs (4.26 >= 0.5 + 3.75)
        {"skewed, thin top layer",
         {{"ThetaEd", "-30"},
          {"K1Ed", "1.1"},
          {"D50Ed", "0.1*0.1+0.3"},
          {"KsEd", "0.5"},
          {"CSEd", "0.5"},
          {"pDegradeEd", "0.5"}},
         "1.983",
         "4.26 ft",
         "4.25 ft",
         "90.74 ft",
         "91.24 ft"},
        // three D50 layers and two D84 layers; the contraction scour of 3 ft removes the top two
        {"three layers, contraction scour 3 ft",
         {{"V1Ed", "10"},
          {"D50Ed", "1*0.1+2*0.2+0.3"},
          {"KsEd", "1*0.4+0.9"},
          {"CSEd", "3"},
          {"pDegradeEd", "0"}},
         "1.000",
         "1.85 ft",
         "4.13 ft",
         "90.87 ft",
         "90.87 ft"},
        // the fine top layer would scour 1.29 ft, the coarse layer below only 0.13 ft: the depth
        // stops at the top of the coarse layer, 1 ft, in both passes
        {"depth lifted to the top of the control layer",
         {{"D50Ed", "1*0.1+2.0"}, {"KsEd", "1*0.15+3.0"}, {"CSEd", "0.5"}, {"pDegradeEd", "0"}},
         "1.000",
         "1.00 ft",
         "1.00 ft",
         "94.00 ft",
         "94.00 ft"},
        {"K2 given", {{"K2Ed", "0.8"}}, "0.800", "1.74 ft", "1.74 ft", "93.26 ft", "92.26 ft"},
    };
    platform::ScriptedDialogs dialogs;
    for (const Case &c : cases) {
        CoarseFormTexts form = coarseWorkedExampleForm();
        for (auto [name, text] : c.changes)
            form.setText(name, text);
        const CoarseResults r = compute(form);
        EXPECT_EQ(r.K2Text, c.K2) << c.what;
        EXPECT_EQ(r.Ys1, c.Ys1) << c.what;
        EXPECT_EQ(r.Ys2, c.Ys2) << c.what;
        EXPECT_EQ(r.YsEL, c.YsEL) << c.what;
        EXPECT_EQ(r.AgEL, c.AgEL) << c.what;
    }
}

TEST(CoarseBedScour, MetricInputAndOutput) {
    CoarseFormTexts form;
    form.UnitsItem = 1;
    const std::pair<const char *, const char *> texts[] = {
        {"Y1Ed", "1.5"},  {"V1Ed", "1.8"},  {"VcEd", "2.5"},   {"aEd", "0.9"},         {"LEd", "3.6"},
        {"ThetaEd", "0"}, {"CSEd", "0.3"},  {"WSELpEd", "30"}, {"pDegradeEd", "-0.3"}, {"D50Ed", "0.06"},
        {"KsEd", "0.12"}, {"SaEd", "2.65"}, {"K1Ed", "1"},     {"K2Ed", ""},
    };
    for (auto [name, text] : texts)
        form.setText(name, text);
    const CoarseResults r = compute(form);
    EXPECT_EQ(r.Ys1, "0.64 m");
    EXPECT_EQ(r.Ys2, "0.81 m");
    EXPECT_EQ(r.YsEL, "27.69 m");
    EXPECT_EQ(r.AgEL, "27.39 m");
    EXPECT_NEAR(Coarse.Layers[1].Size[1], 0.06 / 0.3048, 1e-12);

    ParseCoarseLayers("0.01", 1);
    EXPECT_NEAR(Coarse.Layers[1].Size[1], 0.0328084, 1e-7);
}

TEST(CoarseBedScour, WarningsAndStatusTexts) {
    {
        // 0.05 ft is 15.24 mm: the grain warning is shown once (pass 2 does not check again)
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("D50Ed", "0.05");
        form.setText("KsEd", "0.1");
        const CoarseResults r = compute(form);
        EXPECT_EQ(r.WarnLab, "Grain Size N.G.");
        EXPECT_EQ(r.VcWarnLab, "Clear-water Scour O.K.");
        EXPECT_EQ(r.Ys1, "3.95 ft");
        ASSERT_EQ(dialogs.prompts().size(), 1u);
        EXPECT_EQ(dialogs.prompts()[0].text,
                  "Grain size is not within the coarse bed applicable range, use with caution!");
        EXPECT_EQ(dialogs.prompts()[0].caption, "Warning");
    }
    {
        // D84/D50 below 1.5
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("KsEd", "0.29");
        EXPECT_EQ(compute(form).WarnLab, "Grain Size N.G.");
    }
    {
        // V1 equal to Vc is not clear-water scour; both passes fail the check, the warning is
        // shown once per run
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("VcEd", "6");
        const CoarseResults r = compute(form);
        EXPECT_EQ(r.WarnLab, "Grain Size O.K.");
        EXPECT_EQ(r.VcWarnLab, "Clear-water Scour N.G.");
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>(
                                          1, "V1>=Vc, Not a clear-water scour condition, use with caution!"));
        // and once again for the next run
        compute(form);
        EXPECT_EQ(dialogs.messages().size(), 2u);
    }
    {
        // After 3 ft of contraction scour the flow slows to 6.25 ft/s, below Vc; pass 1 failed the
        // check, so the status stays N.G. rather than following the last pass
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("V1Ed", "10");
        form.setText("CSEd", "3");
        EXPECT_EQ(compute(form).VcWarnLab, "Clear-water Scour N.G.");
        EXPECT_EQ(dialogs.messages().size(), 1u);
    }
    {
        // a grain warning raised only by pass 2 (the coarse top layer scoured away, the fine layer
        // below controls) is shown once, and the clear-water warning of both passes once
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("VcEd", "1");
        form.setText("D50Ed", "1*0.2+0.05");
        form.setText("KsEd", "1*0.4+0.1");
        form.setText("CSEd", "2");
        const CoarseResults r = compute(form);
        EXPECT_EQ(r.WarnLab, "Grain Size N.G.");
        EXPECT_EQ(r.VcWarnLab, "Clear-water Scour N.G.");
        EXPECT_EQ(dialogs.prompts().size(), 2u);
    }
}

TEST(CoarseBedInput, LayerNotation) {
    Coarse.UnitsOption = 1;
    ParseCoarseLayers("2*0.1+0.3", 1);
    const CoarseLayers &l = Coarse.Layers[1];
    EXPECT_EQ(l.Count, 2);
    EXPECT_DOUBLE_EQ(l.Size[1], 0.1);
    EXPECT_DOUBLE_EQ(l.Thickness[1], 2.0);
    EXPECT_DOUBLE_EQ(l.Size[2], 0.3);
    EXPECT_DOUBLE_EQ(l.Thickness[2], CoarseBottomThickness);
    // a thickness written for the last layer is replaced by the bottomless one
    ParseCoarseLayers("1*0.1+2*0.2+5*0.3", 2);
    EXPECT_EQ(Coarse.Layers[2].Count, 3);
    EXPECT_DOUBLE_EQ(Coarse.Layers[2].Thickness[2], 2.0);
    EXPECT_DOUBLE_EQ(Coarse.Layers[2].Thickness[3], CoarseBottomThickness);

    EXPECT_EQ(messageOf([] { ParseCoarseLayers("1*0.1+1*0.2+1*0.3+0.4", 1); }),
              "Maximum soil layer can not exceed 3");
    EXPECT_EQ(messageOf([] { ParseCoarseLayers("0.1+0.3", 1); }),
              "The soil layer requires Thickness*D50 of the upper layers");
    // a refused text leaves the layers as they were
    EXPECT_EQ(Coarse.Layers[1].Count, 2);
    EXPECT_DOUBLE_EQ(Coarse.Layers[1].Size[2], 0.3);
}

TEST(CoarseBedInput, MessagesNameTheField) {
    struct Case {
        const char *box, *text, *message;
    } cases[] = {
        {"D50Ed", "0.1+0.3",
         "Input data error: Median grain size D50: The soil layer requires Thickness*D50 of the upper "
         "layers"},
        {"D50Ed", "1*0.1+1*0.2+1*0.3+0.4",
         "Input data error: Median grain size D50: Maximum soil layer can not exceed 3"},
        {"KsEd", "2*x", "Input data error: D84 grain size (the box \"84% finer grain size D84 (ft/m)\")"},
        // a layer with two thicknesses is a typing slip, not the first two numbers of it
        {"D50Ed", "1*0.1*0.2+0.3", "Input data error: Median grain size D50"}, // the box says so too
        {"Y1Ed", "",
         "Input data error: Water depth just upstream of pier (the box \"Flow depth upstream face of the pier (ft/m)\")"},
        {"aEd", "3 ft", "Input data error: Pier width (the box \"Width of pier stem (ft/m)\")"},
        {"VcEd", "fast",
         "Input data error: Critical flow velocity upstream bed material (the box \"Critical velocity upstream stream bed Vc "
         "(fps/mps)\")"},
        {"K1Ed", " ",
         "Input data error: K1 correction factor for pier nose shape (the box \"Pier stem nose shape correction factor "
         "(K1)\")"},
        // a K2 left blank is computed from the pier's proportions, which need a width
        {"aEd", "0", "Error in input: Width of pier stem (ft/m) must be greater than 0"},
    };
    for (const Case &c : cases) {
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText(c.box, c.text);
        EXPECT_EQ(messageOf([&] { ReadCoarseInput(form); }), c.message) << c.box << " " << c.text;
    }
    CoarseFormTexts form = coarseWorkedExampleForm();
    form.UnitsItem = -1;
    EXPECT_EQ(messageOf([&] { ReadCoarseInput(form); }), "Input data error: Units opetion");

    form = coarseWorkedExampleForm();
    form.setText("ThetaEd", "-30");
    ReadCoarseInput(form);
    EXPECT_DOUBLE_EQ(Coarse.theta, 30.0);
}

TEST(CoarseBedScour, UndefinedFormulasAreRefused) {
    platform::ScriptedDialogs dialogs;
    struct Case {
        const char *box, *text, *message;
    } cases[] = {
        {"SaEd", "1", "Error in input: Sediment specific gravity must be greater than 1"},
        {"SaEd", "0.5", "Error in input: Sediment specific gravity must be greater than 1"},
        {"D50Ed", "0",
         "Error in input: Median grain size D50 (ft/m): every grain size must be greater than 0 "
         "and no layer thickness negative"},
        {"KsEd", "0",
         "Error in input: 84% finer grain size D84 (ft/m): every grain size must be greater "
         "than 0 and no layer thickness negative"},
        {"KsEd", "1*0.4+-0.9",
         "Error in input: 84% finer grain size D84 (ft/m): every grain size must be "
         "greater than 0 and no layer thickness negative"},
        {"D50Ed", "-1*0.1+0.2",
         "Error in input: Median grain size D50 (ft/m): every grain size must be "
         "greater than 0 and no layer thickness negative"},
    };
    for (const Case &c : cases) {
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText(c.box, c.text);
        EXPECT_EQ(messageOf([&] { compute(form); }), c.message) << c.box << " " << c.text;
    }
    // a negative contraction scour (which could take the flow depth to 0) is refused at input
    CoarseFormTexts form = coarseWorkedExampleForm();
    form.setText("CSEd", "-5");
    EXPECT_EQ(messageOf([&] { compute(form); }),
              "Error in input: Contraction scour depth at pier (ys)f  (ft/m) can not be negative");
}

TEST(CoarseBedReport, WholeReport) {
    CoarseReportTexts report;
    report.Form = coarseWorkedExampleForm();
    // K2 left blank: the box prints empty, the K2 used prints with the results
    report.UnitsOption = 1;
    report.K2 = "1.000";
    report.WarnLab = "Grain Size O.K.";
    report.VcWarnLab = "Clear-water Scour O.K.";
    report.Ys1 = "2.17 ft";
    report.Ys2 = "2.17 ft";
    report.YsEL = "92.83 ft";
    report.AgEL = "91.83 ft";
    const std::string stars(60, '*');
    const std::vector<std::string> expected = {
        stars,
        "*                         Norvask                          *",
        "*                         Quillet                          *",
        "*           Velmoria Scour Program - Pier Scour            *",
        "*      HEC-18 7.11 Pier Scour in Coarse Bed Material       *",
        "*           Version 10 Build 1.20.4, March 2017            *",
        stars,
        "",
        "Time stamp: 3/4/2017 2:05:09 PM",
        "",
        "Input data: ",
        "",
        "Units used: English Units",
        "Flow depth upstream face of the pier (ft/m): 5 ft",
        "Flow velocity upstream face of the pier right at nose V (fps/mps): 6 fps",
        "Critical velocity upstream stream bed Vc (fps/mps): 8 fps",
        "Width of pier stem (ft/m): 3 ft",
        "Length of pier stem (ft/m): 12 ft",
        "Flow attack angle (degree): 0",
        "Contraction scour depth at pier (ys)f  (ft/m): 0 ft",
        "Water surface elevation upstream face of the pier (ft/m):  100 ft",
        "Aggradation (+) or degradation (-) (ft/m):  -1 ft",
        "Median grain size D50 (ft/m):  0.2 ft",
        "84% finer grain size D84 (ft/m): 0.4 ft",
        "Sediment specific gravity:  2.65",
        "Pier stem nose shape correction factor (K1): 1",
        "Override angle of attack correction factor (Leave blank for default)(K2): ",
        "",
        "Results: ",
        "",
        "Grain Size O.K.",
        "Clear-water Scour O.K.",
        "",
        "Angle of attack correction factor used (K2): 1.000",
        "Total pier scour depth before contraction scour:  2.17 ft",
        "Total pier scour after contraction scour: 2.17 ft",
        "Total pier scour elevation: 92.83 ft",
        "Aggr/Degr + total pier scour elevation: 91.83 ft",
    };
    EXPECT_EQ(CoarseReportLines(report, "3/4/2017 2:05:09 PM"), expected);

    report.UnitsOption = 2;
    const std::vector<std::string> metric = CoarseReportLines(report, "x");
    EXPECT_EQ(metric[12], "Units used: Metric SI Units");
    EXPECT_EQ(metric[14], "Flow velocity upstream face of the pier right at nose V (fps/mps): 6 mps");
    EXPECT_EQ(metric[16], "Width of pier stem (ft/m): 3 m");

    report.Ys1 = "";
    EXPECT_EQ(messageOf([&] { CoarseReportLines(report, "x"); }),
              "Need to compute before printing the results");
}

// Contraction scour lowers each kind's layers by the same depth measured down that kind's own
// thicknesses. The base case (y1 = 5 ft, V1 = 6 ft/s, a = 3 ft, K1 = K2 = 1, Ss = 2.65) with D50
// "0.2" (one bottomless layer) and D84 "1*0.4+1*0.9+0.5", contraction scour 3 ft:
//   pass 2 runs y1 = 5 + 3 = 8 ft deep at V1 = 5 x 6 / 8 = 3.75 ft/s on a bed 3 ft lower; the D84
//   layers 0.4 ft (0 to 1 ft deep) and 0.9 ft (1 to 2 ft deep) both lie above the new bed and are
//   gone, so the bottom layer D84 = 0.5 ft controls; D50 = 0.2 ft, sigma = 2.5.
//   H = 3.75 / sqrt(1.65 x 32.2 x 0.2) = 3.75 / 3.2598 = 1.1504, H^2 = 1.3234;
//   1.97 sigma^1.5 = 1.97 x 3.9528 = 7.7870; tanh(1.3234 / 7.7870) = tanh(0.16995) = 0.16834;
//   ys2 = 1.1 x 3^0.62 x 8^0.38 x 0.16834 = 1.1 x 1.9761 x 2.2039 x 0.16834 = 0.806 ft;
//   Ys2 = 3 + 0.806 = 3.81 ft (the D50-thickness lowering kept the 0.9 ft layer and gave 3.34 ft).
// No column cuts a text value: the longer of each pair of status texts, the units name and
// three-layer grain-size texts stand whole on their lines.
TEST(CoarseBedReport, TextValuesPrintedWhole) {
    platform::ScriptedDialogs dialogs;
    CoarseFormTexts form = coarseWorkedExampleForm();
    form.UnitsItem = 1;
    form.setText("V1Ed", "9"); // above Vc: not clear-water scour
    form.setText("D50Ed", "0.25*0.001+0.5*0.0015+0.002");
    form.setText("KsEd", "0.25*0.004+0.5*0.005+0.006");
    const CoarseResults r = compute(form);
    CoarseReportTexts report;
    report.Form = form;
    report.UnitsOption = 2;
    report.K2 = r.K2Text;
    report.WarnLab = r.WarnLab;
    report.VcWarnLab = r.VcWarnLab;
    report.Ys1 = r.Ys1;
    report.Ys2 = r.Ys2;
    report.YsEL = r.YsEL;
    report.AgEL = r.AgEL;
    const std::vector<std::string> lines = CoarseReportLines(report, "3/4/2017 2:05:09 PM");
    for (const std::string &whole :
         {std::string("Units used: Metric SI Units"), std::string("Grain Size N.G."),
          std::string("Clear-water Scour N.G."),
          std::string("Median grain size D50 (ft/m):  0.25*0.001+0.5*0.0015+0.002 m"),
          std::string("84% finer grain size D84 (ft/m): 0.25*0.004+0.5*0.005+0.006 m"),
          "Total pier scour depth before contraction scour:  " + r.Ys1})
        EXPECT_NE(std::find(lines.begin(), lines.end(), whole), lines.end()) << whole;
}

TEST(CoarseBedScour, EachKindLoweredDownItsOwnLayers) {
    platform::ScriptedDialogs dialogs;
    CoarseFormTexts form = coarseWorkedExampleForm();
    form.setText("D50Ed", "0.2");
    form.setText("KsEd", "1*0.4+1*0.9+0.5");
    form.setText("CSEd", "3");
    const CoarseResults r = compute(form);
    EXPECT_EQ(r.Ys2, "3.81 ft");
    EXPECT_DOUBLE_EQ(Coarse.D84c, 0.5);
    EXPECT_NEAR(Coarse.ys2, 0.806, 0.0005);

    // The lowering itself: 1.5 ft off D50 "1*0.1+2*0.2+0.3" and D84 "0.5*0.4+0.5*0.6+0.9".
    Coarse.UnitsOption = 1;
    ParseCoarseLayers("1*0.1+2*0.2+0.3", 1);
    ParseCoarseLayers("0.5*0.4+0.5*0.6+0.9", 2);
    for (int kind = 1; kind <= 2; ++kind)
        std::copy(std::begin(Coarse.Layers[kind].Thickness), std::end(Coarse.Layers[kind].Thickness),
                  std::begin(Coarse.Layers[kind].Entered));
    Coarse.y10 = 5;
    ReduceCoarseLayers(6.5);
    EXPECT_DOUBLE_EQ(Coarse.Layers[1].Thickness[1], 0.0);
    EXPECT_DOUBLE_EQ(Coarse.Layers[1].Thickness[2], 1.5);
    EXPECT_DOUBLE_EQ(Coarse.Layers[1].Thickness[3], CoarseBottomThickness);
    EXPECT_DOUBLE_EQ(Coarse.Layers[2].Thickness[1], 0.0);
    EXPECT_DOUBLE_EQ(Coarse.Layers[2].Thickness[2], 0.0);
    EXPECT_DOUBLE_EQ(Coarse.Layers[2].Thickness[3], CoarseBottomThickness - 0.5);
}

namespace {

// The input boxes with the label that names each one, and the range the window keeps it in.
struct BoxCase {
    const char *box, *label;
};
const BoxCase kBoxes[] = {
    {"Y1Ed", "Label4"},        {"V1Ed", "Label5"},    {"VcEd", "Label16"}, {"aEd", "Label6"},
    {"LEd", "Label7"},         {"ThetaEd", "Label8"}, {"CSEd", "Label27"}, {"WSELpEd", "Label30"},
    {"pDegradeEd", "Label36"}, {"D50Ed", "Label19"},  {"KsEd", "Label13"}, {"SaEd", "Label15"},
    {"K1Ed", "Label9"},        {"K2Ed", "Label28"},
};

bool finiteText(const std::string &t) {
    for (const char *bad : {"nan", "NaN", "NAN", "inf", "INF", "Inf"})
        if (t.find(bad) != std::string::npos)
            return false;
    return true;
}

} // namespace

// Every box refuses a negative value and, where the formula needs it, zero, naming the box by the
// caption of its label before anything is computed; elevations and aggradation take any value.
TEST(CoarseBedInput, RangesNameTheBox) {
    ASSERT_EQ(std::size(kBoxes), CoarseInputNames().size());
    struct Expect {
        const char *box;
        bool zeroRefused, negativeRefused;
    } expects[] = {
        {"Y1Ed", true, true},  {"V1Ed", false, true},     {"VcEd", true, true},
        {"aEd", true, true},   {"LEd", false, true},      {"ThetaEd", false, false},
        {"CSEd", false, true}, {"WSELpEd", false, false}, {"pDegradeEd", false, false},
        {"D50Ed", true, true}, {"KsEd", true, true},      {"SaEd", true, true},
        {"K1Ed", true, true},  {"K2Ed", true, true},
    };
    platform::ScriptedDialogs dialogs;
    for (const Expect &e : expects) {
        std::string caption;
        for (const BoxCase &b : kBoxes)
            if (std::string(b.box) == e.box)
                caption = CoarseLabelCaption(b.label);
        while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':'))
            caption.pop_back();
        for (const char *value : {"0", "-1"}) {
            CoarseFormTexts form = coarseWorkedExampleForm();
            form.setText(e.box, value);
            const bool refused = std::string(value) == "0" ? e.zeroRefused : e.negativeRefused;
            const std::string m = messageOf([&] { compute(form); });
            if (refused)
                EXPECT_EQ(m.rfind("Error in input: " + caption, 0), 0u) << e.box << " " << value << ": " << m;
            else
                EXPECT_EQ(m, "(no error)") << e.box << " " << value;
        }
    }
}

// The attack angle is taken from 0 to 90 degrees (its sign only says which side the flow comes
// from); beyond 90 degrees the same pier is seen from its other end and the box is refused.
TEST(CoarseBedInput, AttackAngleFrom0To90) {
    platform::ScriptedDialogs dialogs;
    const std::string refused =
        "Error in input: Flow attack angle (degree) must be from 0 to 90 degrees; an angle above 90 degrees "
        "is the same pier seen from its other end, enter 180 minus the angle";
    struct Case {
        const char *angle, *K2;
    } cases[] = {// L/a = 4: K2 = (cos theta + 4 sin theta)^0.65
                 {"0", "1.000"},   {"90", "2.462"},  {"90.01", nullptr},
                 {"135", nullptr}, {"180", nullptr}, {"-10", "1.401"}};
    for (const Case &c : cases) {
        CoarseFormTexts form = coarseWorkedExampleForm();
        form.setText("ThetaEd", c.angle);
        if (c.K2) {
            EXPECT_EQ(compute(form).K2Text, c.K2) << c.angle;
        } else {
            EXPECT_EQ(messageOf([&] { compute(form); }), refused) << c.angle;
        }
    }
}

// Over every box and the awkward values: no crash, no NaN or infinity in any result, and every
// message names a box or the quantity that could not be computed.
TEST(CoarseBedInput, AwkwardValuesInEveryBox) {
    platform::ScriptedDialogs dialogs;
    for (const BoxCase &b : kBoxes) {
        for (const char *value : {"", "abc", "-1", "0", "1e300", "1e-300", "10000", "1e-8"}) {
            CoarseFormTexts form = coarseWorkedExampleForm();
            form.setText(b.box, value);
            try {
                const CoarseResults r = compute(form);
                for (const std::string &t : {r.K2Text, r.Ys1, r.Ys2, r.YsEL, r.AgEL})
                    EXPECT_TRUE(finiteText(t)) << b.box << " " << value << ": " << t;
            } catch (const platform::Exception &e) {
                const std::string m = e.message();
                const bool named = m.rfind("Input data error: ", 0) == 0 ||
                                   m.rfind("Error in input: ", 0) == 0 ||
                                   m.find(" in the ") != std::string::npos ||
                                   m.find(" is out of range") != std::string::npos;
                EXPECT_TRUE(named) << b.box << " " << value << ": " << m;
                EXPECT_TRUE(finiteText(m)) << m;
            }
        }
    }
}
