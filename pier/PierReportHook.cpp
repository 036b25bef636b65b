// The pier report entry point; the report writer fills it in. Until then a run shows an empty
// Output page.
#include "pier/PierReportHook.h"

void WritePierRunReport(ReportSink &, const PierFormTexts &, const std::string &) {}
