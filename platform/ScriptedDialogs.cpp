// The scripted dialog service of the tests.
#include "platform/ScriptedDialogs.h"

#include <stdexcept>

namespace platform {

namespace {
// Gives the dialog's kind a readable name for the logic_error messages of next; "?" covers a value
// outside the six listed kinds.
const char *kindName(ScriptedDialogs::Kind k) {
    switch (k) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Open: return "open dialog";
    case ScriptedDialogs::Kind::Save: return "save dialog";
    case ScriptedDialogs::Kind::Print: return "print dialog";
    case ScriptedDialogs::Kind::PrinterSetup: return "printer setup";
    }
    return "?";
}
} // namespace

// Installs this object as the dialog service and keeps the one it replaced; the destructor puts
// that one back, so nested instances must end in reverse order of creation.
ScriptedDialogs::ScriptedDialogs() { m_previous = setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogs(m_previous); }

// Queues a message-box result; each answer method returns *this so a test can chain a whole script
// in the order the dialogs will be asked.
ScriptedDialogs &ScriptedDialogs::answer(MsgResult result) {
    m_script.push_back({Kind::Message, true, result, {}, {}, {}});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::answerInput(const std::string &text) {
    m_script.push_back({Kind::Input, true, MsgResult::Ok, text, {}, {}});
    return *this;
}
// A cancelled input has ok false, so inputBox returns the caller's default text instead of any
// scripted text.
ScriptedDialogs &ScriptedDialogs::cancelInput() {
    m_script.push_back({Kind::Input, false, MsgResult::Cancel, {}, {}, {}});
    return *this;
}
// Queued as an Open answer, which next also accepts for a save dialog.
ScriptedDialogs &ScriptedDialogs::answerFile(const std::string &path) {
    m_script.push_back({Kind::Open, true, MsgResult::Ok, path, {}, {}});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::cancelFile() {
    m_script.push_back({Kind::Open, false, MsgResult::Cancel, {}, {}, {}});
    return *this;
}
// On use, the scripted request replaces the caller's whole request, and Change then runs.
ScriptedDialogs &ScriptedDialogs::answerPrint(const PrintRequest &req, std::function<void()> Change) {
    m_script.push_back({Kind::Print, true, MsgResult::Ok, {}, req, std::move(Change)});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::cancelPrint() {
    m_script.push_back({Kind::Print, false, MsgResult::Cancel, {}, {}, {}});
    return *this;
}
// Change runs only when ok is true, since printerSetupDialog calls it just for an accepted setup.
ScriptedDialogs &ScriptedDialogs::answerPrinterSetup(bool ok, std::function<void()> Change) {
    m_script.push_back(
        {Kind::PrinterSetup, ok, ok ? MsgResult::Ok : MsgResult::Cancel, {}, {}, std::move(Change)});
    return *this;
}

// Texts of the message boxes asked so far, in the order asked; other prompts are skipped.
std::vector<std::string> ScriptedDialogs::messages() const {
    std::vector<std::string> out;
    for (const auto &p : m_prompts)
        if (p.kind == Kind::Message)
            out.push_back(p.text);
    return out;
}

// Drops both the unused answers and the prompt log; autoOk keeps its value.
void ScriptedDialogs::clear() {
    m_script.clear();
    m_prompts.clear();
}

// Answers are used first in, first out; a missing answer or one of the wrong kind throws
// logic_error naming both kinds, and leaves the queue as it was.
ScriptedDialogs::Answer ScriptedDialogs::next(Kind kind, const std::string &what) {
    if (m_script.empty())
        throw std::logic_error(std::string("unscripted ") + kindName(kind) + ": " + what);
    Answer a = m_script.front();
    // Open and save dialogs share one kind of answer.
    const bool fileKinds = (kind == Kind::Open || kind == Kind::Save) && a.kind == Kind::Open;
    if (a.kind != kind && !fileKinds)
        throw std::logic_error(std::string("expected ") + kindName(a.kind) + ", got " + kindName(kind) + ": " +
                               what);
    m_script.pop_front();
    return a;
}

MsgResult ScriptedDialogs::messageBox(const std::string &text, const std::string &caption, MsgIcon icon,
                                      MsgButtons buttons) {
    m_prompts.push_back({Kind::Message, text, caption, icon, buttons});
    // With autoOk, a box with only an Ok button is answered Ok without using the script, unless
    // the next queued answer is a message answer, which is then used instead.
    if (buttons == MsgButtons::Ok && autoOk && (m_script.empty() || m_script.front().kind != Kind::Message))
        return MsgResult::Ok;
    return next(Kind::Message, text).result;
}

std::string ScriptedDialogs::inputBox(const std::string &caption, const std::string &prompt,
                                      const std::string &defaultText) {
    // Logged before next, so a prompt that throws still appears in the log.
    m_prompts.push_back({Kind::Input, prompt, caption});
    Answer a = next(Kind::Input, prompt);
    return a.ok ? a.text : defaultText;
}

bool ScriptedDialogs::openFileDialog(const std::string &title, const std::string &filter, std::string &fileName) {
    m_prompts.push_back({Kind::Open, title, filter, MsgIcon::None, MsgButtons::Ok, fileName});
    Answer a = next(Kind::Open, title);
    // On cancel the caller's file name is left unchanged.
    if (a.ok)
        fileName = a.text;
    return a.ok;
}

// The default extension is ignored.
bool ScriptedDialogs::saveFileDialog(const std::string &title, const std::string &filter, const std::string &,
                                     std::string &fileName) {
    m_prompts.push_back({Kind::Save, title, filter, MsgIcon::None, MsgButtons::Ok, fileName});
    Answer a = next(Kind::Save, title);
    if (a.ok)
        fileName = a.text;
    return a.ok;
}

bool ScriptedDialogs::saveFileDialogUnasked(const std::string &title, const std::string &filter,
                                            const std::string &defaultExt, std::string &fileName) {
    // Uses a scripted answer just as an asked save dialog does.
    return saveFileDialog(title, filter, defaultExt, fileName);
}

bool ScriptedDialogs::printDialog(PrintRequest &request) {
    m_prompts.push_back({Kind::Print, "print", {}, MsgIcon::None, MsgButtons::Ok, request.printFile});
    Answer a = next(Kind::Print, "print");
    if (a.ok) {
        request = a.print;
        if (a.change)
            a.change();
    }
    return a.ok;
}

bool ScriptedDialogs::printerSetupDialog() {
    m_prompts.push_back({Kind::PrinterSetup, "printer setup", {}});
    Answer a = next(Kind::PrinterSetup, "printer setup");
    if (a.ok && a.change)
        a.change();
    return a.ok;
}

} // namespace platform
