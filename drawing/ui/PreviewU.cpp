// The print preview window: page list, navigation, zoom, and printing of its pages.
#include "drawing/ui/PreviewU.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/StandardShortcuts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>

// Filled through platform::globalWindow; read through previewForm().
TPreviewForm *PreviewForm = nullptr;

TPreviewForm &previewForm() {
    return platform::globalWindow(PreviewForm);
}

// ---- page panel ------------------------------------------------------------------------------

TDrawPanel::TDrawPanel(TPreviewForm *owner, QWidget *parent) : QWidget(parent), m_owner(owner) {
    setObjectName("PageBox");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Stays hidden until LayoutPage finds a placement that is visible.
    hide();
}

void TDrawPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    platform::QtCanvas canvas(&painter);
    // CurrentPage counts from 1 while DrawPage takes an index from 0; the panel's own size is the
    // zoomed page size the image is drawn to.
    m_owner->DrawPage(canvas, m_owner->CurrentPage() - 1, width(), height());
}

void TDrawPanel::wheelEvent(QWheelEvent *event) {
    // A wheel turn over the page scrolls the scroll area; accepting the event stops it from
    // reaching the viewport as well.
    m_owner->sbxMainMouseWheel(event->angleDelta().y());
    event->accept();
}

// ---- window ----------------------------------------------------------------------------------

namespace {

QIcon themeIcon(const char *name, QStyle *style, QStyle::StandardPixmap fallback, bool useFallback) {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // Only when useFallback is set does a missing theme icon get a style icon; the navigation
    // arrows pass true, the print buttons pass false and may get a null icon.
    if (icon.isNull() && useFallback)
        icon = style->standardIcon(fallback);
    return icon;
}

} // namespace

