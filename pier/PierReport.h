// The pier report: the numbered lines (no pages) that a pier run leaves on the Output page. The
// title block and the echo of the input as typed, one section per kernel call of the run with
// its flow, soil and values, the HEC-18 limits and warnings, the summary of the controlling case
// and, for the Florida method, the marked warning that D50 lies outside the method's range.
// Values come from the last run (PierRun(), module data Pier()) in internal feet and feet per
// second and are converted to the project's units as they are written.
#pragma once

#include "document/ReportWriter.h"
#include "pier/PierInput.h"
#include "pier/PierScour.h"

#include <string>

// The program line of the pier report's title block.
extern const char *const PierProgramLine;

// The prefix of the next numbered line ("7:   "); the pier report has no pages.
std::string PierLinePrefix(ReportSink &Out);

// Title block, time stamp and the echo of the input texts of Form.
void WritePierReportHead(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp);

// The section of one kernel call.
void WriteStemSection(ReportSink &Out, const PierSection &S);
void WriteFloridaSection(ReportSink &Out, const PierSection &S);
void WriteFootingSection(ReportSink &Out, const PierSection &S);
void WritePileGroupSection(ReportSink &Out, const PierSection &S);
void WriteWidePierSection(ReportSink &Out, const PierSection &S);
void WriteColumnsSection(ReportSink &Out, const PierSection &S);
// The section of S by its kind.
void WritePierSection(ReportSink &Out, const PierSection &S);

// Summary of the run: the complex pier's for option 6, the case summary for options 1 to 5.
void WritePierSummary(ReportSink &Out);
void WriteCaseSummary(ReportSink &Out);
void WriteComplexSummary(ReportSink &Out);

// The whole report of the last run into an emptied sink: head and the recorded sections, and,
// when the run completed, the summary and the marked Florida range warning.
void WritePierReport(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp);
