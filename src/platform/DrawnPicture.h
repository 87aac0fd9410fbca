#pragma once

#include <QLabel>

// A picture the program draws, drawn at the control's size each time the control
// is painted: nothing is kept between paints, and the picture fits whatever size
// the layout gives the control.
class DrawnPicture : public QLabel {
    Q_OBJECT
public:
    using Draw = QPixmap (*)(QSize);
    DrawnPicture(Draw draw, QWidget* parent);

    // The picture as the next paint draws it.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Draw m_draw;
};
