#pragma once

#include <QStringList>

// The windows name the fonts of the desktop they were designed on: Arial,
// Tahoma, MS Sans Serif, Times New Roman. A Linux desktop rarely has them, and
// its fallback is wider, which cuts captions laid out for the named font. Each
// name stands for one installed font with (nearly) the same advance widths:
//
//   Arial, MS Sans Serif  Liberation Sans        (fonts-liberation; MS Sans
//                                                 Serif's outline successor has
//                                                 Arial's widths)
//   Times New Roman       Liberation Serif       (fonts-liberation)
//   Tahoma                DejaVu Sans Condensed  (fonts-dejavu-extra; within
//                                                 about 1% of Tahoma's widths,
//                                                 where DejaVu Sans is 12% wider)
//
// A desktop that has the named font itself keeps it.
struct FontStandIn {
    const char* named;
    const char* installed;
};
inline constexpr FontStandIn kFontStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Tahoma", "DejaVu Sans Condensed"},
};

// Lets every font asked for by a name of the table draw with its stand-in.
// Called once at start, after the application object exists.
void installFontStandIns();

// The screen's font list: the installed families and the names of the table
// whose stand-in is installed, so a window's or a setting's font name is found
// in it.
QStringList screenFontNames();
