/*
 * Drives the rising notice. Form_Load puts a window of no height just above the screen's lower
 * edge and starts Timer1. Each tick calls rise, which moves the top up and grows the height by
 * kStep until the full height is reached, then holds for four seconds. Later ticks call sink,
 * which shrinks the notice back down until it hides, stops the timer and unloads. place turns the
 * twip state into the window's geometry.
 */
#include "widgets/frmPopup.h"

#include "platform/EventPump.h"
#include "platform/Twips.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DialogLook.h"
#include "widgets/Labels.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kStep = 55;
constexpr int kBottomGap = 450;  // the lower edge stays this far above the screen's
constexpr int kTopWhenUp = 2190; // kBottomGap + kFullHeightTwips
constexpr int kSlideMs = 11;
constexpr int kHoldMs = 4000;

// A window is never less than a pixel high.
QRect twipsToPixels(int left, int top, int width, int height) {
    QRect pixels = twipsToPixels(TwipsRect{left, top, width, height});
    pixels.setHeight(std::max(1, pixels.height()));
    return pixels;
}
} // namespace

frmPopup::frmPopup() {
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    auto* central = new QWidget(this);
    central->setFont(designFace());
    Label1 = new QLabel(QStringLiteral("TazmirKorvu Messenger"), central);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont title = designFace();
    title.setBold(true);
    Label1->setFont(title);
    Label1->move(twipsToPixels(360), twipsToPixelsY(90));
    Label1->adjustSize(); // sized to its text
    Label2 = newPlainLabel<ClickableLabel>(
        QStringLiteral("Messenger is already running! DOUBLE CLICK HERE or Right Click in Korvu Icon "
                       "in system tray to chat now."),
        central);
    Label2->setGeometry(twipsToPixels(120, 600, 2415, 1095));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: #102040; background: transparent;"));
    connect(Label2, &ClickableLabel::Click, this, &frmPopup::chatRoomAsked);
    setCentralWidget(central);
    // The first tick comes after 1 ms; Timer1_Timer then sets the slide interval.
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, &frmPopup::Timer1_Timer);
}

int frmPopup::screenHeightTwips() {
    return pixelsToTwipsY(QGuiApplication::primaryScreen()->geometry().height());
}

int frmPopup::screenWidthTwips() {
    return pixelsToTwips(QGuiApplication::primaryScreen()->geometry().width());
}

void frmPopup::Form_Load() {
    DoEvents();
    m_height = 0;
    m_rising = true;
    m_top = screenHeightTwips() - kBottomGap;
    // The right edge stays 200 twips in from the screen's right edge.
    m_left = screenWidthTwips() - (kWidthTwips + 200);
    place();
    Timer1.start();
}

void frmPopup::Timer1_Timer() {
    Timer1.setInterval(kSlideMs);
    if (m_rising)
        rise();
    else
        sink();
}

void frmPopup::showMessage(const QString& text) {
    show();
    Label2->setText(text);
}

void frmPopup::rise() {
    m_top -= kStep;
    // The height grows as the top moves up, so the lower edge stays kBottomGap above the screen's
    // bottom.
    if (screenHeightTwips() - kBottomGap >= m_top)
        m_height += kStep;
    // Reaching the full height takes 32 ticks: from H-450 up to H-2190 is 1740 twips at 55 a step,
    // and the last step is clamped to exactly H-2190 and 1740 twips high.
    if (screenHeightTwips() - kTopWhenUp >= m_top) {
        m_top = screenHeightTwips() - kTopWhenUp;
        m_height = kFullHeightTwips;
        Timer1.setInterval(kHoldMs);
        m_rising = false;
    }
    place();
}

void frmPopup::sink() {
    // Sink steps only while a whole kStep remains; 1740 is not a multiple of 55, so after 31 steps
    // 35 twips are left and the notice closes.
    if (m_height - kStep < 0) {
        DoEvents();
        hide();
        Timer1.stop();
        Unload();
        return;
    }
    m_height -= kStep;
    m_top += kStep;
    place();
}

void frmPopup::place() {
    setGeometry(twipsToPixels(m_left, m_top, kWidthTwips, m_height));
}

void frmPopup::mouseDoubleClickEvent(QMouseEvent* event) {
    emit chatRoomAsked();
    event->accept();
}

void frmPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient spans the full height rather than the current one, so a partly risen notice
    // shows only its upper part.
    QLinearGradient face(0, 0, 0, twipsToPixelsY(kFullHeightTwips));
    face.setColorAt(0, QColor(40, 80, 160));
    face.setColorAt(0.25, QColor(120, 160, 230));
    face.setColorAt(1, QColor(230, 238, 250));
    painter.fillRect(rect(), face);
    painter.setPen(QColor(30, 60, 130));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
