// xpButton's events: painting and hover, focus, and the mouse and keys raised
// as the desktop's events (positions in twips, keys as its codes).
#include "widgets/xpButton.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// Qt has changed the enabled state already: the face and the caption follow it.
void xpButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RefreshButton();
}

void xpButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, facePicture());
    EnableHoverTimer();
}

void xpButton::resizeEvent(QResizeEvent*) {
    RefreshButton();
}

// Nothing to follow while hidden; the next paint starts the poll again if the
// look can still change.
void xpButton::hideEvent(QHideEvent*) {
    Timer1.stop();
}

void xpButton::enterEvent(QEnterEvent*) {
    startHoverPoll();
}

void xpButton::focusInEvent(QFocusEvent*) {
    m_focused = true;
    showBox(Box::Focus);
}

void xpButton::focusOutEvent(QFocusEvent*) {
    m_focused = false;
    if (isEnabled()) // disabling takes the focus; the disabled face stays
        showBox(Box::Empty);
}

void xpButton::mousePressEvent(QMouseEvent* event) {
    m_look = Pressed;
    startHoverPoll();
    emitMouse(&xpButton::MouseDown, *event, buttonMask(event->button()));
}

void xpButton::mouseMoveEvent(QMouseEvent* event) {
    if (isOnCaption(event->position().toPoint()))
        return;
    emitMouse(&xpButton::MouseMove, *event, buttonMask(event->buttons()));
}

void xpButton::mouseReleaseEvent(QMouseEvent* event) {
    m_look = Normal;
    emitMouse(&xpButton::MouseUp, *event, buttonMask(event->button()));
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void xpButton::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(virtualKeyCode(*event), shiftMask(event->modifiers()));
    if (const int keyAscii = KeyAscii(*event); keyAscii != 0)
        emit KeyPress(keyAscii);
    event->accept();
}

void xpButton::keyReleaseEvent(QKeyEvent* event) {
    emit KeyUp(virtualKeyCode(*event), shiftMask(event->modifiers()));
    event->accept();
}

// The caption passes the mouse through to the face, but a move over it is
// not one over the face.
bool xpButton::isOnCaption(QPoint at) const {
    return rect().contains(at) && Label1->geometry().contains(at);
}

void xpButton::emitMouse(void (xpButton::*signal)(int, int, int, int), const QMouseEvent& event,
                         int buttons) {
    const QPoint at = event.position().toPoint();
    emit(this->*signal)(buttons, shiftMask(event.modifiers()), pixelsToTwips(at.x()), pixelsToTwipsY(at.y()));
}
