// Pier scour in coarse bed material: whole computations against depths worked out by hand from
// the method's formulas (one layer, two and three layers, a depth lifted to the top of its
// control layer, skew, metric units), the layer notation, the input messages, the warnings, the
// guards against undefined formulas and the printed report.
#include "pier/CoarseBed.h"

#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const platform::Exception &e) {
        return e.message();
    }
    return "(no error)";
}

// The first worked example: a 3 ft by 12 ft pier in 5 ft of water at 6 ft/s on a bed of D50 0.2 ft
// and D84 0.4 ft.
CoarseFormTexts baseForm() {
    CoarseFormTexts f;
    f.UnitsItem = 0;
    const std::pair<const char *, const char *> texts[] = {
        {"Y1Ed", "5"},    {"V1Ed", "6"},    {"VcEd", "8"},      {"aEd", "3"},         {"LEd", "12"},
        {"ThetaEd", "0"}, {"CSEd", "0"},    {"WSELpEd", "100"}, {"pDegradeEd", "-1"}, {"D50Ed", "0.2"},
        {"KsEd", "0.4"},  {"SaEd", "2.65"}, {"K1Ed", "1"},      {"K2Ed", ""},
    };
    for (auto [name, text] : texts)
        f.setText(name, text);
    return f;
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
        {"K2 given", {{"K2Ed", "0.8"}}, "", "1.74 ft", "1.74 ft", "93.26 ft", "92.26 ft"},
    };
    platform::ScriptedDialogs dialogs;
    for (const Case &c : cases) {
        CoarseFormTexts form = baseForm();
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
        CoarseFormTexts form = baseForm();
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
        CoarseFormTexts form = baseForm();
        form.setText("KsEd", "0.29");
        EXPECT_EQ(compute(form).WarnLab, "Grain Size N.G.");
    }
    {
        // V1 equal to Vc is not clear-water scour; both passes warn
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = baseForm();
        form.setText("VcEd", "6");
        const CoarseResults r = compute(form);
        EXPECT_EQ(r.WarnLab, "Grain Size O.K.");
        EXPECT_EQ(r.VcWarnLab, "Clear-water Scour N.G.");
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>(
                                          2, "V1>=Vc, Not a clear-water scour condition, use with caution!"));
    }
    {
        // The status label follows the last check: after 3 ft of contraction scour the flow
        // slows to 6.25 ft/s, below Vc, though pass 1 warned
        platform::ScriptedDialogs dialogs;
        CoarseFormTexts form = baseForm();
        form.setText("V1Ed", "10");
        form.setText("CSEd", "3");
        EXPECT_EQ(compute(form).VcWarnLab, "Clear-water Scour O.K.");
        EXPECT_EQ(dialogs.messages().size(), 1u);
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
        {"D50Ed", "0.1+0.3", "Input data error: Median grain size D50"},
        {"D50Ed", "1*0.1+1*0.2+1*0.3+0.4", "Input data error: Median grain size D50"},
        {"KsEd", "2*x", "Input data error: D84 grain size"},
        {"Y1Ed", "", "Input data error: Water depth just upstream of pier"},
        {"aEd", "3 ft", "Input data error: Pier width"},
        {"VcEd", "fast", "Input data error: Critical flow velocity upstream bed material"},
        {"K1Ed", " ", "Input data error: K1 correction factor for pier nose shape"},
        // a K2 left blank is computed from the pier's proportions, which need a width
        {"aEd", "0", "Input data error: K2 correction factor for angle of attack of the flow"},
    };
    for (const Case &c : cases) {
        CoarseFormTexts form = baseForm();
        form.setText(c.box, c.text);
        EXPECT_EQ(messageOf([&] { ReadCoarseInput(form); }), c.message) << c.box << " " << c.text;
    }
    CoarseFormTexts form = baseForm();
    form.UnitsItem = -1;
    EXPECT_EQ(messageOf([&] { ReadCoarseInput(form); }), "Input data error: Units opetion");

    form = baseForm();
    form.setText("ThetaEd", "-30");
    ReadCoarseInput(form);
    EXPECT_DOUBLE_EQ(Coarse.theta, 30.0);
}

TEST(CoarseBedScour, UndefinedFormulasAreRefused) {
    platform::ScriptedDialogs dialogs;
    struct Case {
        const char *box, *text, *message;
    } cases[] = {
        {"SaEd", "1", "The sediment specific gravity must be greater than 1"},
        {"SaEd", "0.5", "The sediment specific gravity must be greater than 1"},
        {"D50Ed", "0", "The D50 grain size must be greater than 0"},
        {"KsEd", "0", "The D84 grain size must be greater than 0"},
        {"KsEd", "-0.4", "The D84 grain size must be greater than 0"},
    };
    for (const Case &c : cases) {
        CoarseFormTexts form = baseForm();
        form.setText(c.box, c.text);
        EXPECT_EQ(messageOf([&] { compute(form); }), c.message) << c.box << " " << c.text;
    }
    // a contraction scour that takes the flow depth to 0
    CoarseFormTexts form = baseForm();
    form.setText("CSEd", "-5");
    EXPECT_EQ(messageOf([&] { compute(form); }), "The flow depth after contraction scour can not be 0");
}

TEST(CoarseBedReport, WholeReport) {
    CoarseReportTexts report;
    report.Form = baseForm();
    report.Form.setText("K2Ed", "1.000");
    report.UnitsOption = 1;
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
        "Override angle of attack correction factor (Leave blank for deafult)(K2): 1.000",
        "",
        "Results: ",
        "",
        "Grain Size O.K.",
        "Clear-water Scour O.K.",
        "",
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
