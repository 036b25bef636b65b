// The abutment and culvert report: the echo of every input and the computation and results of
// the last run, written to a ReportSink (document/ReportWriter.h) under the shared title block.
#pragma once

#include "abutment/ScourInput.h"
#include "document/ReportWriter.h"
#include "engineering/ScourLibU.h"

#include <string>
#include <vector>

// The program lines of the module reports.
extern const char *const AbutmentProgramLine;
extern const char *const CulvertProgramLine;
// Method title of the abutment (Culvert false) or culvert report for a run mode.
std::string ScourMethodTitle(bool Culvert, int RunMode);

// "Live Bed" or "Clear Water".
std::string ScourTypeText(bool Live);

// Line numbers one part of the report remembers for the labels of another ("#12-#15").
struct ReportLineRefs {
    int LineWsDown = 0;
    int LineDepth = 0;
    int LineSubmergence = 0;
    int LineAggradation = 0;
    int LineSafety = 0;
    int LineWsUp = 0;
    int LineScratch = 0;
    int LineApproachEnd = 0;
    int LineVelocity = 0;
    int LineY0Adj = 0;
    int LineSeparation = 0;
};

// The title block and the echo of every input of the last run: the texts as the engineer typed
// them (Form) and the values the run derived from them (module data and results). The owner flag
// chooses the bridge or culvert words. Clears the sink's marks and stores the project name in the
// module data.
void WriteInputReport(ReportSink &Out, ReportLineRefs &Refs, const ScourFormTexts &Form,
                      const std::string &TimeStamp);
// The computation and results of the last run, marking the key result and warning lines.
void WriteResultsReport(ReportSink &Out, ReportLineRefs &Refs, const ScourFormTexts &Form);
// Both halves into an emptied sink: the whole report of the last run.
void WriteScourReport(ReportSink &Out, const ScourFormTexts &Form, const std::string &TimeStamp);

