// The print preview ("Report"): the one window that shows recorded pages before they go to the
// printer. Printing code records its pages, hands them over with ShowPages (or ReplacePages,
// SetPageCount, SetCurrentPage and show), and the engineer pages through them, zooms, and prints
// all pages, the current page or a range chosen in the print dialog. The window owns its pages.
#pragma once

#include "drawing/PreviewLayout.h"
#include "drawing/lmf.h"
#include "platform/Canvas.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QPushButton;
class QScrollArea;
class QToolBar;
class TPreviewForm;

// The panel the current page is painted on; the wheel over it scrolls the page.
class TDrawPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TDrawPanel(TPreviewForm *owner, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    TPreviewForm *m_owner;
};

class TPreviewForm : public QMainWindow {
    Q_OBJECT
  public:
    using PageList = std::vector<std::unique_ptr<TlmfImage>>;
    // Lays the pages out again for the printer's page as it is now (a plot keeps its scale on
    // any paper); false when the engineer chose to go back without new pages.
    using PageRelayout = std::function<bool(PageList &)>;

    explicit TPreviewForm(QWidget *parent = nullptr);
    ~TPreviewForm() override;

    // ---- used by printing code
    // The recorded pages; page n (1-based) is entry n - 1.
    const PageList &Pages() const { return m_pages; }
    // Replaces (and frees) every page; pages given without a relayout are replayed onto
    // whatever paper the printer has. Title is the printed document's title (the report's or
    // the plot's); none gives "LMF Report". PrintFile is the file that "Print" and "Print
    // Current" offer when the printer writes to a file (platform::defaultPrintFile).
    void ReplacePages(PageList pages, PageRelayout relayout = {}, const std::string &title = {},
                      const std::string &printFile = {});
    // ReplacePages, SetPageCount (number of pages), SetCurrentPage (1), and shows the window in
    // front. The usual end of a print path.
    void ShowPages(PageList pages, PageRelayout relayout = {}, const std::string &title = {},
                   const std::string &printFile = {});
    // The printed document's title from now on (a plot laid out again at another scale).
    void SetDocumentTitle(const std::string &title) { m_title = title; }
    const std::string &DocumentTitle() const { return m_title; }
    const std::string &PrintFile() const { return m_printFile; }
    // When the printer's page (size, orientation, resolution) is no longer the one the pages
    // were laid out for and they can be laid out again, does so. False when the engineer went
    // back instead; the pages then stay as they were and must not be printed.
    bool FitPagesToPrinter();
    void SetPageCount(int n);
    void SetCurrentPage(int n);
    // The page at a 0-based index, or nullptr.
    TlmfImage *GetPage(int index) const;
    // Prints pages from..to (1-based) on the printer, one page a sheet, under the document's
    // title. An empty or invalid range, or one without recorded pages, starts no job; pages that
    // the engineer chose not to lay out again for the paper now set up are not printed, and a
    // message says so.
    void PrintPages(int from, int to);
    void PrintAll();
    void PrintCurrent();
    // What "Print" and "Print Current" do: as PrintPages, but a printer that writes to a file
    // first asks for the file (offering PrintFile) and before replacing one; a real printer
    // prints at once.
    void PrintPagesAsked(int from, int to);

    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    int ZoomIndex() const { return m_zoomIndex; }
    QWidget *PageBox() const;
    QString statusText() const;

    // Places the page panel for the zoom in force.
    void LayoutPage();
    void RepaintPage();
    // Paints page `index` (0-based) into (0, 0, w, h) of the canvas with a black frame.
    void DrawPage(platform::Canvas &canvas, int index, int w, int h);

    // ---- handlers
    void tbtPrintClick();
    void tbtPrintDialogClick();
    void tbtPrinterSetupDialogClick();
    void tbtPrevPageClick();
    void tbtNextPageClick();
    void mniScaleClick(int index);
    void cbxScaleKeyDown(); // Enter in the scale box: a typed value takes effect
    // Lays the page out at the chosen zoom and remembers it as the zoom shown.
    void showZoom();
    void btnRefreshClick();
    void Button1Click();
    void sbxMainMouseWheel(int delta);

  protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void updatePageControls();
    // File: the file chosen for the document on a printer that writes to a file; "" asks for
    // one (askFile) or takes the printer's own.
    void printPages(int from, int to, bool askFile, std::string file);
    drawing::PreviewGeometry geometry() const;

    PageList m_pages;
    PageRelayout m_relayout;
    std::string m_title;
    std::string m_printFile;
    struct PageFormat {
        int width = 0, height = 0, dpi = 0;
        bool operator==(const PageFormat &) const = default;
    };
    PageFormat m_laidOutFor; // the printer's page when the pages were laid out
    static PageFormat printerFormat();
    int m_pageCount = 1;
    int m_currentPage = 1;
    int m_zoomIndex = drawing::kZoomWholePage;
    // The zoom last laid out and its text, kept when a typed zoom is not a percentage.
    int m_shownZoomIndex = drawing::kZoomWholePage;
    QString m_shownZoomText;

    QToolBar *m_tbrMain = nullptr;
    QAction *m_tbtPrint = nullptr;
    QAction *m_tbtPrintDialog = nullptr;
    QAction *m_tbtPrinterSetupDialog = nullptr;
    QAction *m_tbtPrevPage = nullptr;
    QAction *m_tbtNextPage = nullptr;
    QComboBox *m_cbxScale = nullptr;
    QPushButton *m_btnRefresh = nullptr;
    QPushButton *m_button1 = nullptr;
    QScrollArea *m_sbxMain = nullptr;
    QWidget *m_sheet = nullptr; // the scrolled area holding the shadow and the page
    QFrame *m_pnlShadow = nullptr;
    TDrawPanel *m_pageBox = nullptr;
};

// Said when a print of pages that are not laid out for the paper now set up prints nothing.
inline constexpr const char *NothingPrintedText =
    "Nothing was printed: the plot is not laid out for the paper now set up. Print again to choose "
    "another scale, or choose another paper in Print Setup.";

// The program's preview, created on first use.
extern TPreviewForm *PreviewForm;
TPreviewForm &previewForm();
