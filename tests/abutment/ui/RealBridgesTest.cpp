// Every bridge of the shared real HEC-RAS models, as the engineer takes it into a project: the
// bridge and the section upstream of it imported, "Use as Input" in the flow-geometry dialog of the
// approach, the discharge dialog and the waterway dialog of the bridge, at two water levels, and
// every method of the abutment and of the culvert window run, in English and metric projects. Each
// run either completes or stops with a message about the bridge or its input, never about the
// arithmetic; the counts and every message are printed. The metric project gives the English
// project's results.
#include "../CulvertFormFixture.h"
#include "../MetricFormFixture.h"
#include "../ReportFixture.h"
#include "../ScourFormFixture.h"
#include "SectionImportFixture.h"

#include "abutment/ScourEngine.h"
#include "abutment/ui/FlowDepthFormU.h"
#include "engineering/StringU.h"
#include "hydraulics/HecRasU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"

#include <QAction>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

using testsupport::sharedData;

namespace {

struct Tally {
    int cases = 0; // bridge, level and window with water in the channel
    int ran = 0;   // of them, every method ran
    std::map<std::string, std::vector<std::string>> refusals; // message: the cases it stopped
    // Faults of runs that completed or were refused: a depth row below 0, a method refused over
    // the amplification factor that its results do not take.
    std::vector<std::string> faults;
    // The results of every run that completed, by case and method (project, bridge, window, level
    // and method): the contraction scour of each part, and the abutment scour of each side where
    // the method reports it, in feet.
    std::map<std::string, std::vector<double>> results;
};

// What a completed run gives the engineer, in feet.
std::vector<double> runResults(int mode, bool culvert) {
    const ScourResults &r = ScourRun();
    std::vector<double> v = {r.ContractionScour[1], r.ContractionScour[2], r.ContractionScour[3]};
    if (!culvert && ReportsAbutmentScour(mode))
        v.insert(v.end(), {r.AbutmentScourUsed[1], r.AbutmentScourUsed[3]});
    return v;
}

double number(const Window &w, const char *edit) {
    const std::string text = w.edit(edit);
    return text.empty() ? 0.0 : std::stod(text);
}

std::string text(double value) {
    return FloatToTextTrim(12, 3, value);
}

// The approach at Level + half a foot (from the approach section in the grid), its discharge of
// 3 ft/s (0.9 m/s) over its area split by the discharge dialog, the bridge's waterway at Level
// with that discharge shared by the parts' areas, the upstream chords those of the downstream
// side, high chords the deck's highest, upstream beds the mean bed under each part's water at the
// bridge (the lowest ground of a part with none) and the abutments at the water's edge. Returns false when
// the channel holds no water at the bridge or the approach (nothing to run); then Methods are run and their
// first refusal is Refusal; every method runs, and Faults gains what no run may show.
bool runAtLevel(Window &w, double level, bool metric, int methods, std::string &refusal,
                std::vector<std::string> &faults, std::map<std::string, std::vector<double>> &results,
                const std::string &key) {
    const double foot = metric ? 0.3048 : 1.0;
    const std::string upstream = text(level + 0.5 * foot);
    w.form->FlowGeometry1->trigger();
    FlowDepthForm->WSEd->setText(QString::fromStdString(upstream));
    FlowDepthForm->Button1Click();
    FlowDepthForm->Button3Click();
    FlowDepthForm->hide();
    double area = 0;
    for (const char *part : {"L", "C", "R"})
        area += number(w, (std::string("W") + part + "Ed").c_str()) *
                number(w, (std::string("d1") + part + "Ed").c_str());
    if (number(w, "WCEd") <= 0.0001 || area <= 0)
        return false;
    const double q = 3 * foot * area;
    w.form->DischargeDistribution1->trigger();
    DischargeForm->WSEd->setText(QString::fromStdString(upstream));
    DischargeForm->QEd->setText(QString::fromStdString(text(q)));
    DischargeForm->Button1Click();
    DischargeForm->Button3Click();
    DischargeForm->hide();

    w.form->Flow1->trigger();
    FlowDepthForm->WSEd->setText(QString::fromStdString(text(level)));
    FlowDepthForm->Button1Click();
    FlowDepthForm->Button3Click();
    FlowDepthForm->hide();
    if (number(w, "WBCEd") <= 0.0001)
        return false;
    double high = -1e20;
    for (const std::vector<std::string> &p : gridRows(w.form->StringGrid4))
        high = std::max(high, std::stod(p[1]));
    const double waterway = number(w, "ALEd") + number(w, "AcEd") + number(w, "ArEd");
    const std::array<double, 4> lowest = lowestBridgeGround(w);
    const char *parts[4] = {nullptr, "L", "C", "R"};
    const char *areas[4] = {nullptr, "ALEd", "AcEd", "ArEd"};
    for (size_t i = 1; i <= 3; ++i) {
        auto name = [&](const char *prefix) { return std::string(prefix) + parts[i] + "Ed"; };
        w.setEdit(name("Q2h").c_str(), text(waterway > 0 ? q * number(w, areas[i]) / waterway : 0).c_str());
        const std::string chord = w.edit(name("Hd").c_str());
        w.setEdit(name("Hc").c_str(), chord.c_str());
        w.setEdit(name("Hh").c_str(), chord.empty() ? "" : text(std::max(high, std::stod(chord))).c_str());
        const double width = number(w, (std::string("WB") + parts[i] + "Ed").c_str());
        const double top = chord.empty() ? level : std::min(level, std::stod(chord));
        const double bed =
            width > 0.0001 ? top - number(w, areas[i]) / width : (lowest[i] < 1e19 ? lowest[i] : lowest[2]);
        w.setEdit(name("Ub").c_str(), text(bed).c_str());
    }
    w.setEdit("WSELUEd", upstream.c_str());
    w.setEdit("SetbackLEd", w.edit("WBLEd").c_str());
    w.setEdit("SetbackREd", w.edit("WBREd").c_str());
    refusal.clear();
    const bool culvert = methods == 2;
    for (int mode = 1; mode <= methods; ++mode) {
        const std::string error = errorOf([&] { w.form->RunMethod(mode); });
        const std::string method = "method " + std::to_string(mode) + ": ";
        if (error.empty()) {
            results[key + " method " + std::to_string(mode)] = runResults(mode, culvert);
            for (const std::string &row : negativeDepthRows(w.form->Memo1->lines()))
                faults.push_back(method + row);
            // The chords handed over are the grids': a partly covered part keeps its weight.
            for (int i = 1; i <= 3; ++i)
                if (ScourRun().TypedChordDiffersDown[i] || ScourRun().TypedChordDiffersUp[i])
                    faults.push_back(method + "the handed-over low chord of the " + PartName(i) +
                                     " is not the grids'");
        } else if (error.find("amplification factor") != std::string::npos &&
                   !AmplificationFactorUsed(mode, !culvert)) {
            faults.push_back(method + error);
        }
        if (refusal.empty() && !error.empty())
            refusal = method + error;
    }
    return true;
}

// Every bridge of Project into the abutment or culvert window of a project in English or metric
// units, each at a level 5 ft over the bridge section's lowest ground and at one 1 ft over the
// deck's highest point.
void sweep(const std::string &project, bool culvert, bool metric, Tally &tally) {
    platform::ScriptedDialogs dialogs;
    THECRasGeometry model(project);
    Window w(culvert);
    // A metric project holds the same soil, velocities and degradation as the English one.
    const ScourFormTexts form = culvert ? validCulvertForm() : validScourForm();
    w.form->SetFormTexts(metric ? inMetricUnits(form) : form);
    const double foot = metric ? 0.3048 : 1.0;
    const int bridges = model.BridgeStations.Count();
    for (int b = 0; b < bridges; ++b) {
        // The approach: the section just upstream of the bridge (river stations fall downstream).
        int approach = -1;
        for (int i = 0; i < model.RiverStations.Count(); ++i)
            if (model.RiverStations.Get(i) > model.BridgeStations.Get(b))
                approach = i;
        if (approach < 0)
            continue;
        dialogs.answerFile(project);
        {
            PickerAnswer picker(b);
            w.form->Button4Click();
        }
        dialogs.answerFile(project);
        {
            PickerAnswer picker(approach);
            w.form->Button3Click();
        }
        const std::array<double, 2> levels = bridgeLevels(w, foot);
        for (size_t k = 0; k < levels.size(); ++k) {
            const double level = levels[k];
            std::string refusal;
            const std::string key = project.substr(project.find_last_of('/') + 1) + " " +
                                    model.BridgeLabels()[static_cast<size_t>(b)] +
                                    (culvert ? " culvert window" : " abutment window") + " level " +
                                    std::to_string(k);
            if (!runAtLevel(w, level, metric, culvert ? 2 : 4, refusal, tally.faults, tally.results, key))
                continue;
            ++tally.cases;
            if (refusal.empty())
                ++tally.ran;
            else
                tally.refusals[refusal].push_back(project.substr(project.find_last_of('/') + 1) + " " +
                                                  model.BridgeLabels()[static_cast<size_t>(b)] +
                                                  (culvert ? " culvert window" : " abutment window") +
                                                  " at " + text(level));
        }
    }
}

} // namespace

