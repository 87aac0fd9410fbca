/*
 * Paints the label's pixmap scaled to the contents rectangle on each paint, with smooth filtering;
 * an empty label paints nothing.
 */
#include "platform/StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QLabel(parent) {}

void StretchedPicture::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), picture);
}
