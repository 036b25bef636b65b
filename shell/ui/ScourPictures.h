// The program's own pictures, drawn at start: the program picture (a bridge over a river) and
// the four launcher button pictures (abutment, culvert, pier, utilities).
#pragma once

#include <QList>
#include <QPixmap>

namespace shell {

QPixmap programPicture(int size);
// The launcher's picture list: 100 x 100 pixels, in the order Abutment, Culvert, Pier, Utilities.
QList<QPixmap> launcherButtonPictures();

} // namespace shell
