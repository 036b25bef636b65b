// The results a modeless dialog shows, tied to the window they were computed from: the dialog
// stays open beside the window while the engineer edits it, so each set of results remembers
// what it was computed from, the window says when that may have changed, and results that no
// longer belong to the window are emptied at once, with a line in the dialog saying why. "Use as
// Input" goes through the same object: it hands over only results of the window as it is now,
// and the line says what was handed over, or the refusal says why nothing was.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace scourui {

// Refusals of "Use as Input".
extern const char *const NothingComputedText;
extern const char *const WindowGoneText;

class ComputedResults : public QObject {
    Q_OBJECT
  public:
    // Boxes are the dialog's result boxes, emptied whenever the results go. Note, made here for
    // the caller to put in the dialog's layout, is the dialog's line that says what happened.
    ComputedResults(QWidget *Dialog, std::initializer_list<QLineEdit *> Boxes);

    // What the results are computed from, as the window tells it.
    struct Source {
        // What results computed now would be computed from, as one text: equal texts, equal results.
        std::function<std::string()> Inputs;
        // Why results computed from Then no longer belong to the window that shows Now.
        std::function<std::string(const std::string &Then, const std::string &Now)> Changed;
        // Whether the window is still there to take results (not closed).
        std::function<bool()> Open;
    };

    // Ties the results to Window: no results until the next Compute, and from now on Signal of
    // Window (emitted whenever what its dialogs compute from may have changed) is listened to.
    template <class W>
    void follow(W *Window, void (W::*Signal)(), Source From) {
        QObject::disconnect(m_connection);
        m_connection = QObject::connect(Window, Signal, this, &ComputedResults::sourceChanged);
        m_window = Window;
        m_source = std::move(From);
        clear();
    }

    // Ties the results to no window (a dialog opened on its own): they follow only its own inputs.
    void followNone();

    // Compute has filled the result boxes from the window as it is now.
    void computed();
    // The results go (an input of the dialog's own changed, or it opens again); the line is emptied.
    void clear();
    bool hasResults() const { return m_hasResults; }

    // The window says what its dialogs compute from may have changed: results computed from
    // anything else go, and the line says why.
    void sourceChanged();

    // "Use as Input": raises the refusal (nothing computed, the window closed, the window changed
    // since) and hands nothing over, else returns and the caller hands the results over.
    void checkHandOver();
    // After the hand-over: the line says what was put where.
    void handedOver(const std::string &What);

    QLabel *Note = nullptr;

  private:
    bool stillOpen() const;
    void clearBecause(const std::string &Why);

    std::vector<QLineEdit *> m_boxes;
    Source m_source;
    QPointer<QObject> m_window;
    QMetaObject::Connection m_connection;
    bool m_hasResults = false;
    // What the results shown were computed from.
    std::string m_from;
    // Why the last results went, when the window's change took them ("" otherwise).
    std::string m_why;
};

} // namespace scourui
