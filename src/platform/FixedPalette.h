#pragma once

#include <QPalette>

// The old desktop drew its windows in fixed colours whatever the user's theme.
// A window that paints its own face (a colour, a picture) keeps its controls
// readable on it only with colours fixed too: this palette has every role set,
// so nothing of the desktop's scheme reaches the controls of a widget that has
// it, nor their children. face is the window's own background colour.
QPalette fixedPalette(const QColor& face);
