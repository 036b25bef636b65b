// Rows of the pier report: numbering without pages, the echo of each option, the method line,
// the HEC-18 limits of a round pier stem, the revised nose factors, the wide-pier warnings, the
// conclusion of the multiple columns, the before/after blocks of the Florida method, the soil
// control lines, both summaries, and what a failed run leaves. Values worked out by hand.
#include "tests/pier/ReportFixture.h"

#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Matches a whole line exactly, so a line carrying extra text after the expected one does not
// count.
bool has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// rfind from position 0 can only match at the start of a line, which makes this a starts-with
// test.
bool hasPrefix(const std::vector<std::string> &Lines, const std::string &Prefix) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const std::string &l) { return l.rfind(Prefix, 0) == 0; });
}

// The lines from the first that equals From up to, not including, the first after it that
// equals To.
std::vector<std::string> between(const std::vector<std::string> &Lines, const std::string &From,
                                 const std::string &To) {
    // A From line that is absent fails the test here and yields an empty block, so the comparison
    // that follows fails too instead of reading past the end.
    auto begin = std::find(Lines.begin(), Lines.end(), From);
    EXPECT_NE(begin, Lines.end()) << From;
    if (begin == Lines.end())
        return {};
    // The search for To starts after From, so the block keeps From even when From equals To; with
    // no To after it, the block runs to the last line.
    return {begin, std::find(begin + 1, Lines.end(), To)};
}

// The lines from the first that equals From up to the next empty line (or the end).
std::vector<std::string> untilBlank(const std::vector<std::string> &Lines, const std::string &From) {
    // The report closes each block with an empty line, so this cuts out one block.
    return between(Lines, From, "");
}

// The bodies drop each line's five-character number prefix; FreshData false keeps the module state
// the previous run left.
std::vector<std::string> bodiesOf(const PierFormTexts &Form, bool Florida = false, bool FreshData = true) {
    return reportBodies(pierReportFor(Form, Florida, FreshData));
}

// The form is taken by value, so the caller's form stays unchanged; a later pair for the same name
// overwrites an earlier one.
PierFormTexts withTexts(PierFormTexts Form,
                        std::initializer_list<std::pair<const char *, const char *>> Texts) {
    for (const auto &[name, text] : Texts)
        Form.setText(name, text);
    return Form;
}

} // namespace

TEST(PierReportLines, NumberedWithoutPages) {
    ReportSink out(0);
    for (int i = 0; i < 10000; ++i)
        out.Lines.push_back(PierLinePrefix(out));
    EXPECT_EQ(out.Lines[0], "1:   ");
    EXPECT_EQ(out.Lines[90], "91:  "); // no page-break line after 90 lines
    EXPECT_EQ(out.Lines[9998], "9999:");
    EXPECT_EQ(out.Lines[9999], "10000");
    EXPECT_EQ(out.lineCount(), 10000);
}

