// The pier scour kernels against values worked out by hand from the formulas: the pier stem,
// the wide pier, the exposed footing, the pile cap and pile group, multiple columns and the
// Florida method, with their layer loops, their preconditions and the settling of the stem and
// column results.
#include "KernelFixture.h"

#include <cmath>

namespace {
constexpr double Tol = 1e-9;
}

// ---- Pier stem ----

TEST_F(PierKernelTest, StemScourByAngleAndOverride) {
    struct Case {
        double theta;
        int K2Flag;
        double K2Override, K2, ys;
    };
    const Case cases[] = {
        {0, 0, 0, 1.0, 6.387225821652348},
        {5, 0, 0, 1.212358925792576, 7.743610235933044},  // K1 1.1 kept at 5 degrees
        {30, 0, 0, 1.982585945342907, 11.51202194885386}, // K1 turns to 1.0
        {30, 1, 1.5, 1.5, 8.709853393162293},             // override
        {30, 1, 0.0, 0.0, 0.0},                           // an override of 0 is an override
    };
    for (const Case &c : cases) {
        Pier().theta = c.theta;
        Pier().K2Flag = c.K2Flag;
        Pier().K2 = c.K2Override;
        flowAsEntered();
        PierStemScour();
        EXPECT_NEAR(values().Fr, 0.2786391062876764, Tol);
        EXPECT_NEAR(values().K2, c.K2, Tol) << c.theta;
        EXPECT_NEAR(values().ys, c.ys, Tol) << c.theta;
        EXPECT_EQ(values().K1Rev, c.theta > 5.0001 ? 1.0 : 1.1);
    }
}

TEST_F(PierKernelTest, StemScourEndingInTheSecondLayerMakesItTheControlLayer) {
    soil("2*0.001+0.002");
    flowAsEntered();
    PierStemScour();
    EXPECT_NEAR(values().ys, 6.387225821652348, Tol); // the depth stays as computed
    EXPECT_EQ(Pier().PierControlLayer[1][PierSoilD50], 2);
    EXPECT_EQ(values().D50c, 0.002);
}

TEST_F(PierKernelTest, StemScourNeedsWaterAndWidth) {
    Pier().y1 = 0;
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { PierStemScour(); }), "Flow depth at the pier must be greater than zero");
    Pier().y1 = 10;
    Pier().a = 0;
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { PierStemScour(); }),
              "Division by zero in the attack angle factor K2 (length over width)");
}

TEST_F(PierKernelTest, StemLimitsOfARoundAlignedPier) {
    struct Case {
        double K1, theta, Fr, ys;
        int limit;
        double settled;
    };
    // a = 2 ft
    const Case cases[] = {
        {1.0, 0, 0.5, 5.2, 1, 4.8},                              // 2.6 a, Fr <= 0.8
        {1.0, 0, 0.8, 5.2, 1, 4.8},  {1.0, 0, 0.5, 4.8, 0, 4.8}, // 2.4 a exactly
        {1.0, 0, 0.9, 5.5, 2, 4.8},                              // between 2.4 a and 3 a
        {1.0, 0, 0.9, 6.0, 0, 6.0},                              // 3 a exactly: neither below nor above 3
        {1.0, 0, 0.9, 6.5, 3, 6.0},                              // above 3 a
        {1.1, 0, 0.5, 5.2, 0, 5.2},                              // square nose
        {1.0, 10, 0.5, 5.2, 0, 5.2},                             // skewed
    };
    Pier().a = 2;
    for (const Case &c : cases) {
        Pier().K1 = c.K1;
        Pier().theta = c.theta;
        PierRun().K = PierKernelValues{};
        PierRun().K.Fr = c.Fr;
        PierRun().K.ys = c.ys;
        SettleStemResult();
        EXPECT_EQ(values().StemLimit, c.limit) << c.Fr << " " << c.ys;
        EXPECT_DOUBLE_EQ(values().ys, c.settled) << c.Fr << " " << c.ys;
    }
}

// ---- Wide pier ----

