#pragma once

#include <QLabel>

// A label of a fixed width that wraps its text and asks its layout for the
// height its lines take, also after its text changes. A plain wrapped label
// in a layout gets the height of a guess at its width, which cuts lines off
// wherever the font is larger than the guess.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    WrappedLabel(const QString& text, int width, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