TEST(PierReportLines, EchoOfEachOption) {
    // Between "Units used" and the empty line before "Output Results:"; texts as typed.
    struct Case {
        int option;
        std::vector<std::string> echo;
    };
    const std::vector<std::string> flow = {
        "Flow depth upstream face of the pier (ft/m): 10 ft",
        "Flow velocity upstream face of the pier right at nose (fps/mps): 5 fps",
    };
    const std::vector<std::string> stem = {"Width of pier stem (ft/m): 3 ft",
                                           "Length of pier stem (ft/m): 30 ft"};
    const std::vector<std::string> common = {
        "Flow attack angle (degree): 0 degree",
        "Contraction scour depth at pier (ys)f  (ft/m): 2 ft",
        "Water surface elevation upstream face of the pier (ft/m):  100 ft",
        "Aggradation (+) or degradation (-) (ft/m):  -1 ft",
        "Median grain size D50 (ft/m):  0.002 ft",
    };
    const std::vector<std::string> factors = {
        "Pier stem nose shape correction factor (K1): 1.1",
        "K2 calculated by the program",
        "Streambed condition correction factor (K3): 1.1",
    };
    const std::vector<std::string> footing = {
        "Footing/Pile cap width (ft/m): 10 ft",
        "Footing/Pile cap length (ft/m): 40 ft",
        "Pile cap Thickness (ft/m): 4 ft",
        "Footing/Pile cap shape factor K1f:  1.1",
        "Distance from streambed to top of footing/pile cap (Negative if downward) (ft/m): 5 ft",
        "Distance between front edge of footing/pile cap and pier stem (ft/m): 2 ft",
    };
    // The echo starts with the units line and lists the parts in the order the report prints them,
    // so each case's parts must follow that order.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out{"Units used: English Units"};
        for (const auto &p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Case cases[] = {
        {PierOptionColumns, join({flow,
                                  common,
                                  factors,
                                  {"Number of piles (in pier length direction) 4",
                                   "Pile center to center spacing in pier length direction (ft/m): 9 ft",
                                   "Pile size in pier width direction (ft/m): 1.5 ft",
                                   "Pile size in pier length direction (ft/m): 1.25 ft"}})},
        {PierOptionPileGroup,
         join({flow,
               stem,
               common,
               factors,
               footing,
               {"Number of pile columns ( in pier width direction): 3",
                "Number of pile rows (in pier length direction) 4",
                "Pile center to center spacing in the pier width direction (ft/m): 3.5 ft",
                "Pile center to center spacing in pier length direction (ft/m): 9 ft",
                "Pile size in pier width direction (ft/m): 1.5 ft",
                "Pile size in pier length direction (ft/m): 1.25 ft", "Pile shape factor K1p: 1"}})},
        {PierOptionWidePier, join({flow, stem, common, factors})},
    };
    for (const Case &c : cases) {
        // validPierForm supplies each option's valid texts; the expected echo repeats those texts
        // as typed.
        PierFormTexts form = validPierForm(c.option);
        form.setText("yfEd", "5"); // the pile group stands above its cap's thickness
        const auto lines = bodiesOf(form);
        ASSERT_TRUE(PierRun().ResultsValid) << c.option;
        // The whole echo block is compared, so a missing, extra or reordered line fails the case.
        EXPECT_EQ(untilBlank(lines, "Units used: English Units"), c.echo) << c.option;
    }

    // A K2 override is echoed and the stem section prints no computed K2.
    const auto lines = bodiesOf(withTexts(validPierForm(PierOptionStem), {{"K2Ed", "0.5"}}));
    // With K2Ed given, the echo shows the override, and neither the "calculated by the program"
    // line nor a computed K2 line appears.
    EXPECT_TRUE(has(lines, "Override angle of attack correction factor (Leave blank for default)(K2): 0.5"));
    EXPECT_FALSE(has(lines, "K2 calculated by the program"));
    EXPECT_FALSE(hasPrefix(lines, "Correction factor for flow angle of attack K2"));
}

// No column cuts a text value: every option name (the longest, option 4's, runs to 83
// characters), long project texts and a three-layer grain-size text stand whole on their lines.
TEST(PierReportLines, TextValuesPrintedWhole) {
    const std::string name(120, 'N'), description = "Pier 7 of the " + std::string(100, 'd') + " crossing";
    // Each of the six options runs with the same long texts and must still give valid results, so
    // a cut text would show up as a missing whole line.
    for (int option = 1; option <= 6; ++option) {
        PierFormTexts form = withTexts(validPierForm(option), {{"PRNameEd", name.c_str()},
                                                               {"Desc2Ed", description.c_str()},
                                                               {"D50Ed", "2.5*0.0015+3.25*0.00175+0.00225"},
                                                               {"KsEd", "2.5*0.004+3.25*0.005+0.006"}});
        if (option == PierOptionPileGroup)
            form.setText("yfEd", "5"); // the pile group stands above its cap's thickness
        const auto lines = bodiesOf(form);
        EXPECT_TRUE(PierRun().ResultsValid) << option;
        EXPECT_TRUE(has(lines, "Pier scour condition: " + PierOptionNames[option])) << option;
        EXPECT_TRUE(has(lines, "Project name: " + name)) << option;
        // The description's line is printed alone, indented 13 spaces.
        EXPECT_TRUE(has(lines, std::string(13, ' ') + description)) << option;
        EXPECT_TRUE(has(lines, "Median grain size D50 (ft/m):  2.5*0.0015+3.25*0.00175+0.00225 ft")) << option;
    }
    EXPECT_EQ(PierOptionNames[PierOptionComplex],
              "Option 4 Pier with pile group auto solve options 1 thru 3 and contraction conditions");
}

TEST(PierReportLines, MethodLineFollowsTheMethodUsed) {
    // Answers every dialog the runs show with OK, so the complex pier runs go on without waiting
    // for input.
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    const std::string florida = StarCenter(60, "Use Florida DOT Pier Scour Method");
    const std::string hec18 = StarCenter(60, "Use HEC-18 (CSU) Pier Scour Method");
    // With contraction scour 0 the complex pier's stem controls, so its Florida item keeps the
    // Florida method.
    const PierFormTexts stemControlled = withTexts(complexWalkForm(), {{"CSEd", "0"}});
    struct Case {
        const char *name;
        PierFormTexts form;
        bool floridaItem;
        std::string method;
    };
    // The method line depends on the item chosen and on what controls: the columns option, and a
    // complex pier whose pile group controls, both report HEC-18 even under the Florida item.
    const Case cases[] = {
        {"stem, HEC-18 item", validPierForm(PierOptionStem), false, hec18},
        {"stem, Florida item", validPierForm(PierOptionStem), true, florida},
        {"columns, Florida item", validPierForm(PierOptionColumns), true, hec18},
        {"complex pier whose stem controls", stemControlled, true, florida},
        {"complex pier whose pile group controls", complexWalkForm(), true, hec18},
    };
    for (const Case &c : cases) {
        // The second argument chooses the Florida item of the Run menu.
        const auto lines = bodiesOf(c.form, c.floridaItem);
        ASSERT_TRUE(PierRun().ResultsValid) << c.name;
        // The method title is the fifth body line; at() ends the test with an exception if the
        // report is shorter.
        EXPECT_EQ(lines.at(4), c.method) << c.name;
    }

    // The complex pier's Florida section has its header with the revised footing top.
    const auto lines = bodiesOf(stemControlled, true);
    // The footing top of -3 ft given in complexWalkForm appears as the revised distance, with the
    // depth of 10 ft and velocity of 2 fps beside it.
    EXPECT_EQ(
        between(lines, "*****  With Pier Footing Not Exposed Condition - Florida Method *****",
                "Ku = 1.0000"),
        (std::vector<std::string>{"*****  With Pier Footing Not Exposed Condition - Florida Method *****", "",
                                  "Revised flow depth: 10 ft", "Revised flow velocity: 2 fps",
                                  "Revised distance from streambed to top of footing/pile cap: -3 ft", ""}));
}

TEST(PierReportLines, LimitsOfARoundPierStemAlignedWithTheFlow) {
    // A 2 ft round pier aligned with the flow; the kernel's depth and Froude number as given.
    struct Case {
        const char *name;
        double K1, Fr, ys;
        std::vector<std::string> lines; // after the computed depth
        double settled;
    };
    // Pier width a is 2, so 2.4a is 4.8 ft and 3a is 6 ft. At Froude 0.8 or below, a depth above
    // 2.4a is cut to 4.8. Above 0.8, a depth between 2.4a and 3a is still cut to 4.8 and one above
    // 3a to 6. Exactly 3a passes untouched, and a K1 of 1.1 brings no limit.
    const Case cases[] = {
        {"Fr 0.5, 2.6 a",
         1.0,
         0.5,
         5.2,
         {"Pier local scour exceed the limit of 2.4 times pier width with Froude Number no more than 0.8",
          "Based on HEC-18, it is suggested to use maximum limit of 4.8 ft"},
         4.8},
        {"Fr 0.9, 2.7 a",
         1.0,
         0.9,
         5.4,
         {"Pier local scour exceed the limit of 2.4 times pier width and smaller than 3 times pier width",
          "Based on HEC-18, since Froude Number is higher than 0.8, it is suggested to use 5.4 ft",
          "However, based on VLQRH recommendation, it is suggested to use 2.4 time pier width of 4.8 ft"},
         4.8},
        {"Fr 0.9, 3.5 a",
         1.0,
         0.9,
         7.0,
         {"Pier local scour exceed the limit of 3 times pier width with Froude Number >0.8",
          "Base on HEC-18, it is suggested to use maximum limit of 6 ft"},
         6.0},
        {"Fr 0.9, exactly 3 a", 1.0, 0.9, 6.0, {}, 6.0},
        {"Fr 0.8, 2.6 a",
         1.0,
         0.8,
         5.2,
         {"Pier local scour exceed the limit of 2.4 times pier width with Froude Number no more than 0.8",
          "Based on HEC-18, it is suggested to use maximum limit of 4.8 ft"},
         4.8},
        {"square nose, 2.6 a", 1.1, 0.5, 5.2, {}, 5.2},
    };
    for (const Case &c : cases) {
        // Both the pier data and the run state are reset, since the values below are set by hand
        // rather than read from a form.
        ResetPierData();
        ResetPierRun();
        PierData &d = Pier();
        d.Option = PierOptionStem;
        d.a = 2;
        d.K1 = c.K1;
        d.K2Flag = 1; // no K2 line
        PierKernelValues &k = PierRun().K;
        k.Fr = c.Fr;
        // ys and ysKernel start equal; SettleStemResult then lowers ys to the limit, as the last
        // check of each case shows.
        k.ys = k.ysKernel = c.ys;
        SettleStemResult();
        PierSection s;
        s.RunNumber = 1;
        s.PierLayerCount[PierSoilD50] = 1;
        // Values is copied after settling, yet the depth line must show c.ys, so the section
        // prints the kernel's depth and lets the limit lines follow it.
        s.Values = k;
        ReportSink out(0);
        WriteStemSection(out, s);
        auto lines = reportBodies(out);
        ASSERT_GE(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[1], "Pier local scour depth: " + FloatToTextTrim(10, 3, c.ys) + " ft") << c.name;
        // Everything after the depth line must equal the expected limit lines; when no limit
        // applies, nothing follows.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.lines) << c.name;
        EXPECT_DOUBLE_EQ(k.ys, c.settled) << c.name;
    }

    // Through a run: the case summary takes the limited depth (the kernel gives 8.45 ft, 4.2 a).
    const auto lines = bodiesOf(withTexts(validPierForm(PierOptionStem), {{"Y1Ed", "20"},
                                                                          {"V1Ed", "17.76400854"},
                                                                          {"aEd", "2"},
                                                                          {"LEd", "8"},
                                                                          {"K1Ed", "1"},
                                                                          {"CSEd", ""},
                                                                          {"WSELpEd", ""},
                                                                          {"pDegradeEd", ""}}));
    // 8.45 ft is about 4.2 times the 2 ft width at a Froude number of 0.8 or below, so the 2.4a
    // limit of 4.8 ft is suggested.
    EXPECT_EQ(
        untilBlank(lines, "Pier local scour depth: 8.45 ft"),
        (std::vector<std::string>{
            "Pier local scour depth: 8.45 ft",
            "Pier local scour exceed the limit of 2.4 times pier width with Froude Number no more than 0.8",
            "Based on HEC-18, it is suggested to use maximum limit of 4.8 ft"}));
    // With contraction scour, elevation and degradation blank, the total is the limited 4.8 ft,
    // not the kernel's 8.45 ft.
    EXPECT_EQ(lines.back(), "Total pier scour depth at pier: 4.800 ft");
}

TEST(PierReportLines, RevisedNoseFactors) {
    struct Case {
        int option;
        const char *edit;
        const char *factor;
        const char *theta;
        const char *line; // nullptr: no revision line of any kind
    };
    const char *stemText = "Angle of attack exceed 5 degree, the nose shape factor K1 is revised to: 1";
    // A revision needs an angle strictly above 5 degrees: 5 gives no line, 5.1 revises 1.1 to 1,
    // and a factor already at 1 prints no line even at 10 degrees.
    const Case cases[] = {
        {PierOptionStem, "K1Ed", "1.1", "5", nullptr},
        {PierOptionStem, "K1Ed", "1.1", "5.1", stemText},
        {PierOptionStem, "K1Ed", "1", "10", nullptr},
        {PierOptionFooting, "K1fEd", "1.1", "10",
         "Angle of attack exceed 5 degree, the footing/pile cap nose shape factor K1 is revised to: 1"},
        {PierOptionPileGroup, "KaEd", "1.1", "10",
         "Angle of attack exceed 5 degree, the pile shape factor K1 is revised to: 1"},
    };
    for (const Case &c : cases) {
        PierFormTexts form = validPierForm(c.option);
        form.setText("yfEd", c.option == PierOptionPileGroup ? "5" : "2");
        // The stem's K1 is set to 1 first, so in the footing and pile group cases only their own
        // factor is 1.1 and only their own revision line can appear.
        form.setText("K1Ed", "1");
        form.setText(c.edit, c.factor);
        form.setText("ThetaEd", c.theta);
        const auto lines = bodiesOf(form);
        // A failed run would lack the lines checked below, so validity is asserted first.
        ASSERT_TRUE(PierRun().ResultsValid) << c.option << " " << c.theta;
        if (c.line)
            EXPECT_TRUE(has(lines, c.line)) << c.option << " " << c.theta;
        else
            EXPECT_FALSE(hasPrefix(lines, "Angle of attack exceed 5 degree")) << c.option << " " << c.theta;
    }
}

TEST(PierReportLines, WidePierWarnings) {
    const std::string kw = "         Kw is set to 1.0";
    struct Case {
        const char *name;
        PierFormTexts form;
        std::vector<std::string> lines;
    };
    // The Froude number is velocity over √(32.2 × depth): 21.5332 / √322 = 21.5332 / 17.944 = 1.2
    // at depth 10, and a = 10 gives Y1/a = 1.0; each warning sets Kw to 1.0. In the coarse case
    // √(32.2 × 5) = 12.689 gives 0.5, and a/D50 = 10 / 0.5 = 20 falls below 50.
    const Case cases[] = {
        {"deep supercritical flow",
         withTexts(validPierForm(PierOptionWidePier), {{"aEd", "10"}, {"V1Ed", "21.5332"}, {"CSEd", ""}}),
         {"", "Froude Number Fr: 1.2", "Correction factor for flow angle of attack K2: 1",
          "Velocity of critical flow Vc: 17.944 fps", "", "Warning: Y1/a= 1.0000",
          "         Johnson's method is derived from data that has flow depth to pier width ratio less than "
          "0.8",
          kw, "", "Warning: Froude Number= 1.2000",
          "         Johnson's method is derived from data that has Froude Number less than 1", kw, "",
          "Correction factor for wide pier in shallow water Kw: 1", "Pier local scour depth: 26.174 ft"}},
        {"coarse bed",
         withTexts(validPierForm(PierOptionWidePier),
                   {{"Y1Ed", "5"}, {"aEd", "10"}, {"V1Ed", "6.34428877"}, {"D50Ed", "0.5"}, {"CSEd", ""}}),
         {"", "Froude Number Fr: 0.5", "Correction factor for flow angle of attack K2: 1",
          "Velocity of critical flow Vc: 12.689 fps", "", "Warning: a/D50= 20.000",
          "         Johnson's method is derived from data that has ratio of pier width to D50 larger than 50",
          kw, "", "Correction factor for wide pier in shallow water Kw: 1",
          "Pier local scour depth: 14.093 ft"}},
    };
    for (const Case &c : cases) {
        const auto lines = bodiesOf(c.form);
        ASSERT_TRUE(PierRun().ResultsValid) << c.name;
        const auto section =
            between(lines, "Output Results:", "Control case is before contraction scour case");
        // The slice skips the heading and its empty line and drops the empty line before the
        // summary, leaving only the computed lines.
        ASSERT_GE(section.size(), 2u) << c.name;
        // After the heading and its empty line, up to the summary's empty line.
        EXPECT_EQ(std::vector<std::string>(section.begin() + 2, section.end() - 1), c.lines) << c.name;
    }
}

TEST(PierReportLines, PileGroupBelowADryCapWithOneWidelySpacedColumn) {
    // Flow 2 ft deep under a cap whose bottom stands 2 ft above the bed; one column of six round
    // piles skewed 10 degrees, 6 pile sizes apart along the pier.
    const auto lines = bodiesOf(withTexts(validPierForm(PierOptionPileGroup), {{"Y1Ed", "2"},
                                                                               {"ThetaEd", "10"},
                                                                               {"yfEd", "6"},
                                                                               {"NaEd", "1"},
                                                                               {"NLEd", "6"},
                                                                               {"SLEd", "6"},
                                                                               {"PaEd", "1"},
                                                                               {"PLEd", "1"},
                                                                               {"CSEd", ""}}));
    ASSERT_TRUE(PierRun().ResultsValid);
    // 1.2 times the single pile's 2.288 ft is about 2.745 ft, and it caps the 2.857 ft group
    // component, since the clear spacing of the piles exceeds five pile sizes.
    EXPECT_EQ(between(lines, "Scour component for the pier stem in the flow: ",
                      "Control case is before contraction scour case"),
              (std::vector<std::string>{
                  "Scour component for the pier stem in the flow: ",
                  "",
                  "Pier stem is not in the water, no contribution to the scour component",
                  "",
                  "Scour component for the exposed footing/pile cap: ",
                  "",
                  "Pile cap is not in the water, no contribution to the scour component",
                  "",
                  "Scour component for the exposed pile group:",
                  "",
                  "Only one pile column, the pile spacing in width direction is set to 7 times pile size",
                  "Adjusted depth of flow upstream of pier y3: 2 ft",
                  "Adjusted velocity for the flow approaching the pier v3: 5 fps",
                  "Sum of overlapping projected width of piles: 6 ft",
                  "Coefficient of pile spacing Ksp: 0.2346",
                  "Coefficient of number of aligned pile rows Km: 1",
                  "Effective width of the pile group: 1.408 ft",
                  "Height of pile group aboved lowered stream bed h3: 2 ft",
                  "Pile group height factor Kh(pg): 1",
                  "Froude Number Fr3 for pile group: 0.6231",
                  "Scour component for single column group pile before spacing limit: 2.857 ft",
                  "Scour component for single pile: 2.288 ft",
                  "Pile clear spacing exceed 5 diameter, pile group scour component limit to 1.2 time that "
                  "for single pile",
                  "Scour component for the exposed pile group: 2.745 ft",
                  "Total pier local scour depth: 2.745 ft",
                  ""}));
}

TEST(PierReportLines, ConclusionOfMultipleColumns) {
    struct Case {
        const char *name;
        const char *theta, *SL;
        std::vector<std::string> lines; // from the equivalent pier's line to the section's end
    };
    // Only close spacing adds the equivalent-width conclusion, and only skewed wide spacing adds
    // the limit of 1.2 × 3.7 ft = 4.44 ft in place of 4.948 ft; aligned wide spacing prints the
    // equivalent pier's line alone.
    const Case cases[] = {
        {"wide spacing, aligned", "0", "9", {"Pier local scour depth for equivalent pier: 4.07 ft"}},
        {"close spacing",
         "0",
         "5",
         {"Pier local scour depth for equivalent pier: 4.07 ft",
          "Base on HEC-18, with column spacing smaller than 5 column size, use the equivalent pier width",
          "Pier local scour depth is: 4.07 ft"}},
        {"wide spacing, skewed",
         "10",
         "9",
         {"Pier local scour depth for equivalent pier: 4.948 ft",
          "Base on HEC-18, with column spacing larger than 5 column size, use 1.2 time single column scour "
          "as max.",
          "This maximum limit is 4.44 ft"}},
    };
    for (const Case &c : cases) {
        const auto form =
            withTexts(validPierForm(PierOptionColumns), {{"ThetaEd", c.theta}, {"SLEd", c.SL}, {"CSEd", ""}});
        const auto lines = bodiesOf(form);
        ASSERT_TRUE(PierRun().ResultsValid) << c.name;
        // The block starts at each case's first expected line and runs to the next empty line.
        auto section = untilBlank(lines, c.lines.front());
        EXPECT_EQ(section, c.lines) << c.name;
    }
    // The skewed line of columns: its length across the flow and the pier stem's revised factor.
    const auto skewed =
        bodiesOf(withTexts(validPierForm(PierOptionColumns), {{"ThetaEd", "10"}, {"CSEd", ""}}));
    // At 10 degrees the row of columns gives a 5 ft effective width, and the revised K1 line comes
    // before the single-column depth.
    EXPECT_EQ(
        between(skewed, "Output Results:", "Pier local scour depth for equivalent pier: 4.948 ft"),
        (std::vector<std::string>{
            "Output Results:", "", "Effective pier width: 5 ft", "Froude Number Fr for the pier: 0.2786",
            "Angle of attack exceed 5 degree, the nose shape factor K1 is revised to: 1",
            "Pier local scour depth for single column: 3.7 ft"}));
}

TEST(PierReportLines, FloridaBlocksBeforeAndAfterContractionScour) {
    const PierFormTexts form = withTexts(fineSiltFloridaForm(), {{"CSEd", "2"}, {"D50Ed", "0.002"}});
    const auto lines = bodiesOf(form, true);
    ASSERT_TRUE(PierRun().ResultsValid);
    // Before contraction scour the Florida block uses depth 10 and velocity 2. After it, the 2 ft
    // of contraction scour deepen the flow to 12 ft and scale the velocity to 2 × 10 / 12 = 1.6667
    // fps.
    EXPECT_EQ(between(lines, "Output Results:", "Ku = 1.0000"),
              (std::vector<std::string>{"Output Results:", "", "** Pier Scour Before Contraction Scour **",
                                        "", "Revised flow depth: 10 ft", "Revised flow velocity: 2 fps"}));
    EXPECT_EQ(between(lines, "Pier Local Scour Depth Ys: 2.107 ft", "Ku = 1.0000"),
              (std::vector<std::string>{"Pier Local Scour Depth Ys: 2.107 ft", "",
                                        "** Pier Scour After Contraction Scour **", "",
                                        "Revised flow depth: 12 ft", "Revised flow velocity: 1.6667 fps"}));
    EXPECT_TRUE(hasPrefix(lines, "Total pier scour depth: "));
    // One section for each block, the run before and the run after contraction scour.
    EXPECT_TRUE(PierRun().Sections.size() == 2u);

    // The contraction scour edit emptied: one run, and no block, whatever the earlier reading left.
    const auto again = bodiesOf(withTexts(form, {{"CSEd", ""}}), true, false);
    // FreshData false reads the form again, with the contraction scour edit blank, over the
    // earlier run's state; no before/after heading may appear.
    EXPECT_FALSE(hasPrefix(again, "** Pier Scour"));
    EXPECT_EQ(PierRun().Sections.size(), 1u);
}

TEST(PierReportLines, ControlSoilLines) {
    // A layered pier stem without contraction scour: no section title, the control line first.
    const auto stem = bodiesOf(withTexts(layeredStemForm(), {{"CSEd", ""}}));
    ASSERT_TRUE(PierRun().ResultsValid);
    // Of the three D50 layers, layer 3 with D50 0.002 ft controls, and its line stands first in
    // the results.
    EXPECT_EQ(
        between(stem, "Output Results:", "Correction factor for flow angle of attack K2: 1"),
        (std::vector<std::string>{"Output Results:", "", "Control soil is layer no. 3 with D50=0.002 ft",
                                  "Froude Number Fr: 0.2786"}));

    // A layered footing: the control line names the grain roughness of its control layer too.
    const PierFormTexts layered =
        withTexts(validPierForm(PierOptionFooting),
                  {{"D50Ed", "3*0.002+0.004"}, {"KsEd", "3*0.01+0.02"}, {"CSEd", ""}});
    // Both properties have 3 ft upper layers, so control layer 2 names D50 0.004 ft and grain
    // roughness 0.02 ft on one line.
    const auto lines = bodiesOf(layered);
    ASSERT_TRUE(PierRun().ResultsValid);
    EXPECT_EQ(between(lines, "Output Results:", "Scour component for the pier stem in the flow: "),
              (std::vector<std::string>{
                  "Output Results:", "",
                  "Control soil is layer no. 2 with D50=0.004 ft   Grain roughness=0.02 ft", ""}));

    // A pile group after it, on a single D50 layer: the grain roughness left from the footing
    // is not the pile group's soil.
    const auto pileGroup =
        bodiesOf(withTexts(validPierForm(PierOptionPileGroup), {{"yfEd", "5"}}), false, false);
    ASSERT_TRUE(PierRun().ResultsValid);
    // FreshData false keeps the footing's Ks layers in the module state, yet a single D50 layer
    // still prints no control line.
    EXPECT_FALSE(hasPrefix(pileGroup, "Control soil"));
}

TEST(PierReportLines, CaseSummaryByTheGivenElevations) {
    struct Case {
        const char *name;
        const char *wsel, *dz;
        std::vector<std::string> lines;
    };
    // A total of 8.053 ft with degradation -1 gives 8.053 + 1 = 9.05. With water surface 100 and
    // flow depth 10 the elevation is 100 − 10 − 8.053 = 81.947, printed 81.95, and with no
    // degradation the Aggr/Degr elevation equals it.
    const Case cases[] = {
        {"aggradation only",
         "",
         "-1",
         {"Control case is after contraction scour case", "Total pier scour depth at pier: 8.053 ft",
          "Aggr/Degr + total pier scour: 9.05 ft"}},
        {"neither",
         "",
         "",
         {"Control case is after contraction scour case", "Total pier scour depth at pier: 8.053 ft"}},
        {"elevation only",
         "100",
         "",
         {"Control case is after contraction scour case", "Total pier scour depth at pier: 8.053 ft",
          "Total pier scour elevation: 81.95 ft", "Aggr/Degr + total pier scour elevation: 81.95 ft"}},
    };
    for (const Case &c : cases) {
        // Each run follows one whose degradation was -1: a blank edit counts as no change.
        bodiesOf(validPierForm(PierOptionStem));
        const auto form =
            withTexts(validPierForm(PierOptionStem), {{"WSELpEd", c.wsel}, {"pDegradeEd", c.dz}});
        const auto lines = bodiesOf(form, false, false);
        ASSERT_TRUE(PierRun().ResultsValid) << c.name;
        EXPECT_EQ(untilBlank(lines, "Control case is after contraction scour case"), c.lines) << c.name;
    }
}

TEST(PierReportLines, ComplexSummaryByControlMethod) {
    struct Case {
        const char *name;
        PierFormTexts form;
        std::vector<std::string> lines;
    };
    // Elevations take the water surface of 100 less flow depth less total: 100 − 10 − 2.109 =
    // 87.891, and a further foot of degradation gives 86.891. In the second case 0.171 + 3.587 =
    // 3.758 and 100 − 1 − 3.758 = 95.242; a contraction scour of 0.170763 makes the totals with
    // and without it equal.
    const Case cases[] = {
        {"without contraction scour",
         withTexts(complexWalkForm(), {{"CSEd", "0"}}),
         {"Control Method: Assume contraction scour does not occur",
          "Control option: Option 1 Pier foundation not exposed", "Total scour depth at pier: 2.109 ft",
          "Total pier scour elevation: 87.891 ft", "Aggr/Degr + total Pier Scour Elevation: 86.891 ft"}},
        {"equal totals",
         withTexts(complexWalkForm(),
                   {{"Y1Ed", "1"}, {"V1Ed", "3"}, {"aEd", "3"}, {"yfEd", "-20"}, {"CSEd", "0.170763"}}),
         {"Control Method: With and without contraction scour yields the same total pier scour depth",
          "Control option: Option 1 Pier foundation not exposed", "Contraction scour depth at pier: 0.171 ft",
          "Local scour depth at pier: 3.587 ft", "Total scour depth at pier: 3.758 ft",
          "Total pier scour elevation: 95.242 ft", "Aggr/Degr + total Pier Scour Elevation: 94.242 ft"}},
    };
    for (const Case &c : cases) {
        const auto lines = bodiesOf(c.form);
        ASSERT_TRUE(PierRun().ResultsValid) << c.name;
        EXPECT_EQ(untilBlank(lines, c.lines.front()), c.lines) << c.name;
    }
}

TEST(PierReportLines, FailedRunsReportWhatTheyReached) {
    // The stem scour reaches the top of a footing thinner than the 1 ft the footing step starts
    // at: the head and the stem section, no summary.
    const auto failed = bodiesOf(
        withTexts(complexWalkForm(), {{"V1Ed", "5"}, {"aEd", "3"}, {"yfEd", "-1"}, {"CapTEd", "0.5"}}));
    // The run ends without valid results, yet the report keeps what it wrote: the not-exposed
    // heading and, as its last line, the stem's total depth, with no summary.
    EXPECT_FALSE(PierRun().ResultsValid);
    ASSERT_FALSE(failed.empty());
    EXPECT_TRUE(has(failed, "*****  With Pier Footing Not Exposed Condition *****"));
    EXPECT_EQ(failed.back().rfind("Total pier scour depth with respect to initial flow depth: ", 0), 0u);
    EXPECT_FALSE(hasPrefix(failed, "Summary of results"));

    // An input error: nothing to report.
    EXPECT_TRUE(pierReportFor(withTexts(validPierForm(PierOptionStem), {{"Y1Ed", "x"}})).Lines.empty());
}

TEST(PierReportLines, FloridaWarningMarksOneRunOnly) {
    const ReportSink warned = pierReportFor(fineSiltFloridaForm(), true);
    // Fine silt outside the Florida range marks exactly one line: the warning, numbered 55,
    // followed by an empty line without a prefix that ends the report.
    ASSERT_EQ(warned.MarkedLines.size(), 1u);
    const int marked = warned.MarkedLines[0];
    EXPECT_EQ(warned.Lines.at(marked), "55:  " + std::string(FloridaRangeWarningText));
    EXPECT_EQ(warned.Lines.at(marked + 1), "");
    EXPECT_EQ(warned.lineCount(), marked + 2);

    // A D50 of 0.002 ft, inside the range, marks no line.
    const ReportSink plain = pierReportFor(withTexts(fineSiltFloridaForm(), {{"D50Ed", "0.002"}}), true);
    EXPECT_TRUE(plain.MarkedLines.empty());
    EXPECT_FALSE(hasPrefix(reportBodies(plain), "WARNING"));
    // The HEC-18 item never warns about the Florida range, nor does the Florida item on a complex
    // pier whose trial solve found the footing or pile group controlling.
    EXPECT_TRUE(pierReportFor(fineSiltFloridaForm(), false).MarkedLines.empty());
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    // The complex pier on fine silt shows FloridaNotApplicableText once through the scripted
    // dialogs and reports the HEC-18 method without a warning mark.
    const ReportSink complex =
        pierReportFor(withTexts(complexWalkForm(), {{"V1Ed", "5"}, {"aEd", "3"}, {"D50Ed", "0.0002"}}), true);
    ASSERT_TRUE(PierRun().ResultsValid);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FloridaNotApplicableText});
    // These lines still carry their number prefixes, so substr(5) strips the fifth line's number
    // before comparing.
    EXPECT_EQ(complex.Lines.at(4).substr(5), StarCenter(60, "Use HEC-18 (CSU) Pier Scour Method"));
    EXPECT_TRUE(complex.MarkedLines.empty());
    EXPECT_FALSE(hasPrefix(reportBodies(complex), "WARNING"));
}
