// Runs a method on a project given as control texts, the way a window does (read the texts,
// compute, write the report), and returns the report; with a fixed time stamp. The culvert window
// runs its own engine, culvertReport.
#pragma once

#include "ScourFormFixture.h"

#include "abutment/CulvertScour.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourReport.h"

#include <cctype>
#include <string>
#include <vector>

inline const platform::DateTime ReportTestTime{2024, 3, 14, 15, 9, 26};

class FormReportEngine : public ScourEngine {
  public:
    FormReportEngine(const ScourFormTexts &form, bool culvert) : m_form(form), m_culvert(culvert) {}

    ReportSink report;

    bool DataOwnedHere() override { return Scour().OwnerIsAbutment == (m_culvert ? 0 : 1); }
    void ClaimData() override { Scour().OwnerIsAbutment = m_culvert ? 0 : 1; }
    void SetNchrpDefaults() override {
        if (!m_culvert)
            return ScourEngine::SetNchrpDefaults();
        // The culvert keeps its clear-water method and safety factor.
        setNchrpSediment();
    }
    void ReadInput() override {
        scour::ReadInputContext context;
        context.IsCulvert = m_culvert;
        scour::readInput(m_form, context);
    }
    void WriteReports() override { WriteScourReport(report, m_form, ReportTimeStamp(ReportTestTime)); }

  private:
    const ScourFormTexts &m_form;
    bool m_culvert;
};

inline ReportSink runReport(const ScourFormTexts &form, int mode, bool culvert = false) {
    ResetScourData();
    ResetScourRun();
    FormReportEngine engine(form, culvert);
    engine.RunMethod(mode);
    return engine.report;
}

class CulvertReportEngine : public CulvertEngine {
  public:
    explicit CulvertReportEngine(const ScourFormTexts &form) : m_form(form) {}
    ReportSink report;
    void ReadInput() override { scour::readCulvertInput(m_form); }
    void WriteReports() override { WriteScourReport(report, m_form, ReportTimeStamp(ReportTestTime)); }

  private:
    const ScourFormTexts &m_form;
};

inline ReportSink culvertReport(const ScourFormTexts &form, int mode) {
    ResetScourData();
    ResetScourRun();
    CulvertReportEngine engine(form);
    engine.RunMethod(mode);
    return engine.report;
}

// The report of a run of Mode in the culvert window (CulvertWindow) or the abutment window.
inline ReportSink windowReport(const ScourFormTexts &form, int mode, bool culvertWindow) {
    return culvertWindow ? culvertReport(form, mode) : runReport(form, mode);
}

inline std::string reportText(const ReportSink &report) {
    std::string text;
    for (const std::string &line : report.Lines)
        text += line + "\n";
    return text;
}

// The report lines holding Text, without their line numbers.
inline std::vector<std::string> linesWith(const ReportSink &report, const std::string &text) {
    std::vector<std::string> found;
    for (const std::string &line : report.Lines)
        if (line.find(text) != std::string::npos)
            found.push_back(line.size() > 5 ? line.substr(5) : line);
    return found;
}

// The depth rows of a report (lines "NNN: label  values" whose label speaks of a depth, not of an
// elevation or of degradation) that show a value below 0.
inline std::vector<std::string> negativeDepthRows(const std::vector<std::string> &lines) {
    std::vector<std::string> found;
    for (const std::string &line : lines) {
        if (line.size() < 67)
            continue;
        const std::string label = line.substr(5, 57);
        if (label.find("depth") == std::string::npos || label.find("degradation") != std::string::npos ||
            label.find("EL.") != std::string::npos)
            continue;
        const std::string values = line.substr(62);
        for (std::size_t i = 0; i + 1 < values.size(); ++i)
            if (values[i] == '-' && std::isdigit(static_cast<unsigned char>(values[i + 1]))) {
                found.push_back(line);
                break;
            }
    }
    return found;
}