TEST_F(PierKernelTest, WidePierFactor) {
    struct Case {
        double y1, V1, a, D50, Kw, ys;
    };
    const Case cases[] = {
        {6, 4, 12, 0.002, 0.9071021308296822, 12.097247489915642}, // shallow, fine bed
        {9, 4, 10, 0.002, 1.0, 12.512234886669855},                // y1/a = 0.9
        {6, 4, 12, 0.5, 1.0, 13.336147142385036},                  // a/D50 = 24
        {6, 16, 12, 0.002, 1.0, 24.20561797968527},                // Fr = 1.15
    };
    for (const Case &c : cases) {
        PierData &d = Pier();
        d.y1 = c.y1;
        d.V1 = c.V1;
        d.a = c.a;
        d.L = 40;
        soil(std::to_string(c.D50));
        flowAsEntered();
        WidePierScour();
        EXPECT_NEAR(values().Kw, c.Kw, Tol) << c.y1 << " " << c.V1 << " " << c.D50;
        EXPECT_NEAR(values().ys, c.ys, Tol) << c.y1 << " " << c.V1 << " " << c.D50;
        EXPECT_NEAR(values().Vc, std::sqrt(32.2 * c.y1), Tol);
    }
    // y1/a = 0.9: the same depth as the bare stem.
    Pier().y1 = 9;
    Pier().V1 = 4;
    Pier().a = 10;
    flowAsEntered();
    WidePierScour();
    const double wide = values().ys;
    PierStemScour();
    EXPECT_EQ(wide, values().ys);
}

TEST_F(PierKernelTest, WidePierLiftedToTheTopOfACoarserControlLayer) {
    PierData &d = Pier();
    d.y1 = 6;
    d.V1 = 4;
    d.a = 12;
    d.L = 40;
    // A coarse 12.5 ft layer (Kw = 1, 13.34 ft of scour) over a fine one (Kw = 0.907, 12.10 ft).
    soil("12.5*0.5+0.002");
    flowAsEntered();
    WidePierScour();
    EXPECT_EQ(Pier().PierControlLayer[5][PierSoilD50], 2);
    EXPECT_DOUBLE_EQ(values().ys, 12.5);
}

// ---- Exposed footing ----

TEST_F(PierKernelTest, ExposedFootingComponents) {
    Pier().Option = PierOptionFooting;
    footing(1.5, 2, 20, 30, 3);
    flowAsEntered();
    ExposedFootingScour();
    const PierKernelValues &k = values();
    EXPECT_NEAR(k.Kh_pier, 0.2057125, Tol);
    EXPECT_NEAR(k.ys_pier, 1.3139321918, 1e-9);
    EXPECT_NEAR(k.y2, 10.6569660959, 1e-9);
    EXPECT_NEAR(k.V2, 4.6917668265, 1e-9);
    EXPECT_NEAR(k.h2, 2.1569660959, 1e-9);
    EXPECT_NEAR(k.Vf, 3.8914274141, 1e-9);
    EXPECT_NEAR(k.Fr2, 0.4669381291, 1e-9);
    EXPECT_NEAR(k.Vc, 18.5244246412, 1e-9);
    EXPECT_NEAR(k.Kw, 0.853099183, 1e-9);
    EXPECT_NEAR(k.ys_f, 13.649321597, 1e-9);
    EXPECT_NEAR(k.ys, 14.9632537888, 1e-9);
    EXPECT_EQ(k.Ksc, 0.01);
}

TEST_F(PierKernelTest, ExposedFootingSkewedAndAtTheBed) {
    Pier().Option = PierOptionFooting;
    footing(1.5, 2, 20, 30, 3);
    Pier().theta = 30;
    flowAsEntered();
    ExposedFootingScour();
    EXPECT_NEAR(values().K2, 1.982585945342907, Tol);
    EXPECT_NEAR(values().K2f, 1.3661277692, 1e-9);
    EXPECT_NEAR(values().ys, 19.1145614003, 1e-9);

    // Footing top at the bed, stem at the front edge: Kh pier = 0.4075.
    Pier().theta = 0;
    footing(0, 0, 20, 30, 3);
    flowAsEntered();
    ExposedFootingScour();
    EXPECT_NEAR(values().Kh_pier, 0.4075, 1e-12);
    EXPECT_NEAR(values().ys, 14.2068007588, 1e-9);
}

