#pragma once

// Names the program to Qt and so to the desktop: the folder of its settings and
// the class of its windows. It sets no display name: Qt would append one to
// every window title, and a title is its window's caption alone.
void nameProgram();
