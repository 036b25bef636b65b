// The run drivers, the complex pier and the Run menu's computation: one run for the flow as
// entered and one after contraction scour with the larger total controlling, the walk of the
// complex pier from the stem down to the footing and the pile group, the Florida choice with its
// warnings, and what a failed run leaves. Expected totals were worked out by hand.
#include "KernelFixture.h"

#include "engineering/StringU.h"
#include "pier/PierInput.h"
#include "platform/Exception.h"
#include "platform/ScriptedDialogs.h"
#include "tests/pier/PierFormFixture.h"

#include <cmath>

namespace {

std::vector<PierSectionKind> kinds() {
    std::vector<PierSectionKind> out;
    for (const PierSection &s : PierRun().Sections)
        out.push_back(s.Kind);
    return out;
}

using K = PierSectionKind;

} // namespace

// ---- Options 1 to 5 ----

TEST_F(PierKernelTest, OneRunWithoutAGivenContractionDepth) {
    Pier().Option = PierOptionStem;
    Pier().ysc = 5; // a value left from an earlier reading of a now blank edit
    Pier().OptionalGiven[1] = false;
    RunStemCase();
    EXPECT_EQ(kinds(), std::vector<K>{K::Stem});
    EXPECT_EQ(PierRun().ControlCase, 1);
    EXPECT_NEAR(PierRun().ys, 6.387225821652348, 1e-9);

    ResetPierRun();
    Pier().ysc = 0.00005; // below the threshold
    Pier().OptionalGiven[1] = true;
    RunStemCase();
    EXPECT_EQ(PierRun().Sections.size(), 1u);
}

TEST_F(PierKernelTest, SecondRunForTheFlowDeepenedByContractionScour) {
    PierData &d = Pier();
    d.Option = PierOptionFooting;
    footing(1.5, 2, 20, 30, 3);
    d.ysc = 2;
    d.OptionalGiven[1] = true;
    RunFootingCase();
    const PierResults &r = PierRun();
    ASSERT_EQ(kinds(), (std::vector<K>{K::Footing, K::Footing}));
    const PierSection &second = r.Sections[1];
    EXPECT_EQ(second.RunNumber, 2);
    EXPECT_DOUBLE_EQ(second.y1, 12.0);
    EXPECT_DOUBLE_EQ(second.V1, 50.0 / 12.0);
    EXPECT_DOUBLE_EQ(second.yf, 1.5); // the footing height stays as entered
    EXPECT_NEAR(r.Sections[0].runTotal(), 14.9632537888, 1e-9);
    EXPECT_NEAR(second.runTotal(), 14.52082653351649, 1e-9); // includes the 2 ft
    EXPECT_EQ(r.ControlCase, 1);
    EXPECT_NEAR(r.ys, 14.9632537888, 1e-9);

    // The stem of the same pier scours more after contraction scour.
    ResetPierRun();
    d.Option = PierOptionStem;
    RunStemCase();
    EXPECT_EQ(PierRun().ControlCase, 2);
    EXPECT_NEAR(PierRun().ys, 8.0527648711915, 1e-9);
    EXPECT_DOUBLE_EQ(Pier().y1, 10.0) << "the input stays as read";
}

TEST_F(PierKernelTest, SecondRunThinsTheLayersAndTheFirstRestoresThem) {
    Pier().Option = PierOptionStem;
    soil("2*0.001+3*0.0015+0.002");
    Pier().ysc = 4;
    Pier().OptionalGiven[1] = true;
    RunStemCase();
    const auto &s = PierRun().Sections;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].PierLayerThickness[1][PierSoilD50], 2.0);
    EXPECT_EQ(s[0].PierLayerThickness[2][PierSoilD50], 3.0);
    EXPECT_EQ(s[1].PierLayerThickness[1][PierSoilD50], 0.0);
    EXPECT_EQ(s[1].PierLayerThickness[2][PierSoilD50], 1.0);
    EXPECT_EQ(s[1].PierLayerThickness[3][PierSoilD50], 1e10);
    EXPECT_EQ(s[0].ControlLayer[PierSoilD50], 3); // 6.39 ft reaches the third layer
    EXPECT_EQ(s[0].ControlValue[PierSoilD50], 0.002);
}

