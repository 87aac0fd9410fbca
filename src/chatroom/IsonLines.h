#pragma once

#include <QStringList>

// The ISON lines that ask the server for nicks: as many as it takes, each
// within the protocol's 512 bytes with its CR LF and its 15 parameters (a
// server ignores any past them), each nick followed by one blank. A stored
// entry is cut at its blanks, as the server would read it; a nick too long for
// any line is left out, as no server has one like it.
QStringList isonLines(const QStringList& nicks);
