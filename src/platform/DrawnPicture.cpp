/*
 * A label painted by calling its draw function with its current size on each paint.
 */
#include "platform/DrawnPicture.h"

#include <QPainter>

DrawnPicture::DrawnPicture(Draw draw, QWidget* parent) : QLabel(parent), m_draw(draw) {}

QPixmap DrawnPicture::picture() const {
    return m_draw(size());
}

void DrawnPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
}