TEST_F(PierKernelTest, StemLimitSettlesTheDriverResult) {
    PierData &d = Pier();
    d.Option = PierOptionStem;
    d.K1 = 1.0;
    d.a = 2;
    d.L = 8;
    d.y1 = 20;
    d.V1 = 0.7 * std::sqrt(32.2 * 20);
    RunStemCase();
    const PierSection &s = PierRun().Sections.at(0);
    EXPECT_EQ(s.Values.StemLimit, 1);
    EXPECT_NEAR(s.Values.ysKernel, 8.44976894812831, 1e-9);
    EXPECT_DOUBLE_EQ(PierRun().ys, 4.8);
}

// ---- Complex pier ----

class ComplexPierTest : public PierKernelTest {
  protected:
    void SetUp() override {
        PierKernelTest::SetUp();
        Pier().Option = PierOptionComplex;
        footing(-3, 2, 10, 24, 3);
        piles(3, 4, 3, 4, 1, 1, 1.0);
    }
    static void section(size_t i, K kind, double y1, double V1, double yf) {
        const PierSection &s = PierRun().Sections.at(i);
        EXPECT_EQ(s.Kind, kind) << i;
        EXPECT_NEAR(s.y1, y1, 1e-12) << i;
        EXPECT_NEAR(s.V1, V1, 1e-12) << i;
        EXPECT_NEAR(s.yf, yf, 1e-12) << i;
    }
};

TEST_F(ComplexPierTest, SmallStemScourControls) {
    Pier().V1 = 2;
    Pier().a = 1;
    SolveComplexPier();
    EXPECT_EQ(kinds(), std::vector<K>{K::Stem});
    EXPECT_EQ(PierRun().ComplexResult, 1);
    EXPECT_EQ(PierRun().ControlCase, 1);
    EXPECT_NEAR(PierRun().ys, 2.1089644142334105, 1e-9);
}

TEST_F(ComplexPierTest, StemScourReachingTheFootingWalksDownToThePileGroup) {
    SolveComplexPier();
    ASSERT_EQ(PierRun().Sections.size(), 3u);
    section(0, K::Stem, 10, 5, -3);
    section(1, K::Footing, 14, 50.0 / 12.0, 1.0);    // dTop + 1, half the scour deepening the flow
    section(2, K::PileGroup, 17, 100.0 / 27.0, 4.0); // dBot + 1, yf = 1 + T
    EXPECT_EQ(PierRun().ComplexResult, 4);
    EXPECT_NEAR(PierRun().ys, 13.317559876147385, 1e-9);
}

TEST_F(ComplexPierTest, ContractionScourRunControls) {
    Pier().V1 = 2;
    Pier().a = 1;
    Pier().ysc = 1.5;
    SolveComplexPier();
    ASSERT_EQ(PierRun().Sections.size(), 4u);
    section(1, K::Stem, 11.5, 20.0 / 11.5, -1.5); // the footing top 1.5 ft nearer the lowered bed
    section(2, K::Footing, 14, 11.5 * (20.0 / 11.5) / (11.5 + 2.5 / 2), 1.0);
    section(3, K::PileGroup, 17, 20.0 / (11.5 + 5.5 / 2), 4.0);
    EXPECT_EQ(PierRun().ControlCase, 2);
    EXPECT_EQ(PierRun().ComplexResult, 4);
    EXPECT_NEAR(PierRun().total1, 2.1089644142334105, 1e-9);
    EXPECT_NEAR(PierRun().ys, 10.94180617325258, 1e-9);
}

