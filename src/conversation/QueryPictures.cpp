/*
 * Each function draws one of the conversation window's pictures into a new pixmap from
 * blankPicture at the size asked for, built afresh on every call with nothing cached. They share
 * three blues and the band gradient, so the header strip and its end shade alike.
 */
#include "conversation/QueryPictures.h"

#include "support/PictureRatio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// kDeep is for outlines and marks; kMid and kLight are the two ends of most of the gradients.
const QColor kDeep(40, 80, 160);
const QColor kMid(120, 160, 230);
const QColor kLight(230, 238, 250);

// The header band is light, so the dark blue nick and host read on it.
QLinearGradient band(const QRectF& r) {
    // The gradient runs down the rectangle, light at its top edge and mid at its bottom.
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, kLight);
    gradient.setColorAt(1, kMid);
    return gradient;
}

} // namespace

QPixmap QueryPictures::badge(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Small and high: the nick's label starts over the badge's lower right.
    const QRectF bubble(1, 1, size.width() * 0.55, size.height() * 0.4);
    QPainterPath path;
    path.addRoundedRect(bubble, 5, 5);
    QPolygonF tail;
    // The tail runs from a quarter of the way across the bubble's bottom down to 3 px above the
    // picture's bottom, a fifth of the way across, then back up to halfway across. It starts 1 px
    // inside the bubble so the two shapes overlap.
    tail << QPointF(bubble.left() + bubble.width() * 0.25, bubble.bottom() - 1)
         << QPointF(bubble.left() + bubble.width() * 0.2, size.height() - 3)
         << QPointF(bubble.left() + bubble.width() * 0.5, bubble.bottom() - 1);
    path.addPolygon(tail);
    // Winding fill and simplified() merge the rounded rectangle and the tail into one outline, so
    // the pen does not stroke across the joint.
    path.setFillRule(Qt::WindingFill);
    QLinearGradient fill(bubble.topLeft(), bubble.bottomLeft());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, kMid);
    painter.setPen(QPen(kDeep, 1.2));
    painter.setBrush(fill);
    painter.drawPath(path.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDeep);
    // The three dots sit at one, two and three quarters of the bubble's width on its middle line,
    // each with a radius of 14% of its height.
    const qreal dot = bubble.height() * 0.14;
    for (int k = 1; k <= 3; ++k)
        painter.drawEllipse(QPointF(bubble.left() + bubble.width() * k / 4.0, bubble.center().y()), dot, dot);
    return picture;
}

QPixmap QueryPictures::headerStrip(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    const QRect area(QPoint(), size);
    painter.fillRect(area, band(area));
    painter.setPen(QColor(255, 255, 255, 90));
    // A translucent white line one pixel down gives the band a highlight along its top.
    painter.drawLine(0, 1, size.width(), 1);
    return picture;
}

QPixmap QueryPictures::headerEnd(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rectangle starts one width to the left, so only its rounded right half falls in the
    // picture. For 20×30 it spans x from -20 to 20, with radii 16 and 15.
    const QRectF r = QRectF(QPointF(), size).adjusted(-size.width(), 0, 0, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band(r));
    painter.drawRoundedRect(r, size.width() * 0.8, size.height() * 0.5);
    return picture;
}

QPixmap QueryPictures::sendButton(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset 2 px on each side, so the 1.5 px outline is not cut off.
    const QRectF face = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
    // Moving the centre up and left by a fifth of the face puts the light spot towards the top
    // left.
    QRadialGradient fill(face.center() - QPointF(face.width() / 5, face.height() / 5), face.width() * 0.7);
    fill.setColorAt(0, kLight);
    fill.setColorAt(1, kDeep);
    painter.setPen(QPen(kDeep.darker(130), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(face);
    const qreal w = face.width();
    const qreal h = face.height();
    QPolygonF arrow;
    // A right-pointing arrow. The shaft runs from 25% to 50% across, between 40% and 60% of the
    // height. The head runs from 50% across to its tip at 80%, spanning 22% to 78% of the height.
    arrow << QPointF(face.left() + w * 0.25, face.top() + h * 0.4)
          << QPointF(face.left() + w * 0.5, face.top() + h * 0.4)
          << QPointF(face.left() + w * 0.5, face.top() + h * 0.22)
          << QPointF(face.left() + w * 0.8, face.center().y())
          << QPointF(face.left() + w * 0.5, face.top() + h * 0.78)
          << QPointF(face.left() + w * 0.5, face.top() + h * 0.6)
          << QPointF(face.left() + w * 0.25, face.top() + h * 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    return picture;
}

QPixmap QueryPictures::edgeStrip(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    // Mid at both sides and light in the middle, across the width.
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0, kMid);
    fill.setColorAt(0.5, kLight);
    fill.setColorAt(1, kMid);
    painter.fillRect(QRect(QPoint(), size), fill);
    return picture;
}

QPixmap QueryPictures::inputArea(QSize size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, kLight);
    fill.setColorAt(1, QColor(190, 208, 240));
    painter.fillRect(QRect(QPoint(), size), fill);
    painter.setPen(kMid);
    // A mid-blue line along the top row marks the panel's upper edge.
    painter.drawLine(0, 0, size.width(), 0);
    return picture;
}
