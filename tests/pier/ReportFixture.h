// Pier projects for the report tests and the run that turns one into its report text: a fixed
// time stamp, the run of the Run menu over the project's texts, and the report's lines.
#pragma once

#include "document/ReportWriter.h"
#include "pier/PierData.h"
#include "pier/PierInput.h"
#include "pier/PierReport.h"
#include "pier/PierScour.h"
#include "tests/pier/PierFormFixture.h"

#include <string>
#include <vector>

inline const platform::DateTime PierReportClock{2017, 3, 4, 14, 5, 9};

// Runs the project (HEC-18 or Florida) from a fresh module state and writes its report.
inline ReportSink pierReportFor(const PierFormTexts &Form, bool Florida = false, bool FreshData = true) {
    if (FreshData)
        ResetPierData();
    try {
        RunPier(Florida, [&] { ReadPierInput(Form); });
    } catch (const std::exception &) {
        // A failed run still reports what it reached.
    }
    ReportSink out(0);
    WritePierReport(out, Form, ReportTimeStamp(PierReportClock));
    return out;
}

// The report's lines without their number prefixes (the empty line after the Florida warning
// has no prefix and stays empty).
inline std::vector<std::string> reportBodies(const ReportSink &Out) {
    std::vector<std::string> bodies;
    for (const std::string &line : Out.Lines)
        bodies.push_back(line.size() >= 5 ? line.substr(5) : line);
    return bodies;
}

inline std::string reportText(const ReportSink &Out) {
    std::string text;
    for (const std::string &line : Out.Lines)
        text += line + "\n";
    return text;
}

// A pier stem in three D50 layers, with contraction scour, water-surface elevation and
// degradation given (English units).
inline PierFormTexts layeredStemForm() {
    PierFormTexts f = validPierForm(PierOptionStem);
    f.setText("D50Ed", "2*0.001+3*0.0015+0.002");
    return f;
}

// A complex pier whose stem controls without contraction scour and whose pile group controls
// after it: the second run walks from the stem to the footing and the pile group.
inline PierFormTexts complexWalkForm() {
    PierFormTexts f = validPierForm(PierOptionComplex);
    const std::pair<const char *, const char *> texts[] = {
        {"V1Ed", "2"},    {"aEd", "1"},       {"LEd", "12"},   {"yfEd", "-3"}, {"FEd", "2"},
        {"CapWEd", "10"}, {"CapLEd", "24"},   {"CapTEd", "3"}, {"NaEd", "3"},  {"NLEd", "4"},
        {"SaEd", "3"},    {"SLEd", "4"},      {"PaEd", "1"},   {"PLEd", "1"},  {"KaEd", "1"},
        {"CSEd", "1.5"},  {"D50Ed", "0.002"}, {"KsEd", "0.01"}};
    for (const auto &[name, text] : texts)
        f.setText(name, text);
    return f;
}

// A pier with an exposed footing in metric SI units, with contraction scour and a blank
// aggradation/degradation.
inline PierFormTexts metricFootingForm() {
    PierFormTexts f = validPierForm(PierOptionFooting);
    f.Units = 2;
    const std::pair<const char *, const char *> texts[] = {
        {"Y1Ed", "3"},     {"V1Ed", "1.5"},    {"aEd", "0.9"},      {"LEd", "3.6"},    {"CSEd", "0.6"},
        {"WSELpEd", "30"}, {"pDegradeEd", ""}, {"D50Ed", "0.0006"}, {"KsEd", "0.003"}, {"CapWEd", "3"},
        {"CapLEd", "7.3"}, {"CapTEd", "0.9"},  {"FEd", "0.6"},      {"yfEd", "0.45"}};
    for (const auto &[name, text] : texts)
        f.setText(name, text);
    return f;
}

// A pier stem on silt finer than the Florida method's range (D50 0.0002 ft, 0.061 mm), without
// contraction scour or water-surface elevation.
inline PierFormTexts fineSiltFloridaForm() {
    PierFormTexts f = validPierForm(PierOptionStem);
    const std::pair<const char *, const char *> texts[] = {
        {"V1Ed", "2"},   {"aEd", "1"},         {"LEd", "12"},      {"CSEd", ""},
        {"WSELpEd", ""}, {"pDegradeEd", "-1"}, {"D50Ed", "0.0002"}};
    for (const auto &[name, text] : texts)
        f.setText(name, text);
    return f;
}
