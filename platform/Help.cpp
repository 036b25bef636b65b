// Keyword help and the replaceable document opener.
#include "platform/Help.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <filesystem>
#include <utility>

namespace platform {

namespace {
// Both are empty until the window system installs them. openDocument tries the opener first and
// falls back to the viewer only when there is no opener or it returns false.
DocumentOpener g_opener;
DocumentViewer g_viewer;
const std::string kPrefix = "HTML/";
} // namespace

namespace {
// The page name and the section of a keyword's part after "HTML/".
std::pair<std::string, std::string> keywordPage(const std::string &keyword) {
    // A keyword with another beginning, or shorter than the prefix, gives an empty pair, so
    // helpPageForKeyword returns "" for it.
    if (keyword.compare(0, kPrefix.size(), kPrefix) != 0)
        return {};
    const std::string rest = keyword.substr(kPrefix.size());
    // The first '#' splits the rest: "HTML/H2200.html#approach" gives rest "H2200.html#approach",
    // page "H2200.html" and section "approach".
    const auto hash = rest.find('#');
    if (hash == std::string::npos)
        return {rest, {}};
    return {rest.substr(0, hash), rest.substr(hash + 1)};
}
} // namespace

std::string helpPageForKeyword(const std::string &keyword) {
    const std::string name = keywordPage(keyword).first;
    // "HTML/" alone or "HTML/#x" has an empty page name and names no page.
    if (name.empty())
        return {};
    return programFolder() + "help/" + name;
}

DocumentAddress splitDocumentAnchor(const std::string &document) {
    std::error_code ec;
    // The last '#' is taken. The name stays whole when it exists as a file or when a '/' or '\\'
    // follows the '#': in "/home/u/C#/a.html" the '#' is followed by "/a.html", so there is no
    // anchor. The error code keeps is_regular_file from throwing, and a failed check counts as no
    // file.
    const auto hash = document.rfind('#');
    if (hash == std::string::npos || std::filesystem::is_regular_file(document, ec) ||
        document.find_first_of("/\\", hash) != std::string::npos)
        return {document, {}};
    return {document.substr(0, hash), document.substr(hash + 1)};
}

bool showHelpKeyword(const std::string &keyword) {
    std::string page = helpPageForKeyword(keyword);
    if (page.empty())
        return false;
    const std::string anchor = keywordPage(keyword).second;
    std::error_code ec;
    // Only the page is checked, because the anchor is not part of the file name. It is added
    // afterwards for the opener.
    if (!std::filesystem::is_regular_file(page, ec)) {
        dialogs().messageBox("Help page not found: " + page, programName(), MsgIcon::Information,
                             MsgButtons::Ok);
        return false;
    }
    return openDocument(anchor.empty() ? page : page + "#" + anchor);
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
    // The previous one is moved out before the new one is stored, so the caller can put it back.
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
