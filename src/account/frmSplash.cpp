/*
 * Shows a borderless splash of fixed size for two seconds: a picture stretched over the whole
 * client, with three white text blocks laid over it. Form_Load centres the window and starts the
 * timer. The timer's handler unloads the splash and then either shows the sign-in window or ends
 * the program.
 */
#include "account/frmSplash.h"

#include "account/Login.h"
#include "platform/ProgramEnd.h"
#include "platform/ScreenCentre.h"
#include "platform/TwipsGeometry.h"
#include "widgets/Labels.h"
#include "widgets/ProgramPictures.h"

#include <QLabel>

namespace {

constexpr int kShowMs = 2000;
// Each text block starts 2760 twips in and is 4200 wide, ending at 6960, inside the 7095-twip
// client. Vertically they take 480 to 900, 1080 to 2130 and 2400 to 3000 of its 3255.
constexpr TwipsRect kClient{0, 0, 7095, 3255};
constexpr TwipsRect kProductName{2760, 480, 4200, 420};
constexpr TwipsRect kFeatures{2760, 1080, 4200, 1050};
constexpr TwipsRect kCredits{2760, 2400, 4200, 600};

QLabel* newText(QWidget* parent, const QString& text, const TwipsRect& place, const QFont& font) {
    auto* label = newPlainLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    setTwipsGeometry(*label, place);
    return label;
}

} // namespace

frmSplash::frmSplash() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Picture1 = new QLabel(client);
    Picture1->setPixmap(programPicture(QStringLiteral("splash")));
    Picture1->setScaledContents(true); // the whole window, at any screen density
    setTwipsGeometry(*Picture1, kClient);

    QFont face(QStringLiteral("Arial"));
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(9);
    QFont title = face;
    title.setBold(true);
    title.setPointSizeF(12.5);
    QFont small = face;
    small.setPointSizeF(7.5);
    lblProductName = newText(client, QStringLiteral("TazmirKorvu Instant Messenger!"), kProductName, title);
    lblFeatures = newText(client,
                          QStringLiteral("Chat with everyone in the Korvu room\n"
                                         "Private conversations, smileys and colours\n"
                                         "Your buddies, always one click away"),
                          kFeatures, face);
    lblCredits =
        newText(client, QStringLiteral("Version 1.0\nMade by the Korvu Developers"), kCredits, small);
    // The window's size is the client design converted at the current screen density, so it
    // matches the picture placed at the same rect.
    setFixedSize(twipsToPixels(kClient).size());
    Timer1.setInterval(kShowMs);
    Timer1.setTimerType(Qt::PreciseTimer); // a coarse one may end the two seconds 100 ms early
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load() {
    centreOnScreen(*this);
    Timer1.start();
}

// Another instance running closes the sign-in window while it loads: then
// nothing is shown and the program ends.
void frmSplash::Timer1_Timer() {
    // Taking the sign-in window here loads it, so its load, which holds the instance test, has run
    // before closedWhileLoading is read.
    Login& login = Login::form();
    Unload();
    if (login.closedWhileLoading()) {
        endProgramAtOnce();
        return;
    }
    login.show();
}
