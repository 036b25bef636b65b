// The plot panel control: back buffer, painting with the rubber band, mouse and wheel events,
// cursors, and the plot to the print preview.
#include "drawing/ui/GPanel.h"

#include "drawing/PlotSheet.h"
#include "drawing/lmf.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/PrintMemo.h"
#include "engineering/StringU.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

TGPanel::TGPanel(QWidget *Owner) : QWidget(Owner) {
    setObjectName("GPanel");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSize screen(1024, 768);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        screen = s->size();
    m_screenWidth = std::max(1, screen.width());
    m_screenHeight = std::max(1, screen.height());
    m_bitmap = QImage(m_screenWidth, m_screenHeight, QImage::Format_RGB32);
    SetUpCanvases();
    ClearBitmap();
    resize(50, 50);
}

TGPanel::~TGPanel() {
    m_backCanvas.setPainter(nullptr);
    delete m_bufferPainter;
}

// ---- back buffer ----

void TGPanel::ClearBitmap() {
    const QColor bg = platform::toQColor(BGColor);
    if (m_bufferPainter)
        m_bufferPainter->fillRect(m_bitmap.rect(), bg);
    else
        m_bitmap.fill(bg);
}

void TGPanel::BeginBufferPaint() {
    if (m_bufferPaintDepth++ > 0)
        return;
    m_bufferPainter = new QPainter(&m_bitmap);
    m_backCanvas.setPainter(m_bufferPainter);
}

void TGPanel::EndBufferPaint() {
    if (m_bufferPaintDepth == 0 || --m_bufferPaintDepth > 0)
        return;
    m_backCanvas.setPainter(nullptr);
    m_bufferPainter->end();
    delete m_bufferPainter;
    m_bufferPainter = nullptr;
}

void TGPanel::RepaintNow() {
    repaint();
}

void TGPanel::BandChanged() {
    update();
}

// ---- cursors ----

void TGPanel::SetBusyCursor(bool On) {
    if (On)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TGPanel::SetHandCursor() {
    setCursor(Qt::PointingHandCursor);
}

void TGPanel::SetDefaultCursor() {
    unsetCursor();
}

// ---- events ----

void TGPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_bitmap, QRect(0, 0, width(), height()));
    if ((PanMode || ZoomWindowMode) && FirstPointSet && !NoBandShown) {
        // The band in exclusive-or over the buffer's copy; the buffer itself is never touched.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        const QPoint a(FirstPoint.x, FirstPoint.y), b(LastPoint.x, LastPoint.y);
        if (PanMode)
            p.drawLine(a, b);
        else
            p.drawRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
    }
}

void TGPanel::mousePressEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        MouseLeftDown(pos.x(), pos.y());
        emit mousePressed(Qt::LeftButton, pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        emit mousePressed(Qt::RightButton, pos.x(), pos.y());
        if (m_popup)
            m_popup->exec(event->globalPosition().toPoint());
        MouseRightDown();
    } else {
        emit mousePressed(event->button(), pos.x(), pos.y());
    }
}

void TGPanel::mouseMoveEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    MouseMove(pos.x(), pos.y());
    emit mouseMoved(pos.x(), pos.y());
}

void TGPanel::wheelEvent(QWheelEvent *event) {
    emit mouseWheel(event->angleDelta().y());
}

void TGPanel::resizeEvent(QResizeEvent *) {
    // A control larger than the screen (several monitors) gets a larger buffer.
    if (width() > m_bitmap.width() || height() > m_bitmap.height()) {
        QImage larger(std::max(width(), m_bitmap.width()), std::max(height(), m_bitmap.height()),
                      QImage::Format_RGB32);
        larger.fill(platform::toQColor(BGColor));
        QPainter p(&larger);
        p.drawImage(0, 0, m_bitmap);
        p.end();
        if (!m_bufferPainter)
            m_bitmap = std::move(larger);
    }
    emit resized();
}

// ---- plot ----

