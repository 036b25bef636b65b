// Simple flat pictures drawn with QPainter on a 100 x 100 grid and scaled to the size asked.
#include "shell/ui/ScourPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// The fill colours shared by every drawing below; the dark variants mark decks, footings and
// scour-hole outlines against the lighter fills.
const QColor kWater(70, 140, 210);
const QColor kWaterDark(40, 100, 170);
const QColor kSoil(160, 120, 80);
const QColor kSoilDark(120, 85, 50);
const QColor kConcrete(170, 170, 175);
const QColor kConcreteDark(110, 110, 118);
const QColor kGrass(100, 160, 80);

// Starts fully transparent, so anything outside the drawn shapes shows whatever lies behind the
// picture.
QPixmap canvas(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

// Scaling by size / 100 lets each drawing use 0..100 grid units at any pixel size. For example,
// size 48 gives a factor of 0.48, so the grid point (50, 50) lands on pixel (24, 24).
void begin(QPainter &p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
}

// Draws white S-strokes 12 units wide on an 18-unit pitch, starting 4 units in from left, and
// keeps only strokes that end before right. For left 34 and right 100 the strokes start at x = 38,
// 56 and 74; the next one (92 + 12 = 104) is dropped. The white pen stays set after the call, so
// every caller draws its waves last.
void waves(QPainter &p, qreal left, qreal right, qreal y) {
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    for (qreal x = left + 4; x + 12 < right; x += 18) {
        QPainterPath w;
        w.moveTo(x, y);
        w.quadTo(x + 3, y - 3, x + 6, y);
        w.quadTo(x + 9, y + 3, x + 12, y);
        p.drawPath(w);
    }
}

// Shapes are painted back to front: each later fill covers earlier ones, so the bed hides the
// lower part of the water and the wall sits over the bed.
void drawAbutment(QPainter &p) {
    // Water with the scoured bed, the sloping bank, the abutment wall and the deck above.
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawRect(QRectF(30, 52, 70, 48));
    QPainterPath bed;
    bed.moveTo(0, 100);
    bed.lineTo(0, 38);
    bed.lineTo(30, 38);
    bed.lineTo(38, 84);
    // The control point at y 94 pulls the bed down between x 38 and 58, forming the scour hole at
    // the toe of the wall.
    bed.quadTo(48, 94, 58, 84);
    bed.lineTo(100, 84);
    bed.lineTo(100, 100);
    bed.closeSubpath();
    p.setBrush(kSoil);
    p.drawPath(bed);
    p.setBrush(kConcrete);
    p.drawRect(QRectF(22, 24, 12, 62));
    p.setBrush(kConcreteDark);
    p.drawRect(QRectF(6, 16, 94, 9));
    p.setBrush(kGrass);
    p.drawRect(QRectF(0, 36, 22, 4));
    waves(p, 34, 100, 60);
}

// The embankment goes first; the arch, opening, water band, bed and footings are then painted over
// it in that order.
void drawCulvert(QPainter &p) {
    // An embankment with an arch opening on footings and water flowing through.
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    QPainterPath bank;
    bank.moveTo(0, 80);
    bank.lineTo(22, 24);
    bank.lineTo(78, 24);
    bank.lineTo(100, 80);
    bank.closeSubpath();
    p.drawPath(bank);
    p.setBrush(kConcrete);
    QPainterPath arch;
    arch.moveTo(20, 82);
    arch.lineTo(20, 56);
    // The arc starts at 180 degrees and sweeps -180, passing over the top of the rectangle. Its
    // left end is at y = 30 + 52 / 2 = 56, which meets the preceding lineTo, so the outline has no
    // jump.
    arch.arcTo(QRectF(20, 30, 60, 52), 180, -180);
    arch.lineTo(80, 82);
    arch.closeSubpath();
    p.drawPath(arch);
    p.setBrush(QColor(45, 45, 55));
    QPainterPath opening;
    opening.moveTo(28, 82);
    opening.lineTo(28, 58);
    opening.arcTo(QRectF(28, 38, 44, 40), 180, -180);
    opening.lineTo(72, 82);
    opening.closeSubpath();
    p.drawPath(opening);
    // The water band is drawn after the dark opening so that the flow crosses both the opening and
    // the embankment face.
    p.setBrush(kWater);
    p.drawRect(QRectF(0, 68, 100, 14));
    p.setBrush(kSoil);
    p.drawRect(QRectF(0, 82, 100, 18));
    p.setBrush(kConcreteDark);
    p.drawRect(QRectF(16, 78, 14, 8));
    p.drawRect(QRectF(70, 78, 14, 8));
    waves(p, 0, 100, 74);
}

void drawPier(QPainter &p) {
    // The deck, the pier in the flow and the scour hole around its footing.
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawRect(QRectF(0, 44, 100, 56));
    QPainterPath bed;
    bed.moveTo(0, 100);
    bed.lineTo(0, 80);
    bed.lineTo(22, 80);
    bed.cubicTo(32, 98, 68, 98, 78, 80);
    bed.lineTo(100, 80);
    bed.lineTo(100, 100);
    bed.closeSubpath();
    p.setBrush(kSoil);
    p.drawPath(bed);
    p.setBrush(kConcreteDark);
    p.drawRect(QRectF(0, 10, 100, 10));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(26, 20, 48, 6));
    p.drawRect(QRectF(42, 26, 16, 58));
    p.setBrush(kConcreteDark);
    p.drawRect(QRectF(34, 84, 32, 6));
    // The waves are split at x 40..60 so they stop short of the pier (x 42..58). Each side fits
    // two strokes: x = 4 and 22 on the left, x = 64 and 82 on the right.
    waves(p, 0, 40, 52);
    waves(p, 60, 100, 52);
}

