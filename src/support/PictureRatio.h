#pragma once

#include <QPixmap>
#include <QSize>

// The pixel ratio the program's pictures are drawn and loaded at: the highest
// of the screens' (2 with QT_SCALE_FACTOR=2), as Qt picks an icon's files. A
// picture made at it is shown without being scaled up, so it stays sharp.
qreal pictureRatio();

// A transparent picture of a size in device-independent pixels, with
// pictureRatio() pixels to each; a painter on it draws in device-independent
// pixels, so drawing code stays the same at every ratio.
QPixmap blankPicture(QSize size);
