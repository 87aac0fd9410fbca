/*
 * Decides whether to force the X11 platform, and builds the argv handed to the application object,
 * with "-platform xcb" appended when that is chosen.
 */
#include "platform/DisplayPlatform.h"

namespace {

// These are non-const arrays because m_values holds char*. Being static, they outlive any
// ApplicationArguments that points at them.
char kPlatformOption[] = "-platform";
char kX11Platform[] = "xcb";

bool platformChosen(const QStringList& arguments, const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
           arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

// Qt runs a program on a Wayland session as a Wayland client when it can.
bool waylandSession(const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

} // namespace

bool runsThroughX11(const QStringList& arguments, const QProcessEnvironment& environment) {
    // DISPLAY must be set as well, so a Wayland session without an X server keeps Qt's own choice.
    return !platformChosen(arguments, environment) && waylandSession(environment) &&
           !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

ApplicationArguments::ApplicationArguments(int argc, char** argv) : m_values(argv, argv + argc) {
    QStringList arguments;
    // argv[0], the program's name, is left out of the platform check.
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    if (runsThroughX11(arguments, QProcessEnvironment::systemEnvironment())) {
        m_values.push_back(kPlatformOption);
        m_values.push_back(kX11Platform);
    }
    // The count is taken before the null pointer is appended, so it excludes the terminator.
    m_count = static_cast<int>(m_values.size());
    m_values.push_back(nullptr); // argv ends in a null pointer
}
