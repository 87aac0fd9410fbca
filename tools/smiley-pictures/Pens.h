/*
 * Shared palette and drawing helpers for the smiley pictures. The shape builders return
 * QPainterPath objects in the caller's coordinates, and callers paint them with stroke or
 * fillOutlined, so shape and paint stay separate. letters is the only text helper; bold lettering
 * is centred in a box.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

// The colours, pens and shapes the smiley pictures are drawn with.

inline const QColor kOutline(0x5A, 0x3C, 0x00);
inline const QColor kInk(0x33, 0x22, 0x00);
inline const QColor kMouthRed(0xB3, 0x26, 0x2E);
inline const QColor kTonguePink(0xFF, 0x7A, 0xA2);
inline const QColor kTearBlue(0x4A, 0xA8, 0xFF);
inline const QColor kHeartRed(0xE0, 0x1E, 0x37);
inline const QColor kLeafGreen(0x3C, 0x9A, 0x2E);
inline const QColor kGold(0xFF, 0xC8, 0x00);
inline const QColor kHandSkin(0xFF, 0xD0, 0x9A);

QPen pen(const QColor& colour, qreal width);
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);
// Callers that leave out the width, such as the coffee cup and saucer, get a 0.8 outline.
void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
                  qreal width = 0.8);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath line(QPointF from, QPointF to);
QPainterPath curve(QPointF from, QPointF control, QPointF to);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath heart(QPointF centre, qreal size);
QPainterPath drop(QPointF tip, qreal size);
// Bold sans-serif lettering centred in box, pixels high.
void letters(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixels);
