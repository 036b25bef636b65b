// Keyword help in the windows: a control or menu item carries its help keyword (such as
// "HTML/H2200.html") in the dynamic property "helpKeyword"; F1 on it, or on a control inside
// it, opens the page in the system browser, or in the program's own viewer when no browser
// opens it. Help buttons and Help menus call showHelpKeyword (platform/Help.h) directly.
#pragma once

#include <string>

class QAction;
class QObject;
class QWidget;

namespace platform {

void setHelpKeyword(QWidget *widget, const std::string &keyword);
void setHelpKeyword(QAction *action, const std::string &keyword);
// Gives a window the page its Help button opens, so that F1 anywhere in it opens that page, and
// its inputs (editable line edits, combo boxes, grids) without a keyword of their own the section
// of the page that describes them, when Section is not empty.
void setWindowHelp(QWidget *window, const std::string &page, const std::string &section = "");
// The keyword an object carries itself; empty when none.
std::string helpKeyword(const QObject *object);
// The keyword F1 opens for a widget: its own, else that of its nearest parent carrying one;
// for an open menu, the keyword of its highlighted item first.
std::string helpKeywordFor(QWidget *widget);

// Installs the application-wide F1 handler, the system browser as document opener and the
// program's help viewer (platform/ui/HelpViewer.h) as the viewer it falls back to. Called once
// at start (again is harmless).
void installKeywordHelp();

} // namespace platform