namespace {

// The kept plot laid out again on the printer's page as it is now, at the same scale. Where the
// drawing does not fit this paper, says so and offers the plot dialog for another scale, even when
// the engineer had chosen to plot it anyway on the paper before; false when the engineer goes back.
bool relayoutPlot(drawing::PlotSheet &Sheet, TPreviewForm::PageList &Pages) {
    platform::Printer &printer = platform::printer();
    drawing::PlotStateScope state;
    state.Begin(static_cast<int>(platform::screenPixelsPerInch()), printer.xDpi());
    const int pw = printer.pageWidth();
    const int ph = printer.pageHeight();
    drawing::PlotPageRequest &r = Sheet.Request;
    const drawing::PlotFit fit = Sheet.PlotFitOnPage(r.Scale, r.Angle, pw, ph, printer.xDpi());
    if (!fit.Fits) {
        if (!platform::askYesNo(drawing::PlotMisfitText(fit, r.Scale, r.Metric, r.Ratio) +
                                    " on the paper now set up. Choose another scale?",
                                "Plot info"))
            return false;
        // The scale offered is the one the question named.
        TGPlot2Form form;
        form.Metric = r.Metric;
        form.RatioForm = !r.Ratio.empty();
        form.OfferSmallest = true;
        form.PlotPanel = &Sheet;
        form.SuggestScale(printer.orientation() == platform::Orientation::Landscape ? 1 : 0, r.Angle);
        if (form.exec() != QDialog::Accepted)
            return false;
        std::string ratio;
        const double s = drawing::PlotScaleValue(form.ScaleEd->text().toStdString(), r.Metric, &ratio);
        const double a = drawing::TextToReal(form.AngleEd->text().toStdString());
        if (!(s > 0.0))
            RaiseError("The plotting scale must be a number greater than 0");
        r.Scale = s;
        r.Ratio = ratio;
        r.Angle = a;
        previewForm().SetDocumentTitle(drawing::PlotHeaderText(r));
    }
    Pages.push_back(Sheet.Page(pw, ph));
    return true;
}

} // namespace

void TGPanel::Plot(const std::string &FileName, const std::string &Note, int Orientation, bool Metric) {
    drawing::PlotStateScope state;
    platform::Printer &printer = platform::printer();
    TPreviewForm &preview = previewForm();
    state.Begin(static_cast<int>(platform::screenPixelsPerInch()), printer.xDpi());

    std::unique_ptr<TGPlot2Form> form;
    try {
        form = std::make_unique<TGPlot2Form>();
    } catch (...) {
        RaiseError("Error! Can not create plot scale form");
    }
    // Turned for the plot dialog; a plot that does not reach the preview leaves the printer turned
    // as it was, so a report printed next is not turned with it.
    struct KeepOrientation {
        platform::Printer &printer;
        platform::Orientation before;
        bool plotted = false;
        ~KeepOrientation() {
            if (plotted)
                return;
            try {
                printer.setOrientation(before);
            } catch (...) {
                // A printer that refuses to turn back keeps its orientation.
            }
        }
    } orientation{printer, printer.orientation()};
    printer.setOrientation(Orientation == 1 ? platform::Orientation::Landscape
                                            : platform::Orientation::Portrait);
    form->Metric = Metric;
    form->SetPanel(this);
    if (form->exec() != QDialog::Accepted)
        return;
    std::string ratio;
    const double s = drawing::PlotScaleValue(form->ScaleEd->text().toStdString(), Metric, &ratio);
    const double a = drawing::TextToReal(form->AngleEd->text().toStdString());
    form.reset();

    drawing::PlotPageRequest request;
    request.FileName = FileName;
    request.Note = Note;
    request.Date = shortDateText();
    request.Scale = s;
    request.Angle = a;
    request.PageWidth = printer.pageWidth();
    request.PageHeight = printer.pageHeight();
    request.ScreenWidth = m_screenWidth;
    request.ScreenHeight = m_screenHeight;
    request.Metric = Metric;
    request.Ratio = ratio;
    TPreviewForm::PageList pages;
    pages.push_back(PlotPage(request));
    auto sheet = std::make_shared<drawing::PlotSheet>(*this, request);
    preview.ShowPages(
        std::move(pages), [sheet](TPreviewForm::PageList &Pages) { return relayoutPlot(*sheet, Pages); },
        drawing::PlotHeaderText(request), platform::defaultPrintFile(FileName));
    orientation.plotted = true;
}
