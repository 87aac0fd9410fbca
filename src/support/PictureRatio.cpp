/*
 * Builds pictures at the program's pixel ratio.
 */
#include "support/PictureRatio.h"

#include <QGuiApplication>

qreal pictureRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap blankPicture(QSize size) {
    const qreal ratio = pictureRatio();
    // At ratio 1.5, a 16×16 size gives a 24×24 pixmap.
    QPixmap picture((QSizeF(size) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}
