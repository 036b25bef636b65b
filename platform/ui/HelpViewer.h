// The program's own help viewer: a simple window that shows a help page (or any HTML document)
// when no browser opens it. Links between pages, back and forward work inside the window; links
// to web addresses go to the system. SVG pictures are drawn through Qt's SVG module, so the
// sketches show without any image plug-in.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <string>

class QToolButton;

namespace platform {

// The page area: a text browser that draws SVG pictures itself.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    HelpViewer();
    // Shows the document in the window, at its anchor when it has one (platform/Help.h), and
    // brings the window to the front.
    void showDocument(const std::string &path);

    HelpBrowser *Browser;
    QToolButton *BackBtn;
    QToolButton *ForwardBtn;
};

// The file address of a document (a file, with an anchor as in platform/Help.h), with the anchor
// as its fragment.
QUrl documentUrl(const std::string &document);

// The viewer window; null until a document was first shown in it.
HelpViewer *helpViewer();

// Shows a document (a file, with an anchor as in platform/Help.h) in the viewer window (created
// on first use); false when the file does not exist.
bool showInHelpViewer(const std::string &path);

} // namespace platform
