// TGPanel, the plot panel control: shows a drawing from a screen-sized back buffer that the
// drawing objects draw into, and hosts the view commands (zoom out and in, pan, zoom window, fit
// all) with a rubber band and the right button to cancel or repeat. It reports mouse moves,
// presses and wheel turns to its owner (the position read-out), writes its drawing as DXF and
// plots it to the print preview. The view logic itself is drawing::PanelView; this class only
// supplies the buffer, the canvases, cursors and repaints.
#pragma once

#include "drawing/GPanelView.h"
#include "platform/ui/QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <string>

class QMenu;

class TGPanel : public QWidget, public drawing::PanelView {
    Q_OBJECT
  public:
    // Placed on Owner (also its parent), 50 by 50 pixels until the owner sizes it.
    explicit TGPanel(QWidget *Owner);
    ~TGPanel() override;

    // The back buffer (read only).
    const QImage &Bitmap() const { return m_bitmap; }
    // Shown at a right click before the click repeats or cancels a command; none by default.
    void setPopupMenu(QMenu *Menu) { m_popup = Menu; }

    // Plots the drawing to the print preview: asks for scale and rotation ("Plot info"), records
    // one page at the printer's page size with a header ("File:" FileName ... Note) and shows it.
    // Orientation 0 portrait, 1 landscape; Metric: the drawing is in metres. The plot state is
    // cleared on every way out. The preview keeps a copy of the drawing, so that a change of
    // paper before printing lays the page out again at the same scale.
    void Plot(const std::string &FileName, const std::string &Note, int Orientation, bool Metric = false);

    // ---- drawing::PanelView
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    int ScreenWidth() const override { return m_screenWidth; }
    int ScreenHeight() const override { return m_screenHeight; }
    platform::Canvas &BufferCanvas() override { return m_backCanvas; }
    platform::Canvas &ControlCanvas() override { return m_controlCanvas; }
    void ClearBitmap() override;
    void RepaintNow() override;
    void BandChanged() override;
    void SetBusyCursor(bool On) override;
    void SetHandCursor() override;
    void SetDefaultCursor() override;
    void BeginBufferPaint() override;
    void EndBufferPaint() override;

  signals:
    // The control's own events, after the panel has handled them (OnMouseMove, OnMouseDown,
    // OnMouseWheel, OnResize).
    void mouseMoved(int X, int Y);
    void mousePressed(Qt::MouseButton Button, int X, int Y);
    void mouseWheel(int Delta);
    void resized();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QImage m_bitmap;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    platform::QtCanvas m_backCanvas;
    // Drawing on the control itself goes through the back buffer and a repaint; this canvas
    // keeps the pen and font state of mode 1 and draws nothing.
    platform::QtCanvas m_controlCanvas;
    QPainter *m_bufferPainter = nullptr;
    int m_bufferPaintDepth = 0;
    QMenu *m_popup = nullptr;
};
