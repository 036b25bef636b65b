// The replaceable dialog service and its shorthands.
#include "platform/Dialogs.h"

#include <stdexcept>

namespace platform {

namespace {

// The default service: every method throws std::logic_error whose message names the text, prompt
// or title it was asked with.
class NoDialogs : public DialogService {
    // Marked noreturn so the overriding bodies below may end without a return statement.
    [[noreturn]] static void fail(const std::string &what) {
        throw std::logic_error("no dialog service installed for: " + what);
    }

public:
    MsgResult messageBox(const std::string &text, const std::string &, MsgIcon, MsgButtons) override {
        fail(text);
    }
    std::string inputBox(const std::string &, const std::string &prompt, const std::string &) override {
        fail(prompt);
    }
    bool openFileDialog(const std::string &title, const std::string &, std::string &) override { fail(title); }
    bool saveFileDialog(const std::string &title, const std::string &, const std::string &,
                        std::string &) override {
        fail(title);
    }
    bool saveFileDialogUnasked(const std::string &title, const std::string &, const std::string &,
                               std::string &) override {
        fail(title);
    }
    bool printDialog(PrintRequest &) override { fail("print dialog"); }
    bool printerSetupDialog() override { fail("printer setup"); }
};

NoDialogs g_noDialogs;
DialogService *g_service = &g_noDialogs;
// The caption used until setProgramName replaces it.
std::string g_programName = "ScourProgram";

} // namespace

DialogService &dialogs() { return *g_service; }

// The built-in thrower is never handed back as a previous service; nullptr reinstalls it.
DialogService *setDialogs(DialogService *service) {
    DialogService *previous = g_service == &g_noDialogs ? nullptr : g_service;
    g_service = service ? service : &g_noDialogs;
    return previous;
}

void showMessage(const std::string &text) {
    // A plain Ok box captioned with the program name; its result is not needed.
    dialogs().messageBox(text, programName(), MsgIcon::Information, MsgButtons::Ok);
}

// Any answer other than Yes, including a closed box reported as No, gives false.
bool askYesNo(const std::string &text, const std::string &caption) {
    return dialogs().messageBox(text, caption, MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}

// The raw result is returned so the caller can tell Cancel from No.
MsgResult askYesNoCancel(const std::string &text, const std::string &caption) {
    return dialogs().messageBox(text, caption, MsgIcon::Warning, MsgButtons::YesNoCancel);
}

const std::string &programName() { return g_programName; }
void setProgramName(const std::string &name) { g_programName = name; }

} // namespace platform
