#include "platform/DrawnPicture.h"

#include <QPainter>

DrawnPicture::DrawnPicture(Draw draw, QWidget* parent) : QLabel(parent), m_draw(draw) {}

void DrawnPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_draw(size()));
}