TEST_F(ComplexPierTest, SecondRunStartingAtTheFootingOrThePileGroup) {
    // Footing top 1 ft below the bed, 2 ft of contraction scour: the second run starts at the
    // footing, whose top now stands 1 ft above the lowered bed; the first run still controls.
    Pier().yf = -1;
    Pier().ysc = 2;
    SolveComplexPier();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Stem, K::Footing, K::PileGroup, K::Footing, K::PileGroup}));
    section(3, K::Footing, 12, 50.0 / 12.0, 1);
    EXPECT_NEAR(PierRun().Sections[3].Values.ys, 10.527269311112944, 1e-9);
    EXPECT_EQ(PierRun().ControlCase, 1);
    EXPECT_NEAR(PierRun().total2, 11.331741111586538, 1e-9);
    EXPECT_NEAR(PierRun().ys, 11.582000569893026, 1e-9);

    // A small stem scour: measured from the entered bed the footing top would still be buried
    // and the footing step would fail; from the lowered bed it is exposed.
    ResetPierRun();
    Pier().V1 = 2;
    Pier().a = 1;
    SolveComplexPier();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Stem, K::Footing, K::PileGroup, K::Footing, K::PileGroup}));
    section(3, K::Footing, 12, 20.0 / 12.0, 1);
    EXPECT_NEAR(PierRun().total1, 9.220268260856113, 1e-9);
    EXPECT_NEAR(PierRun().total2, 9.063102256273325, 1e-9);
    EXPECT_EQ(PierRun().ControlCase, 1);

    // A pile group exposed from the start: 2 ft higher above the lowered bed in the second run.
    ResetPierRun();
    Pier().V1 = 5;
    Pier().a = 3;
    Pier().yf = 4;
    SolveComplexPier();
    EXPECT_EQ(kinds(), (std::vector<K>{K::PileGroup, K::PileGroup}));
    section(1, K::PileGroup, 12, 50.0 / 12.0, 6);
    EXPECT_EQ(PierRun().ControlCase, 2);
    EXPECT_NEAR(PierRun().total1, 7.34663425983252, 1e-9);
    EXPECT_NEAR(PierRun().ys, 8.665824273247988, 1e-9);
}

TEST_F(ComplexPierTest, EqualTotalsWithAndWithoutContractionScour) {
    // A deep footing and a shallow fast flow: the stem scour falls as the flow deepens, so one
    // contraction depth gives the same total (3.75766 ft) either way.
    PierData &d = Pier();
    d.y1 = 1;
    d.V1 = 3;
    d.yf = -20;
    d.ysc = 0.170763; // total2 is 1.9e-6 ft above total1
    SolveComplexPier();
    EXPECT_EQ(PierRun().ControlCase, 3);
    EXPECT_NEAR(PierRun().ys, 3.7576604223878896, 1e-9);

    ResetPierRun();
    d.ysc = 0.170743; // total2 is 3.6e-9 ft below total1
    SolveComplexPier();
    EXPECT_EQ(PierRun().ControlCase, 1);
    EXPECT_NEAR(PierRun().ys, 3.7576585021584705, 1e-9);
}

TEST_F(ComplexPierTest, ThinFootingReachedByTheStemScourFails) {
    Pier().T = 0.5;
    EXPECT_EQ(
        raisedMessage([] { SolveComplexPier(); }),
        "Error! The bottom of footing/pile cap is exposed, use pile group option on the project info page");
    EXPECT_EQ(kinds(), std::vector<K>{K::Stem});
}

// ---- The Run menu ----

class PierRunTest : public ComplexPierTest {
  protected:
    void SetUp() override {
        ComplexPierTest::SetUp();
        entered = Pier();
    }
    // Reads "the window's input" back into the module data, as each reading of a run does.
    std::function<void()> readInput() {
        return [this] {
            ++reads;
            Pier() = entered;
        };
    }
    PierData entered;
    int reads = 0;
    platform::ScriptedDialogs dialogs;
};

TEST_F(PierRunTest, FloridaMethodForAStemControlledComplexPier) {
    entered.V1 = 2;
    entered.a = 1;
    entered.K1 = 1.1;
    RunPier(true, readInput());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(PierUsesFlorida());
    EXPECT_EQ(kinds(), std::vector<K>{K::Florida});
    EXPECT_EQ(reads, 2); // once more after the trial solve
    EXPECT_NEAR(PierRun().ys, 2.1068197696732205, 1e-9);
    EXPECT_TRUE(PierRun().ResultsValid);
}

TEST_F(PierRunTest, FloridaMethodWhereTheFootingControlsFallsBackToHec18) {
    RunPier(true, readInput());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FloridaNotApplicableText});
    EXPECT_EQ(dialogs.prompts().at(0).caption, "Warning");
    EXPECT_FALSE(PierRun().UseFlorida);
    EXPECT_EQ(kinds(), (std::vector<K>{K::Stem, K::Footing, K::PileGroup}));
    EXPECT_NEAR(PierRun().ys, 13.317559876147385, 1e-9);
    EXPECT_EQ(reads, 2);
}

