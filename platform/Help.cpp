// Keyword help and the replaceable document opener.
#include "platform/Help.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <filesystem>

namespace platform {

namespace {
DocumentOpener g_opener;
DocumentViewer g_viewer;
const std::string kPrefix = "HTML/";
} // namespace

std::string helpPageForKeyword(const std::string &keyword) {
    if (keyword.compare(0, kPrefix.size(), kPrefix) != 0 || keyword.size() == kPrefix.size())
        return {};
    return programFolder() + "help/" + keyword.substr(kPrefix.size());
}

bool showHelpKeyword(const std::string &keyword) {
    std::string page = helpPageForKeyword(keyword);
    if (page.empty())
        return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        dialogs().messageBox("Help page not found: " + page, programName(), MsgIcon::Information,
                             MsgButtons::Ok);
        return false;
    }
    return openDocument(page);
}

bool openDocument(const std::string &path) {
    if (g_opener && g_opener(path))
        return true;
    return showDocumentInViewer(path);
}

bool showDocumentInViewer(const std::string &path) {
    return g_viewer ? g_viewer(path) : false;
}

DocumentViewer setDocumentViewer(DocumentViewer viewer) {
    DocumentViewer previous = std::move(g_viewer);
    g_viewer = std::move(viewer);
    return previous;
}

DocumentOpener setDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(g_opener);
    g_opener = std::move(opener);
    return previous;
}

} // namespace platform
