// The one call through which the pier window turns the last run (PierRun(), pier/PierScour.h)
// into the lines of its Output page: the report head with the input echo of Form, a section per
// recorded kernel call, the summary and the Florida range warning (its line marked). The window
// calls it after a completed run, and after a failed run that had begun its report, then shows
// Out's lines and, for a completed run, its marked lines.
#pragma once

#include "document/ReportWriter.h"
#include "pier/PierInput.h"

#include <string>

void WritePierRunReport(ReportSink &Out, const PierFormTexts &Form, const std::string &TimeStamp);
