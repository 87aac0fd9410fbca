/*
 * Waits shared by the web pane tests: showsPage runs the event loop until a pane is idle on the
 * given address and title, failing with what it shows instead once kPageWaitMs passes;
 * webEngineMapped tells whether the engine library is mapped.
 */
#include "webpane/PaneWaits.h"

#include "fixtures/FreshProcess.h"
#include "fixtures/Wait.h"

testing::AssertionResult showsPage(const WebBrowser& pane, const QString& address, const QString& title) {
    const auto atRest = [&] {
        return !pane.busy() && pane.locationUrl() == address && pane.locationName() == title;
    };
    if (waitInEventLoop(atRest, kPageWaitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "expected " << address.toStdString() << " \"" << title.toStdString() << "\", shows "
           << pane.locationUrl().toStdString() << " \"" << pane.locationName().toStdString() << "\""
           << (pane.busy() ? ", busy" : "");
}

bool webEngineMapped() {
    return libraryMapped("libQt6WebEngine");
}
