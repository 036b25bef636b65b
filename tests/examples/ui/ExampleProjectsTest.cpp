// The example projects shipped beside the program (examples/): each opens in its own window
// through the File menu (or, for the coarse-bed window, Retrieve Data) and runs every method it
// is meant for without an error or a warning, and its key results agree with values worked out
// independently of the program. Those values come from tests/examples/independent_results.py,
// which evaluates the published equations (HEC-18 fifth edition and the methods its help pages
// cite) directly; the comment beside each value names the quantity. The abutment and culvert
// examples also draw every plot without a message, and their results drawings label only
// elevations that the run's report gives.
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "drawing/GDrawingU.h"
#include "drawing/ui/GPanel.h"
#include "drawing/ui/ScaleFormU.h"
#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/RockScourMain.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using platform::ScriptedDialogs;

namespace {

constexpr double Ft = 0.3048; // metres per foot

std::string examplePath(const std::string &name) {
    const char *folder = std::getenv("SCOUR_EXAMPLES");
    return (folder ? std::string(folder) : std::string("examples")) + "/" + name;
}

// Every example file named in this test exists, and every file in examples/ is named here.
const std::vector<std::string> &exampleFiles() {
    static const std::vector<std::string> files = {
        "Abutment-agency-method-Cedar-Run-own-project.asc",
        "Abutment-NCHRP-24-20-Cedar-Run-own-project.asc",
        "Abutment-cohesive-soil-Cedar-Run-own-project.asc",
        "Abutment-modified-Laursen-clear-water-contraction-SI-published.asc",
        "Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf",
        "Pier-CSU-SI-published.psf",
        "Pier-CSU-skew-English-published.psf",
        "Pier-Florida-method-own-project.psf",
        "Pier-exposed-footing-own-project.psf",
        "Pier-pile-group-own-project.psf",
        "Pier-complex-pier-own-project.psf",
        "Coarse-bed-worked-example.data",
        "Rock-HEC-18-sample-7.13.2-published.rsf",
        "Rock-metric-worked-example.rsf",
    };
    return files;
}

class Examples : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        ResetScourData();
        ResetPierData();
    }
    // No message box of any kind was shown (no warning, no error box).
    void expectNoMessages() { EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front(); }

    std::string folder;
    ScriptedDialogs dialogs;
};

// True when the line holds "nan", "inf" or "infinity" as a word, in any case.
bool holdsNonFinite(const std::string &line) {
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const char ch = i < line.size() ? line[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            continue;
        }
        if (word == "nan" || word == "inf" || word == "infinity")
            return true;
        word.clear();
    }
    return false;
}

// A report holds no value that is not a number or infinite, whatever the printing made of it.
void expectFiniteReport(const std::vector<std::string> &lines) {
    ASSERT_FALSE(lines.empty());
    for (const std::string &line : lines)
        EXPECT_FALSE(holdsNonFinite(line)) << line;
    if (std::getenv("SCOUR_SHOW_EXAMPLE_REPORTS"))
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
}

// The project's name says whether it is a published problem, a worked example or our own
// project, as its file name does.
void expectSourceNamed(const std::string &file, const std::string &projectName) {
    const char *source = file.find("published") != std::string::npos        ? "published"
                         : file.find("worked-example") != std::string::npos ? "worked example"
                                                                            : "own project";
    EXPECT_NE(projectName.find(source), std::string::npos) << projectName;
}

// Saving the opened example again writes the same text: the example is in the program's own
// layout, so nothing in it is lost or reinterpreted by the reader.
void expectSavedAsShipped(const std::string &example, const std::string &saved) {
    EXPECT_EQ(testsupport::readFile(saved), testsupport::readFile(example)) << example;
}

TEST_F(Examples, TheFolderHoldsExactlyTheProjectsTestedHere) {
    std::vector<std::string> found;
    for (const auto &e : std::filesystem::directory_iterator(examplePath("")))
        found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    std::vector<std::string> named = exampleFiles();
    std::sort(named.begin(), named.end());
    EXPECT_EQ(found, named);
}

// ---- Abutment and culvert windows ------------------------------------------------------------