TEST_F(PierRunTest, FloridaMethodAppliesToPierStemsOnly) {
    entered.Option = PierOptionColumns;
    entered.NL = 3;
    entered.SL = 10;
    entered.Pa = 2;
    entered.PL = 2;
    RunPier(true, readInput());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FloridaNotApplicableText});
    EXPECT_FALSE(PierUsesFlorida());
    EXPECT_EQ(kinds(), std::vector<K>{K::Columns});
    EXPECT_NEAR(PierRun().ys, 4.9074168822, 1e-9);
    EXPECT_EQ(reads, 1);
}

TEST_F(PierRunTest, GrainSizeWarningLastsOneRun) {
    entered.Option = PierOptionStem;
    entered.a = 1;
    entered.V1 = 2;
    entered.K1 = 1.1;
    ParsePierSoilLayers("0.0002", PierSoilD50);
    entered.PierLayerValue = Pier().PierLayerValue;
    RunPier(true, readInput());
    EXPECT_TRUE(PierRun().D50OutOfRange);
    EXPECT_NEAR(PierRun().ys, 1.4266990643840085, 1e-9);

    entered.PierLayerValue[1][PierSoilD50] = 0.002;
    RunPier(true, readInput());
    EXPECT_FALSE(PierRun().D50OutOfRange);
    RunPier(false, readInput());
    EXPECT_EQ(kinds(), std::vector<K>{K::Stem});
}

TEST_F(PierRunTest, FailedRunsKeepWhatTheyReached) {
    // An input error: the report is never started.
    EXPECT_EQ(raisedMessage([] { RunPier(false, [] { RaiseError("Input data error: Pier width"); }); }),
              "Input data error: Pier width");
    EXPECT_FALSE(PierRun().ReportStarted);
    EXPECT_FALSE(PierRun().ResultsValid);

    // A kernel error: the sections written before it stay.
    entered.T = 0.5;
    EXPECT_NE(raisedMessage([this] { RunPier(false, readInput()); }), "");
    EXPECT_TRUE(PierRun().ReportStarted);
    EXPECT_FALSE(PierRun().ResultsValid);
    EXPECT_EQ(kinds(), std::vector<K>{K::Stem});
}

TEST(PierRunFromTexts, MetricComplexPier) {
    ResetPierData();
    ResetPierRun();
    PierFormTexts form;
    form.Option = PierOptionComplex;
    form.Units = 2;
    const std::pair<const char *, const char *> texts[] = {
        {"Y1Ed", "3.048"},    {"V1Ed", "1.524"},   {"aEd", "0.9144"},    {"LEd", "3.6576"},
        {"ThetaEd", "0"},     {"K1Ed", "1.1"},     {"K3Ed", "1.1"},      {"D50Ed", "0.0006096"},
        {"KsEd", "0.003048"}, {"yfEd", "-0.9144"}, {"CSEd", "0"},        {"WSELpEd", "30"},
        {"pDegradeEd", "0"},  {"CapWEd", "3.048"}, {"CapLEd", "7.3152"}, {"CapTEd", "0.9144"},
        {"FEd", "0.6096"},    {"K1fEd", "1.1"},    {"NaEd", "3"},        {"NLEd", "4"},
        {"SaEd", "0.9144"},   {"SLEd", "1.2192"},  {"PaEd", "0.3048"},   {"PLEd", "0.3048"},
        {"KaEd", "1"}};
    for (const auto &[name, text] : texts)
        form.setText(name, text);
    RunPier(false, [&] { ReadPierInput(form); });
    EXPECT_TRUE(PierRun().ResultsValid);
    EXPECT_EQ(PierRun().ComplexResult, 4);
    EXPECT_EQ(PierRun().ControlCase, 1);
    EXPECT_NEAR(PierRun().ys, 13.317559876147385, 1e-9); // internal feet
}

