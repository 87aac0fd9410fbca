/*
 * Checks runsThroughX11, which judges from the arguments and environment whether the program goes
 * through X11. It does on a Wayland session, known by WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland,
 * that has DISPLAY set. It does not without DISPLAY, on an X11 session, or once the user names a
 * platform by QT_QPA_PLATFORM, -platform or --platform; an empty QT_QPA_PLATFORM is no choice.
 */
#include "platform/DisplayPlatform.h"
#include "fixtures/NamedRows.h"

namespace {

struct Session {
    const char* name;
    QStringList variables; // NAME=value
    QStringList arguments;
    bool throughX11;
};

void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

class DisplayPlatformTest : public testing::TestWithParam<Session> {};

TEST_P(DisplayPlatformTest, GoesThroughX11OnAWaylandSessionWithAnXServerUnlessTheUserChose) {
    // Starts empty, so the test's own environment takes no part.
    QProcessEnvironment environment;
    // Splits at the first '=' only, so "QT_QPA_PLATFORM=" sets the variable to an empty value
    // rather than leaving it out.
    for (const QString& variable : GetParam().variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    EXPECT_EQ(runsThroughX11(GetParam().arguments, environment), GetParam().throughX11);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayPlatformTest,
    testing::Values(
        Session{"WaylandWithXWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {}, true},
        Session{"WaylandSessionTypeWithXWayland", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, {}, true},
        Session{"WaylandWithoutXServer", {"WAYLAND_DISPLAY=wayland-0"}, {}, false},
        Session{"X11Session", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, {}, false},
        Session{"UserChoseByVariable",
                {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"},
                {},
                false},
        Session{"EmptyVariableIsNoChoice",
                {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM="},
                {},
                true},
        Session{"UserChoseByArgument",
                {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"},
                {"-platform", "wayland"},
                false},
        Session{"UserChoseByLongArgument",
                {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"},
                {"--platform", "wayland"},
                false}),
    RowName());

} // namespace