TPreviewForm::TPreviewForm(QWidget *parent) : QMainWindow(parent) {
    setObjectName("PreviewForm");
    setWindowTitle("Report");
    resize(733, 712);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);

    m_tbrMain = addToolBar(QStringLiteral("tbrMain"));
    m_tbrMain->setObjectName("tbrMain");
    m_tbrMain->setMovable(false);
    m_tbrMain->setIconSize(QSize(16, 16));
    // Each toolbar action shows its hint as both text and tooltip and calls its slot when
    // triggered.
    auto action = [this](const char *name, const char *hint, QIcon icon, void (TPreviewForm::*slot)()) {
        QAction *a = m_tbrMain->addAction(icon, QString::fromUtf8(hint));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(QString::fromUtf8(hint));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QStyle *st = style();
    m_tbtPrint =
        action("tbtPrint", "Print", themeIcon("document-print", st, QStyle::SP_DialogSaveButton, false),
               &TPreviewForm::tbtPrintClick);
    m_tbtPrintDialog =
        action("tbtPrintDialog", "Print dialog",
               themeIcon("document-print-preview", st, QStyle::SP_FileDialogDetailedView, false),
               &TPreviewForm::tbtPrintDialogClick);
    m_tbtPrinterSetupDialog = action("tbtPrinterSetupDialog", "Print Setup",
                                     themeIcon("document-properties", st, QStyle::SP_FileIcon, false),
                                     &TPreviewForm::tbtPrinterSetupDialogClick);
    m_tbtPrevPage =
        action("tbtPrevPage", "Previous Page", themeIcon("go-previous", st, QStyle::SP_ArrowLeft, true),
               &TPreviewForm::tbtPrevPageClick);
    m_tbtNextPage = action("tbtNextPage", "Next Page", themeIcon("go-next", st, QStyle::SP_ArrowRight, true),
                           &TPreviewForm::tbtNextPageClick);
    m_tbrMain->addSeparator();
    platform::addStandardShortcuts(this);

    m_cbxScale = new QComboBox(m_tbrMain);
    m_cbxScale->setObjectName("cbxScale");
    scourui::makeEditableList(m_cbxScale);
    m_cbxScale->setFixedWidth(138);
    m_cbxScale->setMaxVisibleItems(20);
    m_cbxScale->setToolTip(QString::fromUtf8("Масштаб"));
    m_cbxScale->addItems({"200%", "150%", "100%", "75%", "50%", "25%", "10%", "Page Width", "Whole Page"});
    m_cbxScale->setCurrentIndex(drawing::kZoomWholePage);
    // The zoom shown so far, restored when a typed zoom is rejected.
    m_shownZoomText = m_cbxScale->currentText();
    m_cbxScale->lineEdit()->installEventFilter(this);
    // Both the combo box and its line edit are filtered, so Enter reaches cbxScaleKeyDown
    // whichever of them has focus.
    m_cbxScale->installEventFilter(this);
    m_tbrMain->addWidget(m_cbxScale);
    connect(m_cbxScale, &QComboBox::currentIndexChanged, this, [this](int i) { mniScaleClick(i); });
    // activated also fires when the entry already selected is picked again, so choosing it again
    // re-applies that zoom after a typed value.
    connect(m_cbxScale, &QComboBox::activated, this, [this](int i) { mniScaleClick(i); });
    connect(m_cbxScale->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &) {
        // Typing only marks the zoom as typed; the text is read when Enter is pressed.
        m_zoomIndex = drawing::kZoomTyped; // takes effect with Enter
    });
    m_tbrMain->addSeparator();

    m_btnRefresh = new QPushButton("Refresh", m_tbrMain);
    m_btnRefresh->setObjectName("btnRefresh");
    m_btnRefresh->setFixedWidth(83);
    m_tbrMain->addWidget(m_btnRefresh);
    connect(m_btnRefresh, &QPushButton::clicked, this, &TPreviewForm::btnRefreshClick);
    m_tbrMain->addSeparator();

    m_button1 = new QPushButton("Print Current", m_tbrMain);
    m_button1->setObjectName("Button1");
    m_button1->setFixedWidth(85);
    m_tbrMain->addWidget(m_button1);
    connect(m_button1, &QPushButton::clicked, this, &TPreviewForm::Button1Click);

    m_sbxMain = new QScrollArea(this);
    m_sbxMain->setObjectName("sbxMain");
    // The sheet is not resized with the viewport; LayoutPage sizes it so the scroll bars follow
    // the zoomed page.
    m_sbxMain->setWidgetResizable(false);
    m_sbxMain->setBackgroundRole(QPalette::Dark);
    QPalette grey = m_sbxMain->palette();
    grey.setColor(QPalette::Dark, QColor(128, 128, 128));
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    m_sbxMain->setPalette(grey);
    m_sheet = new QWidget;
    m_sheet->setObjectName("sheet");
    // Not filled, so the scroll area's grey shows around the page.
    m_sheet->setAutoFillBackground(false);
    m_sbxMain->setWidget(m_sheet);
    // The viewport filter turns wheel turns into scrolling and lays the page out again on resize.
    m_sbxMain->viewport()->installEventFilter(this);
    setCentralWidget(m_sbxMain);

    m_pnlShadow = new QFrame(m_sheet);
    m_pnlShadow->setObjectName("pnlShadow");
    m_pnlShadow->setFrameShape(QFrame::NoFrame);
    // Disabled, so the shadow takes no mouse or keyboard input from the page above it.
    m_pnlShadow->setEnabled(false);
    m_pnlShadow->setAutoFillBackground(true);
    QPalette dark = m_pnlShadow->palette();
    dark.setColor(QPalette::Window, QColor(75, 75, 75));
    m_pnlShadow->setPalette(dark);
    m_pnlShadow->hide();

    m_pageBox = new TDrawPanel(this, m_sheet);
    // A starting place only; LayoutPage sets the page box's geometry.
    m_pageBox->move(8, 8);

    statusBar()->setObjectName("stbMain");
    statusBar()->setSizeGripEnabled(false);
    // Hidden while there is a single page; SetPageCount shows it for several.
    statusBar()->hide();
    updatePageControls();
}

TPreviewForm::~TPreviewForm() = default;

QWidget *TPreviewForm::PageBox() const {
    return m_pageBox;
}

QString TPreviewForm::statusText() const {
    return statusBar()->currentMessage();
}

void TPreviewForm::ReplacePages(PageList pages, PageRelayout relayout, const std::string &title,
                                const std::string &printFile) {
    m_pages = std::move(pages);
    m_relayout = std::move(relayout);
    m_title = title;
    // An empty file name falls back to the platform's default name for the title.
    m_printFile = printFile.empty() ? platform::defaultPrintFile(title) : printFile;
    // The printer format these pages were laid out for; FitPagesToPrinter compares against it to
    // decide whether to lay them out again.
    m_laidOutFor = printerFormat();
}

void TPreviewForm::ShowPages(PageList pages, PageRelayout relayout, const std::string &title,
                             const std::string &printFile) {
    ReplacePages(std::move(pages), std::move(relayout), title, printFile);
    // An empty page list still counts as one page, shown as a blank framed sheet because GetPage
    // gives null for it.
    SetPageCount(static_cast<int>(m_pages.size()));
    SetCurrentPage(1);
    RepaintPage(); // the first page may be new even when page 1 was shown before
    platform::showWindow(*this);
}

