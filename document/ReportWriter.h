// The report writer every module report uses: numbered, paged report lines with their marks, the
// title block the module reports share and the report's time stamp. The writers append to a
// ReportSink, a plain list of lines with the 0-based indices of the lines to be shown red and
// bold; each window keeps its own sink (or hands the lines and marks to its own editor), so the
// marks of one window's report never reach another's. The date and time of the title block are
// passed in, so the same run always writes the same text.
#pragma once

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

// "Yes" or "No".
std::string YesNoText(bool Flag);
// The report's time stamp for a date and time: "M/D/YYYY h:mm:ss AM" (or PM).
std::string ReportTimeStamp(const platform::DateTime &When);
