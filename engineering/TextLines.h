// The lines of a text, read one after another as the file readers ask for them.
#pragma once

#include <cstddef>
#include <string>

// Lines are cut from the text as they are asked for, so a file of many short lines costs no more
// memory than its text. A line ends at '\n'; a '\r' before it is dropped. A text without any
// '\n' whose lines end at '\r' alone (written on an old Macintosh) has its lines cut there. The
// text must outlive the reader.
class TextLines {
  public:
    explicit TextLines(const std::string &Text);
    // The next line; past the end of the text an empty one.
    std::string next();
    // True when every line has been read.
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Number of the line last read (1-based); it goes on counting past the end.
    int lineNo() const { return m_lineNo; }

  private:
    const std::string &m_text;
    char m_lineEnd = '\n';
    std::size_t m_pos = 0;
    int m_lineNo = 0;
};
