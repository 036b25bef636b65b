// Keyword help and opening documents. A help keyword such as "HTML/H2200.html" names the page
// help/H2200.html in the program's folder, "HTML/H2200.html#approach" the section "approach" of
// that page; the page, like any document, is opened by the replaceable document opener (the
// system browser in the program, a recorder in tests). When there is no opener or it fails, the
// program's own viewer shows the document instead.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Full path of the help page a keyword names: the part after "HTML/" (without a "#section") in
// the help folder of the program folder. Empty when the keyword does not begin with "HTML/" or
// names no page.
std::string helpPageForKeyword(const std::string &keyword);

// A document handed to the opener and the viewer is a full file path, followed by "#" and an
// anchor when it is to open at a section of the page ("/opt/scour/help/H2200.html#approach").
struct DocumentAddress {
    std::string path;
    std::string anchor; // empty: the top of the document
};
// Splits a document into its path and anchor. A name that is itself an existing file has no
// anchor, nor has one whose last "#" is followed by a folder separator (a folder named "C#").
DocumentAddress splitDocumentAnchor(const std::string &document);

// Opens the page of a keyword, at its section when the keyword names one; false when the keyword
// names no page or it cannot be opened. A page missing from the help folder is reported in a
// message box.
bool showHelpKeyword(const std::string &keyword);

// Opens a document (a file, with an anchor as above) with the system's viewer, or in the
// program's own viewer when that fails; false when neither can show it.
bool openDocument(const std::string &path);

// The opener in force receives a document as above. Until the window system installs one,
// opening does nothing and returns false. Returns the previous opener.
using DocumentOpener = std::function<bool(const std::string &path)>;
DocumentOpener setDocumentOpener(DocumentOpener opener);

// The program's own viewer (a window the window system installs), used when the opener returns
// false. Returns the previous viewer.
using DocumentViewer = std::function<bool(const std::string &path)>;
DocumentViewer setDocumentViewer(DocumentViewer viewer);
// Shows a document in the program's own viewer; false when none is installed. Also called by an
// opener that learns only later that it failed (a browser command that exits with an error).
bool showDocumentInViewer(const std::string &path);

} // namespace platform
