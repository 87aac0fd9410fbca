#pragma once

#include <QPixmap>
#include <QSize>

// The five looks of an xpButton's face at one size.
struct ButtonFaces {
    QPixmap empty;
    QPixmap hover;
    QPixmap down;
    QPixmap disabled;
    QPixmap focus;
};

// The size of a small, big or long button (xpButton::Size) in twips, and in
// pixels of the screen, which its pictures are drawn to.
struct ButtonTwips {
    int width;
    int height;
};
ButtonTwips buttonSizeTwips(int size);
QSize buttonFaceSize(int size);
// Drawn once per size and shared: every button of a size shows the same pictures.
const ButtonFaces& buttonFacesOf(int size);