TEST_F(PierKernelTest, ExposedFootingHighAboveTheBedGivesNoStemScour) {
    // yf/a = 2.25: the shielding polynomial is -0.042; the stem adds nothing rather than less.
    Pier().Option = PierOptionFooting;
    Pier().a = 2;
    footing(4.5, 0, 20, 30, 5);
    flowAsEntered();
    ExposedFootingScour();
    EXPECT_EQ(values().Kh_pier, 0.0);
    EXPECT_EQ(values().ys_pier, 0.0);
    EXPECT_NEAR(values().ys, 16.8197676752, 1e-9);
}

TEST_F(PierKernelTest, ExposedFootingPreconditions) {
    PierData &d = Pier();
    d.Option = PierOptionFooting;
    footing(-0.5, 2, 20, 30, 3);
    flowAsEntered();
    EXPECT_EQ(
        raisedMessage([] { ExposedFootingScour(); }),
        "Error! Footing/Pile cap is not exposed, use pier foundation not exposed option on the project info "
        "page");
    footing(3.5, 2, 20, 30, 3);
    flowAsEntered();
    EXPECT_EQ(
        raisedMessage([] { ExposedFootingScour(); }),
        "Error! The bottom of footing/pile cap is exposed, use pile group option on the project info page");
    EXPECT_TRUE(values().ys == 0.0) << "fails before any computation";
    footing(3, 2, 20, 30, 3); // yf = T passes
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { ExposedFootingScour(); }), "");

    // A complex pier whose footing top is 4 ft below the bed: half the stem scour stays above it.
    d.Option = PierOptionComplex;
    footing(-4, 2, 20, 30, 3);
    flowAsEntered();
    EXPECT_EQ(
        raisedMessage([] { ExposedFootingScour(); }),
        "Adjustd depth of flow upstream for half pier stem scour still above the footing, use Pier with no "
        "footing exposed to run");
}

TEST_F(PierKernelTest, ExposedFootingNeedsGrainRoughness) {
    Pier().Option = PierOptionFooting;
    footing(1.5, 2, 20, 30, 3);
    soil("0.002", "0");
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { ExposedFootingScour(); }),
              "Division by zero in the velocity below the footing top (grain roughness)");
}

// ---- Pile cap and pile group ----

class PileGroupTest : public PierKernelTest {
  protected:
    void SetUp() override {
        PierKernelTest::SetUp();
        PierData &d = Pier();
        d.Option = PierOptionPileGroup;
        d.y1 = 12;
        d.V1 = 6;
        d.K1 = 1.0;
        footing(4, 2, 10, 24, 3);
        piles(3, 4, 3, 4, 1, 1, 1.0);
    }
};

TEST_F(PileGroupTest, Components) {
    flowAsEntered();
    PileCapGroupScour();
    const PierKernelValues &k = values();
    EXPECT_NEAR(k.Fr, 0.3052338478, 1e-9);
    EXPECT_NEAR(k.Kh_pier, 0.0509740741, 1e-9);
    EXPECT_NEAR(k.ys_pier, 0.3281000795, 1e-9);
    EXPECT_NEAR(k.y2, 12.1640500397, 1e-9);
    EXPECT_NEAR(k.V2, 5.9190812077, 1e-9);
    EXPECT_NEAR(k.hb, 1.1640500397, 1e-9);
    EXPECT_NEAR(k.a_pc, 1.603863544, 1e-9);
    EXPECT_NEAR(k.Fr2, 0.2990799253, 1e-9);
    EXPECT_EQ(k.Kw, 1.0); // y2 / a*pc above 0.8
    EXPECT_NEAR(k.ys_f, 4.693967507, 1e-9);
    EXPECT_NEAR(k.a_proj, 3.0, 1e-12);
    EXPECT_NEAR(k.Ksp, 0.5709172071, 1e-9);
    EXPECT_NEAR(k.Km, 1.3, 1e-12);
    EXPECT_NEAR(k.a_pg, 2.2265771076, 1e-9);
    EXPECT_NEAR(k.y3, 14.5110337932, 1e-9);
    EXPECT_NEAR(k.V3, 4.9617415979, 1e-9);
    EXPECT_NEAR(k.Fr3, 0.2295392881, 1e-9);
    EXPECT_NEAR(k.h3, 3.5110337932, 1e-9);
    EXPECT_NEAR(k.Kh_pg, 0.6028119893, 1e-9);
    EXPECT_NEAR(k.ys_pg0, 3.0222615066, 1e-9);
    EXPECT_NEAR(k.ys_1, 2.9797897889, 1e-9);
    EXPECT_EQ(k.ys_pg, k.ys_pg0);
    EXPECT_NEAR(k.ys, 8.0443290931, 1e-9);
}

