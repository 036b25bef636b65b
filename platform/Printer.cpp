// The current printer.
#include "platform/Printer.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {
// It is null until setPrinter installs one, and it is not owned here.
Printer *g_printer = nullptr;
}

Printer &printer() {
    if (!g_printer)
        raise("Printer not assigned, need Printer4Lazarus package as pre-requirement");
    return *g_printer;
}

bool printerAssigned() { return g_printer != nullptr; }

// The previous printer is returned, so a test can install a fake printer and restore the old one
// afterwards.
Printer *setPrinter(Printer *p) {
    Printer *previous = g_printer;
    g_printer = p;
    return previous;
}

std::string defaultPrintFile(const std::string &ProjectOrName) {
    // For "/p/proj.asc" the name is "proj" and the folder "/p/", giving "/p/proj.pdf". For
    // "NONAME" there is no folder, giving the documents folder followed by "NONAME.pdf". An empty
    // name becomes "Report".
    std::string name = baseNamePart(ProjectOrName);
    if (name.empty())
        name = "Report";
    const auto slash = ProjectOrName.find_last_of("/\\");
    std::string folder = slash == std::string::npos ? std::string() : ProjectOrName.substr(0, slash + 1);
    // A project whose folder is gone (a stick taken out, a share no longer there) offers the
    // documents folder: the file offered can be written where it is offered.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        folder = documentsFolder();
    return folder + name + ".pdf";
}

bool choosePrintFile(Printer &Printer, const std::string &Suggested, std::string &File) {
    // File is cleared first, so a paper printer and every refusal leave it "".
    File.clear();
    if (!Printer.printsToFile())
        return true;
    const std::string caption = "Print to PDF file";
    std::string file = Suggested;
    // An empty name from the dialog counts as cancelled.
    const bool chosen =
        dialogs().saveFileDialogUnasked(caption, "PDF file *.pdf | *.pdf", "pdf", file) && !file.empty();
    // Only the name part is checked for a dot, so a dot in a folder still gets the extension:
    // "/a.b/report" becomes "/a.b/report.pdf".
    if (chosen && fileNamePart(file).find('.') == std::string::npos)
        file += ".pdf";
    std::error_code error;
    // When existence cannot be checked, the error makes exists false and no question is asked.
    if (!chosen || (std::filesystem::exists(file, error) &&
                    !askYesNo(file + " already exists.\nDo you want to replace it?", caption))) {
        dialogs().messageBox(NothingPrintedToFileText, caption, MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    // The folder is remembered only for a file that was accepted.
    rememberFolderFor("pdf", file);
    File = file;
    return true;
}

} // namespace platform
