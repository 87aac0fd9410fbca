#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

// The program's own pictures, compiled into it from resources/pictures.qrc.

// The sizes the program's icon is drawn at: the hicolor theme's usual ones.
inline constexpr std::array kProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon: the windows' and the notification area's.
QIcon programIcon();
// A picture of resources/pictures by its name without ".png" ("splash",
// "banner"), at twice the pixels on a screen of a higher pixel ratio.
QPixmap programPicture(const QString& name);