void TPreviewForm::updatePageControls() {
    // Previous and next show only with more than one page; on page 3 of 3, previous is enabled and
    // next is disabled.
    const bool several = m_pageCount > 1;
    m_tbtPrevPage->setVisible(several);
    m_tbtNextPage->setVisible(several);
    m_tbtPrevPage->setEnabled(m_currentPage > 1);
    m_tbtNextPage->setEnabled(m_currentPage < m_pageCount);
    statusBar()->showMessage(QString("Page %1 of %2").arg(m_currentPage).arg(m_pageCount));
}

void TPreviewForm::SetPageCount(int n) {
    // A count below one is taken as one, so m_pageCount is never zero and the clamp in
    // SetCurrentPage stays valid.
    if (n < 1)
        n = 1;
    m_pageCount = n;
    if (m_currentPage > m_pageCount)
        m_currentPage = m_pageCount;
    QStatusBar *bar = statusBar();
    const int barHeight = bar->sizeHint().height();
    // The window grows or shrinks by the bar's height, so the page area keeps its size; the height
    // never goes below 1.
    if (n > 1 && bar->isHidden()) {
        bar->show();
        resize(width(), height() + barHeight);
    } else if (n == 1 && !bar->isHidden()) {
        bar->hide();
        resize(width(), std::max(1, height() - barHeight));
    }
    updatePageControls();
    // Shown or hidden, the status bar changes the scroll area's size, so the page is placed again.
    LayoutPage();
}

void TPreviewForm::SetCurrentPage(int n) {
    n = std::clamp(n, 1, m_pageCount);
    // An unchanged page returns with no repaint, which is why ShowPages repaints on its own.
    if (n == m_currentPage)
        return;
    m_currentPage = n;
    updatePageControls();
    // A newly chosen page starts scrolled to its top-left corner.
    m_sbxMain->horizontalScrollBar()->setValue(0);
    m_sbxMain->verticalScrollBar()->setValue(0);
    RepaintPage();
}