// A result of the last abutment or culvert run (internal feet), its part (1 left, 2 channel,
// 3 right) and its independent value.
struct Pinned {
    const char *what;
    Triple ScourResults::*result;
    int part;
    double expected;
};

struct AbutmentCase {
    const char *file;
    bool culvert;
    int method; // the Run menu item: 1 to 4 (culvert 1 and 2)
    std::vector<Pinned> pinned;
};

TEST_F(Examples, AbutmentAndCulvertProjectsRunTheirMethods) {
    using R = ScourResults;
    const AbutmentCase cases[] = {
        // Cedar Run: long setbacks on both sides, live bed everywhere (boundary shear above 4 D50),
        // the agency method with k2 from the shear ratio, Kv from q1/q2 and Kf from the Froude number.
        {"Abutment-agency-method-Cedar-Run-own-project.asc",
         false,
         1,
         {{"contraction scour", &R::ContractionScour, 1, 0.484495},
          {"contraction scour", &R::ContractionScour, 2, 0.190592},
          {"contraction scour", &R::ContractionScour, 3, 0.140164},
          {"Kv", &R::VelocityFactorKv, 1, 1.552427},
          {"Kf", &R::SpiralFlowFactor, 3, 2.010217},
          {"K1 (spill-through, X1/X2 = 0.5)", &R::ShapeFactorK1, 1, 0.60},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 1, 11.387372},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 3, 10.971527},
          {"design scour (below the 6 ft minimum)", &R::AbutmentScourDesign, 1, 4.211413},
          {"scour used", &R::AbutmentScourUsed, 1, 6.0},
          {"scour used", &R::AbutmentScourUsed, 3, 6.971527},
          {"scour elevation", &R::AbutmentScourElevation, 3, 89.028473}}},
        // The same bridge by NCHRP 24-20: k2 = 0.857, Laursen clear-water depths, alpha from the
        // live-bed curves (HEC-18 figures 8.9, 8.10) at q2/q1 = 1.28 (left) and 1.30 (right).
        {"Abutment-NCHRP-24-20-Cedar-Run-own-project.asc",
         false,
         2,
         {{"contraction scour", &R::ContractionScour, 1, 0.742412},
          {"contraction scour", &R::ContractionScour, 2, 0.436204},
          {"alpha (spill-through)", &R::AmplificationFactor, 1, 1.677},
          {"alpha (vertical wall)", &R::AmplificationFactor, 3, 1.754},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 1, 8.288425},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 3, 7.686827},
          {"design scour", &R::AbutmentScourDesign, 3, 3.686827},
          {"scour used (minimum 6 ft)", &R::AbutmentScourUsed, 3, 6.0}}},
        // Silty clay under the same bridge: HEC-18 ultimate contraction scour in cohesive soil,
        // ys = 0.94 y1 (1.83 V2 / sqrt(g y1) - 1.486 sqrt(tau_c / rho) / (g n y1^(1/3))),
        // then alpha from the clear-water curves.
        {"Abutment-cohesive-soil-Cedar-Run-own-project.asc",
         false,
         3,
         {{"critical shear", &R::CohesiveCriticalShear, 2, 0.020888},
          {"ultimate scour", &R::UltimateScour, 1, 2.456332},
          {"ultimate scour", &R::UltimateScour, 2, 7.125600},
          {"contraction scour", &R::ContractionScour, 2, 7.125600},
          {"alpha (clear water, spill-through)", &R::AmplificationFactor, 1, 2.1},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 1, 13.978298},
          {"scour used", &R::AbutmentScourUsed, 1, 9.549260},
          {"scour used", &R::AbutmentScourUsed, 3, 11.972359}}},
        // The published clear-water contraction problem (SI), modified Laursen. HEC-18 eq. 6.4 in
        // SI (Ku = 0.025) gives y2 = 1.0622 m, ys = 0.262 m; the program works in feet with
        // Ku = 0.0077, whose rounding gives y2 = 3.5003 ft = 1.0669 m, ys = 0.8755 ft = 0.267 m.
        {"Abutment-modified-Laursen-clear-water-contraction-SI-published.asc",
         false,
         4,
         {{"contraction depth", &R::ContractionDepth, 2, 1.066890 / Ft},
          {"contraction scour", &R::ContractionScour, 2, 0.266890 / Ft},
          {"contraction scour", &R::ContractionScour, 1, 0.0},
          {"alpha (clear water, q2/q1 = 1.25)", &R::AmplificationFactor, 1, 2.585},
          {"flow depth at the abutment", &R::AbutmentFlowDepth, 1, 1.257252},
          {"scour used (minimum 6 ft)", &R::AbutmentScourUsed, 1, 6.0}}},
        // Birch Creek culvert, short setbacks: one velocity under the whole culvert; Neill's
        // clear-water depth (Piedmont zone) for the 0.03 ft bed.
        {"Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf",
         true,
         1,
         {{"contraction depth", &R::ContractionDepth, 2, 9.956652},
          {"contraction scour", &R::ContractionScour, 2, 5.456652}}},
        // HEC-18 bottomless culvert corner scour with wingwalls: y = 0.84 qe^0.28 (q / D50^(1/3))^0.26
        // with qe = 27 ft x 5 cfs/ft and q = 1200 cfs / 24 ft.
        {"Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf",
         true,
         2,
         {{"corner flow depth", &R::AbutmentFlowDepth, 1, 12.875053},
          {"corner flow depth", &R::AbutmentFlowDepth, 3, 12.875053}}},
    };
    for (const AbutmentCase &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", method " + std::to_string(c.method));
        ResetScourData();
        std::unique_ptr<TScourMainForm> w(c.culvert ? new TCulvertMainForm : new TScourMainForm);
        w->init();
        dialogs.answerFile(examplePath(c.file));
        w->Open1Click();
        expectSourceNamed(c.file, w->Edit("PRNameEd")->text().toStdString());
        dialogs.answerFile(folder + "saved." + (c.culvert ? "csf" : "asc"));
        w->Saveas1Click();
        expectSavedAsShipped(examplePath(c.file), folder + "saved." + (c.culvert ? "csf" : "asc"));
        w->RunMethod(c.method);
        expectNoMessages();
        expectFiniteReport(w->Memo1->lines());
        for (const Pinned &p : c.pinned)
            EXPECT_NEAR((ScourRun().*p.result)[p.part], p.expected, 0.0005) << p.what << ", part " << p.part;
        dialogs.clear();
    }
}