TEST_F(PierRunTest, ExtremeInputsFailWithAMessageOrGiveFiniteResults) {
    // Each field of a complex pier with piles, in turn zero, negative, tiny, huge or beyond any
    // river, for every option and both methods: a run either raises its message or every value
    // it recorded is finite.
    using Field = double PierData::*;
    const Field fields[] = {&PierData::y1, &PierData::V1, &PierData::a,   &PierData::L,  &PierData::theta,
                            &PierData::K1, &PierData::K3, &PierData::yf,  &PierData::f,  &PierData::bf,
                            &PierData::Lf, &PierData::T,  &PierData::K1f, &PierData::Sa, &PierData::SL,
                            &PierData::Pa, &PierData::PL, &PierData::K1p, &PierData::ysc};
    const double extremes[] = {0.0, -1.0, 1e-9, 1e6, 1e300, 120.0};
    const PierData base = entered;
    auto finite = [](const PierKernelValues &v) {
        for (double x :
             {v.ys,        v.ysKernel, v.Fr,    v.K2,   v.Kw,    v.Vc,     v.ys_pier, v.y2,    v.V2,
              v.h2,        v.Vf,       v.Fr2,   v.a_pc, v.ys_f,  v.a_proj, v.Ksp,     v.Km,    v.a_pg,
              v.y3,        v.V3,       v.Fr3,   v.h3,   v.Kh_pg, v.ys_pg,  v.ys_1,    v.ys_eq, v.ucStar,
              v.FloridaVc, v.V1p,      v.aStar, v.f1,   v.f2,    v.f3,     v.V1Vc,    v.V1pVc})
            if (!std::isfinite(x))
                return false;
        return true;
    };
    dialogs.autoOk = true;
    int completed = 0;
    for (int option = 1; option <= 6; ++option)
        for (const Field field : fields)
            for (const double x : extremes)
                for (const bool florida : {false, true}) {
                    entered = base;
                    entered.Option = option;
                    entered.OptionalGiven[1] = true;
                    entered.ysc = 1.0;
                    entered.*field = x;
                    try {
                        RunPier(florida, readInput());
                    } catch (const platform::Exception &) {
                        continue;
                    }
                    ++completed;
                    EXPECT_TRUE(std::isfinite(PierRun().ys)) << option << " " << x;
                    for (const PierSection &s : PierRun().Sections)
                        EXPECT_TRUE(finite(s.Values)) << "option " << option << " value " << x;
                }
    EXPECT_GT(completed, 0);
}

TEST(PierRunFromTexts, EveryPierCase) {
    // The sound project of each case with 2 ft of contraction scour (the pile group's footing
    // raised above its thickness); totals worked out by hand for both runs.
    struct Case {
        int option;
        std::vector<K> sections;
        double total1, total2;
        int controlCase;
    };
    const Case cases[] = {
        {1, {K::Stem, K::Stem}, 6.387225821652348, 8.0527648711915, 2},
        {2, {K::Footing, K::Footing}, 11.682182605928752, 12.77898217220111, 2},
        {3, {K::Columns, K::Columns}, 4.0704532750375035, 5.857307895620915, 2},
        {4, {K::PileGroup, K::PileGroup}, 7.494714827992907, 8.80568843351199, 2},
        {5, {K::WidePier, K::WidePier}, 6.387225821652348, 8.0527648711915, 2},
        {6, {K::Footing, K::PileGroup, K::PileGroup}, 9.941370383454604, 8.881478127256255, 1},
    };
    for (const Case &c : cases) {
        ResetPierData();
        PierFormTexts form = validPierForm(c.option);
        if (c.option == PierOptionPileGroup)
            form.setText("yfEd", "5");
        RunPier(false, [&] { ReadPierInput(form); });
        const PierResults &r = PierRun();
        EXPECT_TRUE(r.ResultsValid) << c.option;
        EXPECT_EQ(kinds(), c.sections) << c.option;
        // The complex pier's first run ends in its second section.
        const double total1 = c.option == PierOptionComplex ? r.total1 : r.Sections.front().runTotal();
        EXPECT_NEAR(total1, c.total1, 1e-9) << c.option;
        EXPECT_NEAR(r.Sections.back().runTotal(), c.total2, 1e-9) << c.option;
        EXPECT_EQ(r.ControlCase, c.controlCase) << c.option;
        EXPECT_NEAR(r.ys, std::max(c.total1, c.total2), 1e-9) << c.option;
    }
    EXPECT_EQ(PierRun().ComplexResult, 4);
}