TEST(RealBridges, EveryRunCompletesOrNamesTheBridgesCondition) {
    SKIP_WITHOUT_SHARED_DATA();
    const std::string projects[] = {sharedData("hecras/patuxent-river/PatuxentRiver.prj"),
                                    sharedData("hecras/bridge-scour-example/SCOUR.PRJ")};
    std::map<std::string, std::vector<double>> english;
    for (bool metric : {false, true}) {
        Tally tally;
        for (const std::string &project : projects)
            for (bool culvert : {false, true})
                sweep(project, culvert, metric, tally);
        std::cout << (metric ? "Metric" : "English") << ": every method ran in " << tally.ran << " of "
                  << tally.cases << " cases\n";
        size_t arithmetic = 0;
        for (const auto &[message, cases] : tally.refusals) {
            std::cout << "  " << cases.size() << " x " << message << "\n    first: " << cases.front() << "\n";
            // The words of the arithmetic routines, never of a bridge.
            for (const char *word : {"Division by zero", "x^y", "out of range in", "Error in sqrt",
                                     "Error in log", "Square root of a negative", "is not a number"})
                if (message.find(word) != std::string::npos) {
                    arithmetic += cases.size();
                    break;
                }
        }
        EXPECT_EQ(arithmetic, 0u);
        EXPECT_EQ(tally.faults, std::vector<std::string>{});
        EXPECT_GE(100 * tally.ran, 96 * tally.cases);
        EXPECT_GT(tally.cases, 60);
        if (!metric) {
            english = tally.results;
            continue;
        }
        // The same bridges in a metric project give the same results within 1 %, and the same
        // runs complete. The imported grids hold the ground to 0.01 ft and to 1 mm: where a part
        // holds a sliver of water a few hundredths of a foot deep, that rounding of its ground
        // moves its width by some per cent, and its scour by up to 0.02 ft.
        EXPECT_EQ(tally.results.size(), english.size());
        for (const auto &[key, values] : tally.results) {
            const auto found = english.find(key);
            if (found == english.end()) {
                ADD_FAILURE() << key << " ran in metric alone";
                continue;
            }
            for (size_t k = 0; k < values.size(); ++k)
                EXPECT_NEAR(values[k], found->second[k], 0.01 * std::fabs(found->second[k]) + 0.02)
                    << key << ", result " << k;
        }
    }
}
