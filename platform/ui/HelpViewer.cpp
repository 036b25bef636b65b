// The fallback help viewer window; its pages and pictures are read through the checked open.
#include "platform/ui/HelpViewer.h"

#include "platform/Help.h"
#include "platform/SafeFile.h"
#include "platform/ui/GlobalWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {
// The window, like the program's other windows created once; deleted with them at the end.
QPointer<HelpViewer> g_viewer;
} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl &name) {
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    // Pages and pictures are read through the checked open, as every file the program opens; one
    // that cannot be read shows as missing.
    std::string bytes;
    try {
        bytes = readFileChecked(url.toLocalFile().toStdString());
    } catch (const std::exception &) {
        return {};
    }
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (type == QTextDocument::ImageResource && url.toLocalFile().endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer svg(data);
        const QSize size = svg.defaultSize();
        if (!svg.isValid() || size.isEmpty())
            return {};
        // Drawn at the screen's pixel ratio so lines and text stay sharp.
        const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        image.setDevicePixelRatio(ratio);
        return image;
    }
    return data;
}

HelpViewer::HelpViewer() {
    setObjectName("HelpViewer");
    setWindowTitle("Help");
    resize(820, 720);
    BackBtn = new QToolButton(this);
    BackBtn->setObjectName("BackBtn");
    BackBtn->setText("< Back");
    BackBtn->setEnabled(false);
    ForwardBtn = new QToolButton(this);
    ForwardBtn->setObjectName("ForwardBtn");
    ForwardBtn->setText("Forward >");
    ForwardBtn->setEnabled(false);
    Browser = new HelpBrowser(this);
    Browser->setObjectName("Browser");
    Browser->setOpenExternalLinks(true); // web addresses go to the system

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BackBtn);
    buttons->addWidget(ForwardBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BackBtn, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardBtn, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    });
}

void HelpViewer::showDocument(const std::string &path) {
    showWindow(*this);
    // Shown first, so that the page is laid out at the window's width when it scrolls to the
    // anchor.
    Browser->setSource(documentUrl(path));
}

QUrl documentUrl(const std::string &document) {
    const DocumentAddress address = splitDocumentAnchor(document);
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(address.path));
    if (!address.anchor.empty())
        url.setFragment(QString::fromStdString(address.anchor));
    return url;
}

HelpViewer *helpViewer() {
    return g_viewer.data();
}

bool showInHelpViewer(const std::string &path) {
    if (!QFileInfo(QString::fromStdString(splitDocumentAnchor(path).path)).isFile())
        return false;
    if (!g_viewer)
        g_viewer = new HelpViewer();
    g_viewer->showDocument(path);
    return true;
}

} // namespace platform