TEST_F(PileGroupTest, ProjectedWidthAndSpacingFactors) {
    struct Case {
        const char *name;
        double theta;
        int NL;
        double Sa, SL, PL, K1p, a_proj, Ksp, Km, ys;
    };
    const Case cases[] = {
        {"touching piles", 0, 4, 1, 4, 1, 1.0, 3.0, 1.0, 1.0, 7.9039598875},
        {"more than six rows", 0, 8, 3, 4, 1, 1.0, 3.0, 0.5709172071, 1.5, 7.9865390818},
        {"skewed, rows apart", 20, 4, 3, 2, 1, 1.0, 6.4202014333, 0.4566256542, 1.0, 10.0063912063},
        {"skewed, columns close", 20, 4, 1.5, 2, 1, 1.0, 5.8711987223, 0.7611112935, 1.0, 9.786739124},
        {"skewed, rows shadowed", 20, 4, 3, 4, 1, 1.0, 9.6381557247, 0.4231545811, 1.0, 9.8029855554},
        {"skewed square piles", 20, 4, 3, 4, 2, 1.1, 11.3661303521, 0.4130023114, 1.0, 9.8893232089},
    };
    for (const Case &c : cases) {
        Pier().theta = c.theta;
        piles(3, c.NL, c.Sa, c.SL, 1, c.PL, c.K1p);
        flowAsEntered();
        PileCapGroupScour();
        EXPECT_NEAR(values().a_proj, c.a_proj, 1e-9) << c.name;
        EXPECT_NEAR(values().Ksp, c.Ksp, 1e-9) << c.name;
        EXPECT_NEAR(values().Km, c.Km, 1e-9) << c.name;
        EXPECT_NEAR(values().ys, c.ys, 1e-9) << c.name;
    }
    // Touching piles in line with the flow: a*pg = Na Pa.
    Pier().theta = 0;
    piles(3, 4, 1, 4, 1, 1, 1.0);
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_DOUBLE_EQ(values().a_pg, 3.0);
}

TEST_F(PileGroupTest, PilesFarApartTakeTheFactorsOfTheWidestFittedSpacing) {
    // Sa / Pa = 100 with 1 ft piles once failed with a negative power in the group component: the
    // rows factor, a quadratic in the ratio, is -189.9 there. With the ratio taken at 7 as for Ksp:
    // Ksp = 1 - 4/3 (1 - 1/3)(1 - 7^-0.6) = 0.387671, Km = 1.3 - 0.0714 x 3 x (2.4 - 7.7 + 4.9)
    // = 1.38568, a*pg = 3 Ksp Km = 1.611562.
    piles(3, 4, 100, 4, 1, 1, 1.0);
    flowAsEntered();
    ASSERT_EQ(raisedMessage([] { PileCapGroupScour(); }), "");
    const PierKernelValues far = values();
    EXPECT_NEAR(far.Ksp, 0.3876706571, 1e-9);
    EXPECT_NEAR(far.Km, 1.38568, 1e-12);
    EXPECT_NEAR(far.a_pg, 1.6115624283, 1e-9);
    // In line with the flow the spacing enters only through the ratio: the same scour as at 7.
    piles(3, 4, 7, 4, 1, 1, 1.0);
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_DOUBLE_EQ(far.ys, values().ys);
    // More than six rows: Km = 1.5 - 0.357 x (-0.4) = 1.6428.
    piles(3, 8, 100, 4, 1, 1, 1.0);
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_NEAR(values().Km, 1.6428, 1e-12);

    // A group of any spacing runs, in line with the flow or skewed.
    for (double theta : {0.0, 20.0})
        for (int NL : {2, 6, 8})
            for (double Sa : {1.5, 6.9, 7.0, 7.5, 20.0, 60.0, 100.0, 1e4}) {
                Pier().theta = theta;
                piles(3, NL, Sa, 4, 1, 1, 1.0);
                flowAsEntered();
                EXPECT_EQ(raisedMessage([] { PileCapGroupScour(); }), "")
                    << "theta " << theta << ", " << NL << " rows, Sa " << Sa;
                EXPECT_GT(values().a_pg, 0.0) << Sa;
                EXPECT_TRUE(std::isfinite(values().ys)) << Sa;
            }
}

