#pragma once

#include "platform/DrawnPicture.h"
#include "platform/Twips.h"

#include <QLabel>

// The labels the windows make: text, its colour, and the program's drawn pictures.

// Nicks, hosts and topics reach labels from the network: no label reads its text
// as markup.
template <typename Label = QLabel> Label* newPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Sets the colour a label (or any widget) draws its text in.
void setTextColour(QWidget* widget, const QColor& colour);

// A picture of ours at its design place, drawn anew at the size the layout gives it.
QLabel* newPicture(QWidget* parent, DrawnPicture::Draw draw, const TwipsRect& design);
