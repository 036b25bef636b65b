// A dialog service for tests: each prompt takes the next scripted answer and is recorded, so a
// test says what the user answers and checks what the user was asked. A prompt with no answer
// left, or of another kind than the answer expects, fails the test by throwing std::logic_error.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Input, Open, Save, Print, PrinterSetup };

    struct Prompt {
        Kind kind;
        std::string text;     // message text, input prompt, dialog title
        std::string caption;  // message caption, input caption, file filter
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        std::string suggested = {}; // open, save and print dialogs: the file name they offered
    };

    // Installs itself as the dialog service for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Script the next answers, in order.
    ScriptedDialogs &answer(MsgResult result);            // a message box
    ScriptedDialogs &answerInput(const std::string &text); // an input box (OK with this text)
    ScriptedDialogs &cancelInput();                        // an input box cancelled
    ScriptedDialogs &answerFile(const std::string &path);  // an open or save dialog: OK
    ScriptedDialogs &cancelFile();                         // an open or save dialog: cancelled
    // A print dialog: OK with this choice; Change, when given, is what the user changed on the
    // printer in the dialog (paper, orientation), done before the dialog returns.
    ScriptedDialogs &answerPrint(const PrintRequest &req, std::function<void()> Change = {});
    ScriptedDialogs &cancelPrint();                        // a print dialog: cancelled
    // The printer setup: OK or cancelled; on OK, Change (when given) is what the user changed.
    ScriptedDialogs &answerPrinterSetup(bool ok, std::function<void()> Change = {});
    // Message boxes with only an OK button are answered OK without a script entry when this is
    // on (the default), so informational boxes need no scripting; they are still recorded.
    bool autoOk = true;

    const std::vector<Prompt> &prompts() const { return m_prompts; }
    // Texts of every message box shown, in order.
    std::vector<std::string> messages() const;
    bool scriptDone() const { return m_script.empty(); }
    void clear();

    MsgResult messageBox(const std::string &text, const std::string &caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::string inputBox(const std::string &caption, const std::string &prompt,
                         const std::string &defaultText) override;
    bool openFileDialog(const std::string &title, const std::string &filter, std::string &fileName) override;
    bool saveFileDialog(const std::string &title, const std::string &filter, const std::string &defaultExt,
                        std::string &fileName) override;
    // Answered and recorded as a save dialog.
    bool saveFileDialogUnasked(const std::string &title, const std::string &filter, const std::string &defaultExt,
                               std::string &fileName) override;
    // The answer's request: its file ("" for none) is the one chosen for a printer that writes to
    // a file.
    bool printDialog(PrintRequest &request) override;
    bool printerSetupDialog() override;

private:
    struct Answer {
        Kind kind;
        bool ok = true;
        MsgResult result = MsgResult::Ok;
        std::string text;
        PrintRequest print;
        std::function<void()> change;
    };
    Answer next(Kind kind, const std::string &what);

    std::deque<Answer> m_script;
    std::vector<Prompt> m_prompts;
    DialogService *m_previous = nullptr;
};

} // namespace platform
