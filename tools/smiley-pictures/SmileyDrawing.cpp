/*
 * Renders one smiley picture by its index. The size comes from the wide-cell table or the 18x18
 * default, and the image starts fully transparent. Drawing goes to drawFace if faces() lists the
 * index, otherwise to the matching thing's draw function. drawnSmileyIndices gathers every index
 * both tables cover.
 */
#include "SmileyDrawing.h"

#include "Face.h"
#include "Things.h"

#include <QPainter>
#include <algorithm>
#include <span>

namespace {

// The picker's cells in pixels; all others are 18x18.
struct Cell {
    int index;
    QSize size;
};

const Cell kWideCells[] = {
    {16, QSize(69, 16)}, {64, QSize(57, 15)}, {58, QSize(42, 18)},
    {78, QSize(33, 18)}, {80, QSize(32, 18)}, {65, QSize(30, 18)},
};

// Linear search over any table whose entries have an int index. It returns the first match or
// nullptr, so a repeated index is shadowed by its earlier entry.
template <typename Entry> const Entry* entryFor(std::span<const Entry> table, int index) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [index](const Entry& entry) { return entry.index == index; });
    return found != table.end() ? &*found : nullptr;
}

QSize cellSize(int index) {
    const Cell* wide = entryFor<Cell>(kWideCells, index);
    return wide ? wide->size : QSize(18, 18);
}

} // namespace

std::vector<int> drawnSmileyIndices() {
    std::vector<int> indices;
    for (const Face& face : faces())
        indices.push_back(face.index);
    for (const Thing& thing : things())
        indices.push_back(thing.index);
    // The list is sorted but not deduplicated, so an index in both tables appears twice.
    std::sort(indices.begin(), indices.end());
    return indices;
}

// Faces are checked first, so an index in both tables is drawn as a face. An index in neither
// still yields a transparent image of its cell size.
QImage drawSmileyPicture(int index) {
    const QSize size = cellSize(index);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const Face* face = entryFor(faces(), index))
        drawFace(painter, *face, QSizeF(size));
    else if (const Thing* thing = entryFor(things(), index))
        thing->draw(painter, QSizeF(size));
    return picture;
}
