#pragma once

#include <QPainter>
#include <QSizeF>
#include <span>

// The smileys that are things rather than faces (a rose, a coffee, a lettered
// badge...), each drawn over its whole picture.
struct Thing {
    int index;
    void (*draw)(QPainter&, QSizeF);
};
// The things, by their smiley index.
std::span<const Thing> things();