void drawUtilities(QPainter &p) {
    // A calculator.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(QRectF(18, 6, 64, 88), 8, 8);
    p.setBrush(QColor(200, 230, 200));
    p.drawRoundedRect(QRectF(26, 14, 48, 18), 3, 3);
    p.setPen(QPen(QColor(30, 60, 30), 2));
    p.drawLine(QPointF(52, 27), QPointF(68, 27));
    p.setPen(Qt::NoPen);
    // A 4 x 3 keypad of 13 x 10 keys on a 17 x 13 pitch from (26, 40). The last column ends at x =
    // 26 + 34 + 13 = 73, inside the display's 26..74 width; only the bottom-right key is orange.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 3 && c == 2 ? QColor(230, 120, 50) : QColor(210, 210, 215));
            p.drawRoundedRect(QRectF(26 + c * 17, 40 + r * 13, 13, 10), 2, 2);
        }
}

} // namespace

QPixmap programPicture(int size) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    begin(p, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 238, 250));
    // The background's corner radius of 14 matches the 14-unit quadTo corners of the river below,
    // so the water follows the rounded bottom edge.
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
    p.setBrush(kWater);
    QPainterPath river;
    river.moveTo(2, 70);
    river.lineTo(98, 70);
    river.lineTo(98, 84);
    river.quadTo(98, 98, 84, 98);
    river.lineTo(16, 98);
    river.quadTo(2, 98, 2, 84);
    river.closeSubpath();
    p.drawPath(river);
    // Two spans on three piers.
    p.setBrush(kConcrete);
    p.drawRect(QRectF(18, 46, 8, 36));
    p.drawRect(QRectF(46, 46, 8, 36));
    p.drawRect(QRectF(74, 46, 8, 36));
    p.setBrush(kConcreteDark);
    p.drawRect(QRectF(6, 38, 88, 9));
    p.setPen(QPen(kWaterDark, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree; sweeping from 0 to -180 degrees draws the lower half
    // of each ellipse. The centres at x 22, 50 and 78 match the pier centres, so each arc outlines
    // a scour hole under a pier.
    p.drawArc(QRectF(14, 78, 16, 10), 0, -180 * 16);
    p.drawArc(QRectF(42, 78, 16, 10), 0, -180 * 16);
    p.drawArc(QRectF(70, 78, 16, 10), 0, -180 * 16);
    // Each gap between piers fits one stroke; for 26..46 it starts at x 30, and the next one (48 +
    // 12 = 60) is dropped.
    waves(p, 26, 46, 76);
    waves(p, 54, 74, 76);
    return pm;
}

QList<QPixmap> launcherButtonPictures() {
    QList<QPixmap> list;
    // The array order fixes the list order: Abutment, Culvert, Pier, Utilities.
    void (*const painters[])(QPainter &) = {drawAbutment, drawCulvert, drawPier, drawUtilities};
    for (auto draw : painters) {
        QPixmap pm = canvas(100);
        QPainter p(&pm);
        begin(p, 100);
        draw(p);
        // The painter is ended before the pixmap is appended, so the stored picture holds the
        // finished drawing.
        p.end();
        list.append(pm);
    }
    return list;
}

} // namespace shell
