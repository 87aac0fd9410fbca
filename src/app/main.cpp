#include "account/frmSplash.h"
#include "chatroom/RegisterWindows.h"
#include "platform/DisplayPlatform.h"
#include "platform/ProgramNames.h"
#include "platform/ScreenFonts.h"
#include "platform/ShownWindows.h"
#include "platform/WebEngineProcess.h"

#include <QApplication>

// The splash opens the program; the sign-in window it hands over to carries
// the rest of the start-up.
int main(int argc, char** argv) {
    prepareWebEngine();
    ApplicationArguments arguments(argc, argv);
    QApplication app(arguments.count(), arguments.values());
    nameProgram();
    installFontStandIns();
    registerWindows();
    reportShownWindows();
    frmSplash::form().show();
    return QApplication::exec();
}
