// Results of a modeless dialog that follow the window they were computed from.
#include "platform/ui/ComputedResults.h"

#include "platform/Exception.h"

#include <QLabel>
#include <QLineEdit>

namespace scourui {

// Also the reason given when the window's change comes with no Changed text of its own.
const char *const NothingComputedText = "Nothing computed yet: press Compute first";
const char *const WindowGoneText =
    "The window these results belong to is closed: nothing was handed over";

ComputedResults::ComputedResults(QWidget *Dialog, std::initializer_list<QLineEdit *> Boxes)
    : QObject(Dialog), m_boxes(Boxes) {
    // Note is a child of the dialog, as this object is, so both go with the dialog.
    Note = new QLabel(Dialog);
    Note->setObjectName("ResultNote");
    Note->setWordWrap(true);
}

bool ComputedResults::stillOpen() const {
    // A destroyed window (the QPointer is null) counts as closed; a window that is present with no
    // Open callback counts as open.
    return m_window && (!m_source.Open || m_source.Open());
}

void ComputedResults::followNone() {
    QObject::disconnect(m_connection);
    m_window = nullptr;
    m_source = {};
    clear();
}

void ComputedResults::computed() {
    // With no window or no Inputs, m_from stays empty and sourceChanged does nothing.
    m_from = m_window && m_source.Inputs ? m_source.Inputs() : std::string();
    m_hasResults = true;
    m_why.clear();
    Note->clear();
}

void ComputedResults::clear() {
    for (QLineEdit *box : m_boxes)
        box->clear();
    m_hasResults = false;
    m_why.clear();
    Note->clear();
}

void ComputedResults::clearBecause(const std::string &Why) {
    clear();
    m_why = Why;
    Note->setText(QString::fromStdString(Why));
}

void ComputedResults::sourceChanged() {
    if (!m_hasResults || !m_window || !m_source.Inputs)
        return;
    const std::string now = m_source.Inputs();
    if (now != m_from)
        clearBecause(m_source.Changed ? m_source.Changed(m_from, now) : std::string(NothingComputedText));
}

// The order matters: a closed window is refused first, then missing results, and then
// sourceChanged may drop the results and set m_why, which the last refusal raises.
void ComputedResults::checkHandOver() {
    if (!stillOpen())
        platform::raise(WindowGoneText);
    if (!m_hasResults)
        platform::raise(m_why.empty() ? std::string(NothingComputedText) : m_why);
    // A change the window did not announce is caught here.
    sourceChanged();
    if (!m_hasResults)
        platform::raise(m_why);
}

void ComputedResults::handedOver(const std::string &What) {
    Note->setText(QString::fromStdString(What));
}

} // namespace scourui
