/*
 * Grows a label to its size hint in each direction where it falls short.
 */
#include "widgets/LabelFit.h"

#include <QLabel>

void widenToText(QLabel& label) {
    label.resize(label.size().expandedTo(label.sizeHint()));
}
