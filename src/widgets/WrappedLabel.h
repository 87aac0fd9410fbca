#pragma once

#include "widgets/ClickableLabel.h"

// A label of a fixed width that wraps its text and asks its layout for the
// height its lines take, also after its text changes. A plain wrapped label
// in a layout gets the height of a guess at its width, which cuts lines off
// wherever the font is larger than the guess. It reports clicks, for the
// wrapped links.
class WrappedLabel : public ClickableLabel {
    Q_OBJECT
public:
    WrappedLabel(const QString& text, int width, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
