#pragma once

#include <QLabel>

// A picture stretched over its whole control, as an image control with Stretch
// set shows it. It is scaled as it is painted: a label that scales its contents
// itself keeps two more copies of the picture for as long as it lives.
class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
