// Every window of the program, each opened and shown with its texts in place,
// for the tests of how windows look on any desktop.
#pragma once

#include <ostream>
#include <vector>

class QWidget;

struct WindowRow {
    const char* name;
    // Loads and shows the window, fully drawn and still: no timer left to
    // change what it shows.
    QWidget& (*open)();
    // It paints a face of its own, so its colours are fixed; a window of
    // plain controls (the traffic log) follows the desktop like its dialogs.
    bool ownFace = true;
};

inline void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<WindowRow>& everyWindow();
