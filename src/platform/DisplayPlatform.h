#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <vector>

// The program places its own windows (the sign-in window centred, the notice
// sliding up at the bottom right), which a Wayland client cannot do. On a
// Wayland session that has an X server beside it (XWayland), the program
// therefore runs through that X server, unless the user chose a platform
// (QT_QPA_PLATFORM, or -platform).
bool runsThroughX11(const QStringList& arguments, const QProcessEnvironment& environment);

// The command line for the application object: the program's own, with
// "-platform xcb" added where runsThroughX11 says so. Passed as an argument
// rather than through the environment, so programs started from this one
// choose for themselves. Must outlive the application object, which keeps argv.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char** argv);
    int& count() { return m_count; }
    char** values() { return m_values.data(); }

private:
    int m_count = 0;
    std::vector<char*> m_values;
};
