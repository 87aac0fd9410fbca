/*
 * Small label helpers: one changes only the palette's WindowText colour, the other places a drawn
 * picture at its twip design rectangle.
 */
#include "widgets/Labels.h"

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* newPicture(QWidget* parent, DrawnPicture::Draw draw, const TwipsRect& design) {
    auto* picture = new DrawnPicture(draw, parent);
    picture->setGeometry(twipsToPixels(design));
    return picture;
}
