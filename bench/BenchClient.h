#pragma once

#include "ServerProcess.h"

#include <QString>

// Connects the room window of this process to the server, which plays one
// workload to it, and prints one "RESULT ..." line with the figures. The
// process must hold a QApplication.
int runWorkloadHere(const QString& name, const ServerProcess& server);

// The client's process: settings of its own, the offscreen platform unless one is
// given, an application object, then runWorkloadHere. server was started first.
int runClientProcess(int argc, char** argv, const QString& name, const ServerProcess& server);
