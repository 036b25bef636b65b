// The abutment and culvert report: the numbered, paged report lines with their marks, the title
// block that the module reports share, the echo of every input and the computation and results
// of the last run. The writers append to a ReportSink, a plain list of lines with the 0-based
// indices of the lines to be shown red and bold; each window keeps its own sink (or hands the
// lines and marks to its own editor), so the marks of one window's report never reach another's.
// The date and time of the title block are passed in, so the same run always writes the same text.
#pragma once

#include "abutment/ScourInput.h"
#include "engineering/ScourLibU.h"
#include "platform/Clock.h"

#include <string>
#include <vector>

// The line that starts every page after the first: a form feed, then the page-break text.
extern const std::string PageBreakText; // 33 hyphens, "Page Break", 45 hyphens
extern const std::string PageBreakLine; // "\f" + PageBreakText

class ReportSink {
  public:
    // Lines per page; 0 numbers the lines without paging them (the pier report).
    explicit ReportSink(int PageLength = ReportPageLength) : m_pageLength(PageLength) {}

    // Counts the next line and returns its five-character prefix ("1:   ", "99:  ", "1000:",
    // "12345"). When the line would be line PageLength + 1 of its page, the page-break line is
    // appended first and the line becomes line 2 of the new page.
    std::string ReportLine();
    // Appends ReportLine() + Text as one line.
    void Write(const std::string &Text);
    // The next appended line will be shown red and bold (and printed bold). The index recorded
    // is that of the line itself, even when a page-break line is put in front of it.
    void MarkNextLine();
    bool IsMarkedLine(int Index) const;
    // Forgets the marks (the report keeps its lines).
    void ClearMarks() { MarkedLines.clear(); }
    // Empties the report and resets the counters.
    void Clear();

    int lineCount() const { return static_cast<int>(Lines.size()); }

    int ReportLineNumber = 0; // number of the last numbered line
    int ReportPageLine = 0;   // lines on the current page so far
    std::vector<std::string> Lines;
    std::vector<int> MarkedLines; // 0-based line indices

  private:
    int m_pageLength;
    bool m_markPending = false;
};

// The title lines of a module report: 60 asterisks; the agency, division, program line, method
// title and version, each centred between asterisks in 60 characters; 60 asterisks again. The
// time-stamp (or project) line that follows is each report's own.
std::vector<std::string> ReportTitleLines(const std::string &ProgramLine, const std::string &MethodTitle);
// The title lines and "Time stamp: " + TimeStamp, each a numbered line of the sink.
void WriteTitleBlock(ReportSink &Out, const std::string &ProgramLine, const std::string &MethodTitle,
                     const std::string &TimeStamp);

// The program lines of the module reports.
extern const char *const AbutmentProgramLine;
extern const char *const CulvertProgramLine;
// Method title of the abutment (Culvert false) or culvert report for a run mode.
std::string ScourMethodTitle(bool Culvert, int RunMode);

// "Yes" or "No".
std::string YesNoText(bool Flag);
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

// The report's time stamp for a date and time: "M/D/YYYY h:mm:ss AM" (or PM).
std::string ReportTimeStamp(const platform::DateTime &When);
