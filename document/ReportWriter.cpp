// The report writer: numbered and paged lines with their marks, the shared title block and the
// report's time stamp.
#include "document/ReportWriter.h"

#include "engineering/StringU.h"

#include <algorithm>

// The page-break text is 88 characters: 33 hyphens, the 10 characters of "Page Break", then 45
// hyphens.
const std::string PageBreakText = std::string(33, '-') + "Page Break" + std::string(45, '-');
const std::string PageBreakLine = "\f" + PageBreakText;

// ---- numbered lines

std::string ReportSink::ReportLine() {
    // Both counters advance before the page check. The page-break line itself is not numbered and
    // does not raise ReportLineNumber.
    ++ReportLineNumber;
    ++ReportPageLine;
    if (m_pageLength > 0 && ReportPageLine > m_pageLength) {
        Lines.push_back(PageBreakLine);
        ReportPageLine = 2;
    }
    // A five-digit number fills the whole prefix, so the text follows it without a space.
    return PadRight(std::to_string(ReportLineNumber) + ":", 5);
}

void ReportSink::Write(const std::string &Text) {
    std::string prefix = ReportLine();
    // lineCount() is read after ReportLine may have pushed the page-break line but before this
    // line is pushed, so it is this line's own index.
    if (m_markPending) {
        // The index of the line itself, after any page-break line put in front of it.
        MarkedLines.push_back(lineCount());
        m_markPending = false;
    }
    Lines.push_back(prefix + Text);
}

void ReportSink::MarkNextLine() {
    m_markPending = true;
}

bool ReportSink::IsMarkedLine(int Index) const {
    // This is a linear search over the marks in the order they were made.
    return std::find(MarkedLines.begin(), MarkedLines.end(), Index) != MarkedLines.end();
}

void ReportSink::Clear() {
    Lines.clear();
    MarkedLines.clear();
    ReportLineNumber = 0;
    ReportPageLine = 0;
    m_markPending = false;
}

// ---- title block

std::vector<std::string> ReportTitleLines(const std::string &ProgramLine, const std::string &MethodTitle) {
    // The width of 60 is the same as the width every StarCenter call below uses, so all seven
    // lines are equally long.
    const std::string stars(60, '*');
    return {stars,
            StarCenter(60, "Norvask"),
            StarCenter(60, "Quillet"),
            StarCenter(60, ProgramLine),
            StarCenter(60, MethodTitle),
            StarCenter(60, "Version 10 Build 1.20.4, March 2017"),
            stars};
}

void WriteTitleBlock(ReportSink &Out, const std::string &ProgramLine, const std::string &MethodTitle,
                     const std::string &TimeStamp) {
    for (const std::string &line : ReportTitleLines(ProgramLine, MethodTitle))
        Out.Write(line);
    Out.Write("Time stamp: " + TimeStamp);
}

std::string YesNoText(bool Flag) {
    return Flag ? "Yes" : "No";
}

std::string ReportTimeStamp(const platform::DateTime &When) {
    // Hour 0 gives 12 (AM), 12 gives 12 (PM) and 13 gives 1 (PM).
    const int hour12 = When.hour % 12 == 0 ? 12 : When.hour % 12;
    // Only minutes and seconds are padded to two digits; month, day and hour are not. Hour 0,
    // minute 5 and second 9 give "12:05:09 AM".
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(When.month) + "/" + std::to_string(When.day) + "/" + std::to_string(When.year) +
           " " + std::to_string(hour12) + ":" + two(When.minute) + ":" + two(When.second) +
           (When.hour < 12 ? " AM" : " PM");
}
