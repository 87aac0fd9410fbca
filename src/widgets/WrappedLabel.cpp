#include "widgets/WrappedLabel.h"

WrappedLabel::WrappedLabel(const QString& text, int width, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFixedWidth(width);
}

QSize WrappedLabel::sizeHint() const {
    return QSize(width(), heightForWidth(width()));
}

QSize WrappedLabel::minimumSizeHint() const {
    return sizeHint();
}