// ---- Plots of the abutment and culvert examples --------------------------------------------------

// Accepts the plotting-scale dialog with the scales it suggests, once it is up.
void acceptSuggestedScales() {
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TScaleForm *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->BitBtn1->click();
    });
}

// The numbers of the words of a text that read whole as numbers.
std::vector<double> numbersIn(const std::string &text) {
    std::vector<double> out;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::size_t used = 0;
        try {
            const double v = std::stod(word, &used);
            if (used == word.size())
                out.push_back(v);
        } catch (const std::exception &) {
        }
    }
    return out;
}

// The elevations a results drawing or its DXF file labels: the numbers after "EL. ".
std::vector<double> labelledElevations(const std::vector<std::string> &texts) {
    std::vector<double> out;
    for (const std::string &t : texts)
        if (t.rfind("EL. ", 0) == 0)
            for (double v : numbersIn(t.substr(4)))
                out.push_back(v);
    return out;
}

std::vector<std::string> drawingTexts(const TDrawing &D) {
    std::vector<std::string> out;
    for (const auto &o : D.Items())
        if (auto *t = dynamic_cast<const TText *>(o.get()))
            out.push_back(t->Text);
    return out;
}

std::vector<std::string> fileLines(const std::string &path) {
    std::vector<std::string> out;
    std::istringstream in(testsupport::readFile(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The scour elevations the report gives: the values of its "scour EL." rows (contraction scour
// of the three parts and, where the method gives it, abutment scour).
std::vector<double> reportedElevations(const std::vector<std::string> &report) {
    std::vector<double> out;
    for (const std::string &line : report) {
        if (line.find(" scour EL.") == std::string::npos)
            continue;
        const auto values = line.rfind("):");
        for (double v : numbersIn(line.substr(values + 2)))
            out.push_back(v);
    }
    return out;
}

// Every labelled elevation is one of the report's (to the two decimals of the label).
void expectOnlyReportedElevations(const std::vector<double> &labels, const std::vector<double> &reported,
                                  const std::string &where) {
    for (double label : labels) {
        const bool found = std::any_of(reported.begin(), reported.end(),
                                       [label](double v) { return std::fabs(v - label) <= 0.0051; });
        EXPECT_TRUE(found) << where << ": EL. " << label << " is in no line of the report";
    }
}

TEST_F(Examples, AbutmentAndCulvertProjectsDrawEveryPlotWithoutAMessage) {
    struct PlotCase {
        const char *file;
        bool culvert;
        int methods;
    };
    const PlotCase cases[] = {
        {"Abutment-agency-method-Cedar-Run-own-project.asc", false, 4},
        {"Abutment-NCHRP-24-20-Cedar-Run-own-project.asc", false, 4},
        {"Abutment-cohesive-soil-Cedar-Run-own-project.asc", false, 4},
        {"Abutment-modified-Laursen-clear-water-contraction-SI-published.asc", false, 4},
        {"Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf", true, 2},
    };
    // Abutment scour elevations that the contraction-only methods work out along the way and
    // report nowhere (the SI problem's 6 ft minimum, the cohesive run's abutment holes).
    struct Unreported {
        const char *file;
        int method;
        std::vector<std::string> labels;
    };
    const Unreported unreported[] = {
        {"Abutment-modified-Laursen-clear-water-contraction-SI-published.asc", 4, {"EL. 27.87"}},
        {"Abutment-cohesive-soil-Cedar-Run-own-project.asc", 3, {"EL. 83.66", "EL. 85.92"}},
    };
    const std::string dxf = folder + "results.dxf";
    for (const PlotCase &c : cases) {
        SCOPED_TRACE(c.file);
        ResetScourData();
        ResetScourRun();
        std::unique_ptr<TScourMainForm> w(c.culvert ? new TCulvertMainForm : new TScourMainForm);
        w->init();
        dialogs.answerFile(examplePath(c.file));
        w->Open1Click();
        // The sections of the input, and the measured sections (none in these examples).
        for (auto plot : {&TScourMainForm::Approachsection1Click, &TScourMainForm::Bridgesection1Click}) {
            acceptSuggestedScales();
            (w.get()->*plot)();
            EXPECT_GT(w->PlotPanel->Drawing().Count(), 2);
            expectNoMessages();
        }
        w->Draw2Click();
        w->DrawSection1Click();
        expectNoMessages();

        for (int method = 1; method <= c.methods; ++method) {
            SCOPED_TRACE("method " + std::to_string(method));
            w->RunMethod(method);
            dialogs.clear(); // what the run says about the method's fit is the run's own business
            const std::vector<double> reported = reportedElevations(w->Memo1->lines());
            ASSERT_FALSE(reported.empty());

            acceptSuggestedScales();
            w->ScourResults1Click();
            expectNoMessages();
            const std::vector<std::string> texts = drawingTexts(w->PlotPanel->Drawing());
            const std::vector<double> labels = labelledElevations(texts);
            EXPECT_GE(labels.size(), 2u); // at least the two abutments (or the overbanks beside them)
            expectOnlyReportedElevations(labels, reported, "drawing");

            dialogs.answerFile(dxf);
            w->SpeedButton7Click();
            expectNoMessages();
            const std::vector<std::string> dxfLines = fileLines(dxf);
            expectOnlyReportedElevations(labelledElevations(dxfLines), reported, "DXF");

            for (const Unreported &u : unreported)
                if (u.file == std::string(c.file) && u.method == method)
                    for (const std::string &label : u.labels) {
                        EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 0) << label;
                        EXPECT_EQ(std::count(dxfLines.begin(), dxfLines.end(), label), 0) << label;
                    }
            dialogs.clear();
        }
    }
}

// ---- Pier window ------------------------------------------------------------------------------

struct PierCase {
    const char *file;
    bool florida;
    int option;
    double ys;                     // controlling total pier scour, feet
    int complexPart;               // complex pier: controlling component (option code), else 0
    double total1 = 0, total2 = 0; // complex pier: totals without and after contraction scour
};

TEST_F(Examples, PierProjectsRunTheirCases) {
    const PierCase cases[] = {
        // HEC-18 eq. 7.1, K1 = K2 = 1, K3 = 1.1: ys = 10.4837 m (Fr 0.9882 with g = 32.2 ft/s2;
        // 10.4847 m with g = 9.81), ys/a = 2.32, below the 2.4 limit.
        {"Pier-CSU-SI-published.psf", false, 1, 10.483690 / Ft, 0},
        // K2 = (cos 25 + 12 sin 25)^0.65 = 3.1970 (L/a = 15 taken as 12), Fr = 0.2492: 7.740 ft.
        {"Pier-CSU-skew-English-published.psf", false, 1, 7.739868, 0},
        // HEC-18 7.3: D50 0.762 mm, uc* 0.0657 ft/s, Vc 1.672 ft/s, V1/Vc 2.69 (eq. 7.6): 6.007 ft.
        {"Pier-Florida-method-own-project.psf", true, 1, 6.007314, 0},
        // HEC-18 7.5 footing case: Kh 0.1496, stem 1.059 ft, footing 11.363 ft.
        {"Pier-exposed-footing-own-project.psf", false, 2, 12.422466, 0},
        // Pile cap 4.978 ft (a*pc 1.879 ft), pile group 3.877 ft (a*pg 3.597 ft, Kh 0.588).
        {"Pier-pile-group-own-project.psf", false, 4, 8.854897, 0},
        // Stem scour 6.39 ft reaches the footing top, the footing scour 11.05 ft its bottom; the pile
        // group step (run 1) gives 6.878 ft at an 18 ft flow depth: 14.878 ft from the entered bed,
        // more than the 14.695 ft after the 1.5 ft contraction scour.
        {"Pier-complex-pier-own-project.psf", false, 6, 14.878339, 4, 14.878339, 14.694841},
    };
    for (const PierCase &c : cases) {
        SCOPED_TRACE(c.file);
        TPierForm form;
        dialogs.answerFile(examplePath(c.file));
        form.Open1Click();
        expectSourceNamed(c.file, form.Edit("PRNameEd")->text().toStdString());
        dialogs.answerFile(folder + "saved.psf");
        form.Saveas1Click();
        expectSavedAsShipped(examplePath(c.file), folder + "saved.psf");
        EXPECT_EQ(form.CheckedOption(), c.option);
        if (c.florida)
            form.UseFloridaMethodForPierStemScour1Click();
        else
            form.HEC18PierScour1Click();
        expectNoMessages();
        ASSERT_TRUE(PierRun().ResultsValid);
        expectFiniteReport(form.Memo1->lines());
        EXPECT_NEAR(PierRun().ys, c.ys, 0.0005);
        if (c.complexPart) {
            EXPECT_EQ(PierRun().ComplexResult, c.complexPart);
            EXPECT_EQ(PierRun().ControlCase, 1);
            EXPECT_NEAR(PierRun().total1, c.total1, 0.0005);
            EXPECT_NEAR(PierRun().total2, c.total2, 0.0005);
        }
        // The Florida example also runs by HEC-18, and the HEC-18 ones run without a problem.
        if (c.florida) {
            form.HEC18PierScour1Click();
            expectNoMessages();
            EXPECT_TRUE(PierRun().ResultsValid);
        }
        dialogs.clear();
    }
}

// ---- Coarse-bed and rock windows -----------------------------------------------------------

TEST_F(Examples, CoarseBedExampleRetrievesAndComputes) {
    // The window keeps one data file beside the program: the example is copied there.
    std::filesystem::copy_file(examplePath("Coarse-bed-worked-example.data"), folder + "Coarse.data");
    TCoarsePierForm form;
    form.Button6Click();
    std::filesystem::remove(folder + "Coarse.data");
    form.Button5Click();
    expectSavedAsShipped(examplePath("Coarse-bed-worked-example.data"), folder + "Coarse.data");
    form.Button1Click();
    expectNoMessages();
    // HEC-18 eq. 7.35: H = 6 / sqrt(1.65 x 32.2 x 0.2) = 1.8406, sigma = 2, K2 = 1:
    // ys = 1.1 x 3^0.62 x 5^0.38 x tanh(H^2 / (1.97 x 2^1.5)) = 2.175 ft (both passes, ysc = 0).
    EXPECT_EQ(form.Ys1Ed->text().toStdString(), "2.17 ft");
    EXPECT_EQ(form.Ys2Ed->text().toStdString(), "2.17 ft");
    EXPECT_EQ(form.YsELEd->text().toStdString(), "92.83 ft"); // 100 - 5 - 2.175
    EXPECT_EQ(form.AgELEd->text().toStdString(), "91.83 ft"); // with 1 ft degradation
    EXPECT_EQ(form.K2Ed->text().trimmed().toStdString(), ""); // the override box keeps what was typed
    EXPECT_EQ(form.K2ResEd->text().trimmed().toStdString(), "1.000");
    // D50 = 61 mm and D84/D50 = 2 are in the method's range; V1 = 6 ft/s is below Vc = 8 ft/s.
    EXPECT_EQ(form.WarnLab->text().toStdString(), "Grain Size O.K.");
    EXPECT_EQ(form.VcWarnLab->text().toStdString(), "Clear-water Scour O.K.");
}

TEST_F(Examples, RockExamplesOpenAndRun) {
    struct RockCase {
        const char *file;
        std::vector<std::string> results; // the report's result lines
    };
    const RockCase cases[] = {
        // Kb = 20 / 2.73, Kd = 1.5 / 10, K = 3.95 Kb Kd 0.55 = 2.387 (a pure number),
        // Pa = 62.4 x 11.5 x 0.0035 x 9 = 22.604 lb/ft/sec, Pc = K^0.75 = 1.9206 kW/m2;
        // 8.42 Pa e^(-0.712 Ys/b) = Pc at Ys/b = 0.5178.
        {"Rock-HEC-18-sample-7.13.2-published.rsf",
         {"Block size factor (Kb): 7.33", "Inter-particle bond shear stress number (Kd): 0.150",
          "Erodability Index based on rock properties(K): 2.39",
          "Stream power of the approaching flow (Pa): 22.604 (lb/ft/sec)",
          "Critical stream power required to initiate scour (Pc): 131.639 (lb/ft/sec)",
          "Estimated rock scour depth (Ys): 3.11 (ft)"}},
        // K = 0.87 x 1 x 0.0278 x 0.49 = 0.01184, Pc = 0.48 K^0.44 = 0.0682, Pa = 0.1764 kW/m2,
        // Ys/b = ln(8.42 x 0.1764 / 0.0682) / 0.712 = 4.328. K and Kd below 1 print to three
        // significant digits, so that Pc can be recomputed from the page (from K printed as "0.01"
        // it could not: 0.48 x 0.01^0.44 = 0.063).
        {"Rock-metric-worked-example.rsf",
         {"Block size factor (Kb): 1.00", "Inter-particle bond shear stress number (Kd): 0.0278",
          "Erodability Index based on rock properties(K): 0.0118",
          "Stream power of the approaching flow (Pa): 0.176 (kW/m²)",
          "Critical stream power required to initiate scour (Pc): 0.0682 (kW/m²)",
          "Estimated rock scour depth (Ys): 4.33 (m)"}},
    };
    for (const RockCase &c : cases) {
        SCOPED_TRACE(c.file);
        TRockMainForm form;
        dialogs.answerFile(examplePath(c.file));
        form.Open1Click();
        expectSourceNamed(c.file, form.ProjectEd->text().toStdString());
        dialogs.answerFile(folder + "saved.rsf");
        form.Saveas1Click();
        expectSavedAsShipped(examplePath(c.file), folder + "saved.rsf");
        form.Run1Click();
        expectNoMessages();
        const std::vector<std::string> lines = form.Memo1->lines();
        expectFiniteReport(lines);
        for (const std::string &line : c.results)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

} // namespace
