// Every question the program puts to the user goes through one replaceable service: message
// boxes, the one-line input box, open and save dialogs, the print and printer-setup dialogs.
// The windows install the Qt implementation at start; tests install ScriptedDialogs, which
// answers from a script and records every prompt.
#pragma once

#include <string>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// What the print dialog shows and what the user chose in it.
struct PrintRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;     // chosen range when `range` is PageRange
    int toPage = 1;
    int currentPage = 1;  // the page shown, for a current-page choice
    enum Range { AllPages, PageRange, CurrentPage } range = AllPages;
    int copies = 1;
    // The file offered when the printer writes to a file (the dialog's own question covers a
    // file that exists); after OK, the file chosen where the print goes to a file ("" on paper),
    // which the document is given as it begins.
    std::string printFile;
};

class DialogService {
public:
    virtual ~DialogService() = default;

    virtual MsgResult messageBox(const std::string &text, const std::string &caption, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // One-line input box; Cancel returns the default text.
    virtual std::string inputBox(const std::string &caption, const std::string &prompt,
                                 const std::string &defaultText) = 0;
    // Open and save dialogs. `filter` lists the kinds of file offered as pairs of description and
    // patterns, all separated by '|': "Scour input file *.asc, *.scf | *.asc;*.scf".
    // On OK, fileName holds the chosen path and the result is true.
    virtual bool openFileDialog(const std::string &title, const std::string &filter,
                                std::string &fileName) = 0;
    virtual bool saveFileDialog(const std::string &title, const std::string &filter,
                                const std::string &defaultExt, std::string &fileName) = 0;
    // As saveFileDialog, but a file that exists is not questioned by the dialog: the caller asks
    // (printing to a file asks the same way whichever service is in force). Every service says
    // how it does this: one that asked too would ask twice.
    virtual bool saveFileDialogUnasked(const std::string &title, const std::string &filter,
                                       const std::string &defaultExt, std::string &fileName) = 0;
    // Print dialog over the current printer; false when the user cancels.
    virtual bool printDialog(PrintRequest &request) = 0;
    // Printer-setup dialog over the current printer; false when the user cancels.
    virtual bool printerSetupDialog() = 0;
};

// The service in force. Until a window system or a test installs one, every prompt raises
// (an unexpected question in a test is a failure, never a silent answer).
DialogService &dialogs();
// Installs a service (not owned) and returns the previous one; nullptr restores the default.
DialogService *setDialogs(DialogService *service);

// Shorthands used across the program.
void showMessage(const std::string &text);                  // information, caption = program name
bool askYesNo(const std::string &text, const std::string &caption = "Confirm");
MsgResult askYesNoCancel(const std::string &text, const std::string &caption = "Confirm");

// The program's name, the caption of its error boxes (the program file without extension).
const std::string &programName();
void setProgramName(const std::string &name);

} // namespace platform
