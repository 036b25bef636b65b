// The dialog service of the running program: Qt message boxes, input box and file dialogs.
// The print and printer-setup dialogs are supplied by the printing code through two hooks, so
// they can be filled in without touching this class.
#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <functional>

namespace platform {

class QtDialogService : public DialogService {
  public:
    MsgResult messageBox(const std::string &text, const std::string &caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::string inputBox(const std::string &caption, const std::string &prompt,
                         const std::string &defaultText) override;
    bool openFileDialog(const std::string &title, const std::string &filter, std::string &fileName) override;
    bool saveFileDialog(const std::string &title, const std::string &filter, const std::string &defaultExt,
                        std::string &fileName) override;
    bool saveFileDialogUnasked(const std::string &title, const std::string &filter,
                               const std::string &defaultExt, std::string &fileName) override;
    // Delegate to the hooks below; false (as if cancelled) while no hook is set.
    bool printDialog(PrintRequest &request) override;
    bool printerSetupDialog() override;

    static void setPrintDialogHook(std::function<bool(PrintRequest &)> hook);
    static void setPrinterSetupHook(std::function<bool()> hook);
};

// The filter "Scour input file *.asc, *.scf | *.asc;*.scf" (description | patterns, pairs
// repeated) in Qt's form "Scour input file *.asc, *.scf (*.asc *.scf)", one filter a line.
QString qtFileFilter(const std::string &filter);

} // namespace platform