TlmfImage *TPreviewForm::GetPage(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

TPreviewForm::PageFormat TPreviewForm::printerFormat() {
    if (!platform::printerAssigned())
        return {};
    platform::Printer &printer = platform::printer();
    return {printer.pageWidth(), printer.pageHeight(), printer.xDpi()};
}

bool TPreviewForm::FitPagesToPrinter() {
    if (!m_relayout)
        return true;
    const PageFormat now = printerFormat();
    if (now == m_laidOutFor)
        return true;
    PageList pages;
    // The relayout fills a fresh list, so a failure leaves the old pages and their format in
    // place.
    if (!m_relayout(pages))
        return false;
    m_pages = std::move(pages);
    m_laidOutFor = now;
    const int current = m_currentPage;
    SetPageCount(static_cast<int>(m_pages.size()));
    // Keeps the page number shown, clamped by SetCurrentPage when the new layout has fewer pages.
    SetCurrentPage(current);
    RepaintPage();
    return true;
}

void TPreviewForm::PrintPages(int from, int to) {
    printPages(from, to, false, {});
}

void TPreviewForm::PrintPagesAsked(int from, int to) {
    printPages(from, to, true, {});
}

void TPreviewForm::printPages(int from, int to, bool askFile, std::string file) {
    // A range that reaches outside 1 to m_pageCount prints nothing at all; with 3 pages, 2 to 5
    // prints neither page 2 nor page 3.
    if (from < 1 || from > m_pageCount || to < 1 || to > m_pageCount || from > to)
        return;
    // A plot is laid out again for the paper it goes on; never a shrunk page under its scale.
    if (!FitPagesToPrinter()) {
        // Nothing is printed when the pages cannot be laid out for the current paper.
        platform::dialogs().messageBox(NothingPrintedText, "Plot info", platform::MsgIcon::Information,
                                       platform::MsgButtons::Ok);
        return;
    }
    bool any = false;
    // Stops at the first page that exists; when every page in the range is null no document is
    // started.
    for (int p = from; p <= to && !any; ++p)
        any = GetPage(p - 1) != nullptr;
    if (!any)
        return;
    platform::Printer &printer = platform::printer();
    // Only an asked print offers the file choice, and cancelling it ends the print; otherwise the
    // file passed in is used as it is, even when empty.
    if (askFile && !platform::choosePrintFile(printer, m_printFile, file))
        return;
    printer.setTitle(m_title.empty() ? std::string("LMF Report") : m_title);
    printer.beginDoc(file);
    try {
        bool first = true;
        for (int p = from; p <= to; ++p) {
            TlmfImage *page = GetPage(p - 1);
            if (!page)
                continue;
            // A new sheet starts before each page except the first, and null pages are skipped
            // without a blank sheet.
            if (!first)
                printer.newPage();
            first = false;
            // Each page image is stretched to the printer's whole page.
            page->Draw(printer.canvas(), {0, 0, printer.pageWidth(), printer.pageHeight()});
        }
    } catch (...) {
        printer.abort(); // never a file of the pages drawn before the failure
        throw;
    }
    printer.endDoc();
}

void TPreviewForm::PrintAll() {
    // With no pages the range 1 to 0 fails the check in printPages, so nothing prints.
    PrintPages(1, static_cast<int>(m_pages.size()));
}

void TPreviewForm::PrintCurrent() {
    PrintPages(m_currentPage, m_currentPage);
}

drawing::PreviewGeometry TPreviewForm::geometry() const {
    drawing::PreviewGeometry g;
    // Without a printer the page and dpi fields keep their defaults.
    if (platform::printerAssigned()) {
        platform::Printer &printer = platform::printer();
        g.pageWidth = printer.pageWidth();
        g.pageHeight = printer.pageHeight();
        g.printerXDpi = printer.xDpi();
        g.printerYDpi = printer.yDpi();
    }
    g.screenPpi = static_cast<int>(platform::screenPixelsPerInch());
    // The scroll area's frame is subtracted on both sides; the client size is clamped at zero.
    const int frame = 2 * m_sbxMain->frameWidth();
    g.clientWidth = std::max(0, m_sbxMain->width() - frame);
    g.clientHeight = std::max(0, m_sbxMain->height() - frame);
    return g;
}

void TPreviewForm::LayoutPage() {
    m_pnlShadow->hide();
    if (!m_pageBox)
        return;
    m_pageBox->hide();
    const drawing::PreviewGeometry g = geometry();
    const drawing::PreviewPlacement p =
        drawing::layoutPreviewPage(m_zoomIndex, m_cbxScale->currentText().toStdString(), g);
    const QSize viewport = m_sbxMain->viewport()->size();
    // The sheet is at least the viewport's size, so the grey fills the whole view even when the
    // page is smaller.
    m_sheet->resize(std::max(p.horzRange, viewport.width()), std::max(p.vertRange, viewport.height()));
    m_sbxMain->horizontalScrollBar()->setValue(0);
    m_sbxMain->verticalScrollBar()->setValue(0);
    // Geometry is set even for a placement that is not visible; the page box then stays hidden.
    m_pageBox->setGeometry(p.left, p.top, p.width, p.height);
    if (!p.visible())
        return; // nothing to show at this size
    m_pageBox->show();
    // The shadow sits 4 pixels right and down from the page, and the page is raised above it.
    m_pnlShadow->setGeometry(p.left + 4, p.top + 4, p.width, p.height);
    m_pnlShadow->show();
    m_pageBox->raise();
    m_pageBox->update();
}

void TPreviewForm::RepaintPage() {
    if (m_pageBox)
        m_pageBox->update();
}

void TPreviewForm::DrawPage(platform::Canvas &canvas, int index, int w, int h) {
    // An index below the page count can still have no image; the sheet is then drawn blank inside
    // its frame.
    if (index < 0 || index >= m_pageCount || w <= 0 || h <= 0)
        return;
    canvas.pen = platform::Pen{platform::clBlack, platform::PenStyle::Solid, 1};
    canvas.brush = platform::Brush{platform::clWhite, platform::BrushStyle::Solid};
    canvas.rectangle({0, 0, w, h});
    // The fill starts one pixel in, so the 1-pixel black frame drawn just before stays visible.
    canvas.fillRect({1, 1, w - 1, h - 1});
    if (TlmfImage *page = GetPage(index))
        page->Draw(canvas, {0, 0, w, h});
}

void TPreviewForm::tbtPrintClick() {
    // A print in progress is aborted before a new one starts.
    if (platform::printerAssigned() && platform::printer().printing())
        platform::printer().abort();
    PrintPagesAsked(1, static_cast<int>(m_pages.size()));
}

void TPreviewForm::tbtPrintDialogClick() {
    platform::PrintRequest request;
    // last is at least 1, so the dialog gets a valid page range even when there are no pages.
    const int last = std::max(1, static_cast<int>(m_pages.size()));
    request.minPage = 1;
    request.maxPage = last;
    request.fromPage = std::min(m_currentPage, last);
    request.toPage = last;
    request.currentPage = request.fromPage;
    request.range = platform::PrintRequest::AllPages;
    request.printFile = m_printFile;
    platform::printer(); // no dialog without a printer
    if (!platform::dialogs().printDialog(request))
        return;
    // A file chosen in the dialog (on any printer) is this print's only.
    const std::string &file = request.printFile;
    // The dialog may have changed the printer, so the preview is placed again for its page before
    // printing; printPages lays the pages out again itself if needed.
    LayoutPage();
    switch (request.range) {
    case platform::PrintRequest::PageRange:
        // The range typed in the dialog is clamped to 1 to last before printing.
        printPages(std::max(1, request.fromPage), std::min(last, request.toPage), false, file);
        break;
    case platform::PrintRequest::CurrentPage:
        printPages(m_currentPage, m_currentPage, false, file);
        break;
    default:
        printPages(1, static_cast<int>(m_pages.size()), false, file);
        break;
    }
}

void TPreviewForm::tbtPrinterSetupDialogClick() {
    platform::Printer &printer = platform::printer();
    if (printer.printing())
        printer.abort();
    if (platform::dialogs().printerSetupDialog()) {
        // The result is not checked here; if the relayout fails the old pages stay, and printPages
        // reports the failure when printing.
        FitPagesToPrinter();
        LayoutPage();
    }
}

void TPreviewForm::tbtPrevPageClick() {
    SetCurrentPage(m_currentPage - 1);
}
void TPreviewForm::tbtNextPageClick() {
    SetCurrentPage(m_currentPage + 1);
}

void TPreviewForm::mniScaleClick(int index) {
    m_zoomIndex = index;
    // A typed zoom takes effect only when Enter is pressed.
    if (m_zoomIndex != drawing::kZoomTyped)
        showZoom();
}

void TPreviewForm::cbxScaleKeyDown() {
    // A typed text that is one of the entries counts as that entry.
    const int match = m_cbxScale->findText(m_cbxScale->currentText());
    if (match >= 0 && m_zoomIndex == drawing::kZoomTyped)
        m_zoomIndex = match;
    if (m_zoomIndex == drawing::kZoomTyped &&
        drawing::typedZoomPercent(m_cbxScale->currentText().toStdString()) == 0) {
        // Not a percentage: the page stays at the zoom it had, and the user learns why.
        const QString typed = m_cbxScale->currentText();
        // Goes back to the zoom last shown, both its index and its text.
        m_zoomIndex = m_shownZoomIndex;
        m_cbxScale->setEditText(m_shownZoomText);
        platform::dialogs().messageBox("\"" + typed.toStdString() +
                                           "\" is not a zoom: type a percentage from 1 to 1000, such as 120%",
                                       platform::programName(), platform::MsgIcon::Warning,
                                       platform::MsgButtons::Ok);
        return;
    }
    showZoom();
}

void TPreviewForm::showZoom() {
    // Records this zoom as the one to restore if a later typed value is rejected.
    m_shownZoomIndex = m_zoomIndex;
    m_shownZoomText = m_cbxScale->currentText();
    LayoutPage();
}

void TPreviewForm::btnRefreshClick() {
    LayoutPage();
    // The viewport is repainted too, so the grey around the page is redrawn.
    m_sbxMain->viewport()->update();
}

void TPreviewForm::Button1Click() {
    PrintPagesAsked(m_currentPage, m_currentPage);
}

void TPreviewForm::sbxMainMouseWheel(int delta) {
    QScrollBar *bar = m_sbxMain->verticalScrollBar();
    // The wheel delta is subtracted, so turning the wheel up scrolls toward the top; one 120-unit
    // notch moves the bar by 120.
    bar->setValue(bar->value() - delta);
}

void TPreviewForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The page is placed again once the window is shown and its sizes are final.
    LayoutPage();
}

void TPreviewForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    LayoutPage();
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_cbxScale || (m_cbxScale && watched == m_cbxScale->lineEdit())) &&
        event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cbxScaleKeyDown();
            // Consuming Enter keeps the combo box from handling it on its own as well.
            return true;
        }
    }
    if (m_sbxMain && watched == m_sbxMain->viewport()) {
        if (event->type() == QEvent::Wheel) {
            sbxMainMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
            // Consumed, so the scroll area does not scroll a second time for the same turn.
            return true;
        }
        if (event->type() == QEvent::Resize)
            LayoutPage();
    }
    return QMainWindow::eventFilter(watched, event);
}
