/*
 * Fixes the width once and reports the height for that width as both preferred and minimum size,
 * so a layout cannot squeeze lines away.
 */
#include "widgets/WrappedLabel.h"

WrappedLabel::WrappedLabel(const QString& text, int width, QWidget* parent) : ClickableLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setFixedWidth(width);
}

QSize WrappedLabel::sizeHint() const {
    return QSize(width(), heightForWidth(width()));
}

QSize WrappedLabel::minimumSizeHint() const {
    return sizeHint();
}
