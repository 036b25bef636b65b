// The pier window's report entry point: the whole report of the last run through the pier
// report writers.
#include "pier/PierReportHook.h"

#include "pier/PierReport.h"

void WritePierRunReport(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp) {
    WritePierReport(Out, Form, TimeStamp);
}
