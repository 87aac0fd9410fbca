#pragma once

#include <QString>

// The program's data files (the send chime) sit in share/tazmir-korvu beside
// the program's bin folder once installed, and in build/share/tazmir-korvu,
// beside build/src, build/tests and build/bench, in the build tree: the same
// place relative to the program's folder either way.
QString dataFolderFor(const QString& programFolder);
// The running program's data file of that name.
QString programDataFile(const QString& name);