TEST_F(PileGroupTest, ComponentsOutOfTheWater) {
    // Stem out of the water, cap in it.
    Pier().y1 = 5;
    Pier().yf = 6;
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_EQ(values().ys_pier, 0.0);
    EXPECT_NEAR(values().ys_f, 2.5294801887, 1e-9);
    EXPECT_NEAR(values().ys, 6.1397881783, 1e-9);

    // Cap out of the water too: the group sees the flow as entered.
    Pier().y1 = 2;
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_EQ(values().ys_pier, 0.0);
    EXPECT_EQ(values().ys_f, 0.0);
    EXPECT_EQ(values().y3, 2.0);
    EXPECT_NEAR(values().ys, 4.163343903, 1e-9);
}

TEST_F(PileGroupTest, OneWidelySpacedColumnIsLimitedToSingleColumnScour) {
    Pier().y1 = 2;
    Pier().yf = 6;
    Pier().theta = 30;
    piles(1, 10, 7, 6, 1, 1, 1.0); // Sa = 7 Pa as the input sets it for one column
    flowAsEntered();
    PileCapGroupScour();
    EXPECT_TRUE(values().PileLimitApplied);
    EXPECT_NEAR(values().ys_pg0, 3.5382378807, 1e-9);
    EXPECT_NEAR(values().ys_1, 2.4744447173, 1e-9);
    EXPECT_NEAR(values().ys_pg, 1.2 * 2.4744447173, 1e-9);
}

TEST_F(PileGroupTest, Preconditions) {
    Pier().yf = -1;
    flowAsEntered();
    EXPECT_EQ(
        raisedMessage([] { PileCapGroupScour(); }),
        "Error! Footing/Pile cap is not exposed, use pier foundation not exposed option on the project info "
        "page");
    Pier().yf = 2.5;
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { PileCapGroupScour(); }),
              "Pile group is not exposed, please use pier with exposed footing to run");
    Pier().yf = 3; // yf = T passes
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { PileCapGroupScour(); }), "");
    Pier().yf = 2.5; // a complex pier is not held to the pile group's own option
    Pier().Option = PierOptionComplex;
    flowAsEntered();
    EXPECT_EQ(raisedMessage([] { PileCapGroupScour(); }), "");
}

// ---- Multiple columns ----

TEST_F(PierKernelTest, MultipleColumnsResult) {
    struct Case {
        double theta, SL, ys_eq, single;
        int choice;
        double ys;
    };
    const Case cases[] = {
        {0, 10, 4.9074168822, 4.9074168822, 3, 4.9074168822},       // aligned: equal
        {20, 10, 6.9223585524, 4.4612880747, 1, 5.353545689686401}, // wide spacing: 1.2 single
        {20, 6, 6.9223585524, 4.4612880747, 2, 6.9223585524},       // close spacing: equivalent pier
        {3, 10, 5.3912191498, 4.9074168822, 3, 5.3912191498},       // wide, within 1.2 single
    };
    for (const Case &c : cases) {
        Pier().theta = c.theta;
        Pier().Option = PierOptionColumns;
        piles(0, 3, 0, c.SL, 2, 2, 0);
        flowAsEntered();
        MultipleColumnScour();
        EXPECT_NEAR(values().ys_eq, c.ys_eq, 1e-9) << c.theta << " " << c.SL;
        EXPECT_NEAR(values().ys, c.single, 1e-9) << c.theta << " " << c.SL;
        SettleColumnsResult();
        EXPECT_EQ(values().ColumnChoice, c.choice) << c.theta << " " << c.SL;
        EXPECT_NEAR(values().ys, c.ys, 1e-9) << c.theta << " " << c.SL;
        EXPECT_NEAR(values().a_proj, c.theta < 0.0001 ? 2.0 : 6.0, 1e-12);
    }
}

// ---- Florida method ----

