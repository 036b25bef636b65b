// The report editor: whole text in one call, marked lines red and bold in one edit block.
#include "platform/ui/ReportEditor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {

ReportEditor::ReportEditor(QWidget *parent) : QPlainTextEdit(parent) {
    setProperty("reportEditor", true);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A read-only view keeps no undo history.
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(12);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

void ReportEditor::setLines(const std::vector<std::string> &lines, const std::vector<int> &markedLines) {
    // Reserves each line plus one newline, which is one byte more than the joined text needs.
    std::size_t total = 0;
    for (const auto &l : lines)
        total += l.size() + 1;
    std::string text;
    text.reserve(total);
    // Lines are joined with '\n' and no trailing newline, so ["a","b","c"] gives three blocks and
    // block numbers equal line indices.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines[i];
    }
    // The old marks refer to the text being replaced, so they are dropped rather than unmarked.
    m_marked.clear();
    setPlainText(QString::fromStdString(text));
    setMarkedLines(markedLines);
}

void ReportEditor::setMarkedLines(const std::vector<int> &markedLines) {
    QTextDocument *doc = document();
    const int blocks = doc->blockCount();
    std::vector<int> marks;
    for (int m : markedLines)
        if (m >= 0 && m < blocks)
            marks.push_back(m);
    // Sorted and unique, so isMarked can use binary_search and each line is formatted once.
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());

    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat marked;
    marked.setForeground(QColor(Qt::red));
    marked.setFontWeight(QFont::Bold);

    QTextCursor cursor(doc);
    // A single edit block, so the document is relaid out once for all the format changes.
    cursor.beginEditBlock();
    for (int m : m_marked) {
        QTextBlock b = doc->findBlockByNumber(m);
        // A remembered mark can name a block that no longer exists, for example after
        // QPlainTextEdit::clear() is called directly.
        if (!b.isValid())
            continue;
        cursor.setPosition(b.position());
        // length() counts the block separator; one less selects just the line's text.
        cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(plain);
    }
    for (int m : marks) {
        QTextBlock b = doc->findBlockByNumber(m);
        cursor.setPosition(b.position());
        cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marked);
    }
    cursor.endEditBlock();
    m_marked = std::move(marks);
}

void ReportEditor::clearReport() {
    m_marked.clear();
    clear();
}

std::vector<std::string> ReportEditor::lines() const {
    std::vector<std::string> out;
    const QTextDocument *doc = document();
    // An empty document still has one block, which without this check would read back as a single
    // empty line.
    if (doc->isEmpty())
        return out;
    out.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        out.push_back(b.text().toStdString());
    return out;
}

int ReportEditor::lineCount() const {
    return document()->isEmpty() ? 0 : document()->blockCount();
}

bool ReportEditor::isMarked(int line) const {
    return std::binary_search(m_marked.begin(), m_marked.end(), line);
}

} // namespace platform
