// The lines of a text, read one after another.
#include "engineering/TextLines.h"

// Only a text with some '\r' and no '\n' at all has its lines cut at '\r'.
TextLines::TextLines(const std::string &Text) : m_text(Text) {
    if (m_text.find('\n') == std::string::npos && m_text.find('\r') != std::string::npos)
        m_lineEnd = '\r';
}

std::string TextLines::next() {
    ++m_lineNo;
    if (atEnd())
        return std::string();
    std::size_t end = m_text.find(m_lineEnd, m_pos);
    if (end == std::string::npos)
        end = m_text.size();
    std::string l = m_text.substr(m_pos, end - m_pos);
    // Steps past the line's terminator. After a last line without one, this lands at size plus
    // one, which atEnd still counts as the end.
    m_pos = end + 1;
    if (!l.empty() && l.back() == '\r')
        l.pop_back();
    return l;
}