class FloridaTest : public PierKernelTest {
  protected:
    void SetUp() override {
        PierKernelTest::SetUp();
        PierData &d = Pier();
        d.a = 2;
        d.L = 8;
        d.K1 = 1.0;
        soil("0.001");
    }
    static constexpr double Vc = 1.23998943152964; // y1 = 10 ft, D50 = 0.3048 mm
};

TEST_F(FloridaTest, VelocityRanges) {
    struct Case {
        double ratio;
        int range;
        double f2, ys;
    };
    const Case cases[] = {
        {0.3, 0, -0.7394606162677506, 0.0},
        {0.7, 1, 0.8473395812395624, 2.213097856379155},
        {2.0, 2, 0.4234563832981584, 2.8196850696110385},
        {9.551110898615997, 3, -5.111003536148509, 4.208816396334191},
    };
    for (const Case &c : cases) {
        Pier().V1 = c.ratio * Vc;
        flowAsEntered();
        FloridaPierScour();
        const PierKernelValues &k = values();
        EXPECT_EQ(k.FloridaRange, c.range) << c.ratio;
        EXPECT_NEAR(k.ys, c.ys, 1e-9) << c.ratio;
        EXPECT_NEAR(k.f2, c.f2, 1e-9) << c.ratio;
        EXPECT_NEAR(k.ucStar, 0.04546970991314313, 1e-12);
        EXPECT_NEAR(k.FloridaVc, Vc, 1e-12);
        EXPECT_NEAR(k.V1p, 10.766615066955817, 1e-12);
        EXPECT_NEAR(k.V1pVc, 8.682828089650906, 1e-9);
        EXPECT_NEAR(k.f1, 0.9565491809850434, 1e-12);
        EXPECT_NEAR(k.f3, 0.546092001030505, 1e-12);
        EXPECT_EQ(k.Ksf, 1.0);
        EXPECT_DOUBLE_EQ(k.aStar, 2.0);
    }
}

TEST_F(FloridaTest, SquareNoseSkewedAndCoarseGrain) {
    Pier().K1 = 1.1;
    Pier().theta = 20;
    Pier().V1 = 2;
    soil("0.004"); // 1.2 mm: the coarse formula of uc*
    flowAsEntered();
    FloridaPierScour();
    const PierKernelValues &k = values();
    EXPECT_NEAR(k.ucStar, 0.09294691749379322, 1e-12);
    EXPECT_NEAR(k.FloridaVc, 2.21295685152535, 1e-12);
    EXPECT_NEAR(k.V1p, 5 * 2.21295685152535, 1e-12); // raised to 5 Vc
    EXPECT_NEAR(k.Ksf, 0.8951593825251509, 1e-12);
    EXPECT_NEAR(k.aproj, 4.615546388177167, 1e-12);
    EXPECT_NEAR(k.aStar, 4.131649654856863, 1e-12);
    EXPECT_EQ(k.FloridaRange, 1);
    EXPECT_NEAR(k.ys, 5.653392215490424, 1e-9);
    EXPECT_FALSE(PierRun().D50OutOfRange);
}

TEST_F(FloridaTest, GrainSizeOutsideTheRangeOfTheMethodIsFlagged) {
    Pier().V1 = 1;
    soil("0.0002"); // 0.061 mm
    flowAsEntered();
    FloridaPierScour();
    EXPECT_NEAR(values().D50mm, 0.06096, 1e-12);
    EXPECT_NEAR(values().ys, 1.8156098450721794, 1e-9);
    EXPECT_TRUE(PierRun().D50OutOfRange);
}

TEST_F(FloridaTest, NoFlowGivesNoScour) {
    Pier().V1 = 0;
    flowAsEntered();
    FloridaPierScour();
    EXPECT_EQ(values().FloridaRange, 0);
    EXPECT_EQ(values().ys, 0.0);
    EXPECT_EQ(values().f2, 0.0);
}

TEST_F(FloridaTest, ShallowFlowOverCoarseGrainFails) {
    // 5.53 y1 / D50 below 1: the logarithm of the critical velocity is negative.
    Pier().y1 = 0.1;
    soil("0.6");
    flowAsEntered();
    EXPECT_EQ(
        raisedMessage([] { FloridaPierScour(); }),
        "Critical velocity of the Florida pier scour method is not above zero: the flow depth is too small "
        "for the D50");
}
