// xpButton's properties and procedures: its size and pictures, caption and
// looks as the hover timer follows the cursor.
#include "widgets/xpButton.h"

#include "widgets/Labels.h"
#include "widgets/xpButtonFaces.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

namespace {

// The old desktop's timers never ticked faster than this; at 1 ms each hovered
// button would ask the display server where the pointer is a thousand times a second.
constexpr int kHoverIntervalMs = 15;

QFont defaultCaptionFont() {
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

xpButton::xpButton(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    Label1 = newPlainLabel(QString(), this);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on the caption is one on the face
    Label1->setFont(defaultCaptionFont());
    Timer1.setInterval(kHoverIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &xpButton::Timer1_Timer);
    m_caption = name;
    RefreshButton();
}

void xpButton::setButtonSize(int size) {
    m_buttonSize = size;
    RefreshButton();
}

void xpButton::setCaption(const QString& caption) {
    m_caption = caption;
    LayoutCaption();
}

QFont xpButton::captionFont() const {
    return Label1->font();
}

void xpButton::setCaptionFont(const QFont& font) {
    Label1->setFont(font);
    RefreshButton();
}

void xpButton::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    RefreshButton();
}

const QPixmap& xpButton::facePicture() const {
    switch (m_face) {
    case Box::Hover:
        return hoverBox;
    case Box::Down:
        return downBox;
    case Box::Disabled:
        return disabledBox;
    case Box::Focus:
        return focusBox;
    case Box::Empty:
        break;
    }
    return emptyBox;
}

// A size other than the three keeps the size and pictures it has.
void xpButton::RefreshButton() {
    switch (m_buttonSize) {
    case Small:
        SetSmall();
        break;
    case Big:
        SetBig();
        break;
    case Long:
        SetLong();
        break;
    default:
        break;
    }
    showBox(isEnabled() ? Box::Empty : Box::Disabled);
}

void xpButton::SetSmall() {
    applySize(Small);
}

void xpButton::SetBig() {
    applySize(Big);
}

void xpButton::SetLong() {
    applySize(Long);
}

void xpButton::applySize(int size) {
    setFixedSize(buttonFaceSize(size));
    const ButtonFaces& faces = buttonFacesOf(size);
    emptyBox = faces.empty;
    focusBox = faces.focus;
    hoverBox = faces.hover;
    downBox = faces.down;
    disabledBox = faces.disabled;
    LayoutCaption();
}

// Centred on the face; a caption wider than the face starts left of it and is clipped.
void xpButton::LayoutCaption() {
    setTextColour(Label1, isEnabled() ? m_foreColor : kWorkspaceGrey);
    Label1->setText(m_caption);
    Label1->resize(Label1->sizeHint());
    Label1->move((width() - Label1->width()) / 2, (height() - Label1->height()) / 2);
}

// The poll runs only while the look can change: the pointer is on the button
// or the look is not yet back to normal. An idle window costs nothing.
void xpButton::EnableHoverTimer() {
    if (m_look != Normal || underMouse())
        startHoverPoll();
}

void xpButton::startHoverPoll() {
    if (!Timer1.isActive())
        Timer1.start();
}

// A disabled button keeps its disabled face whatever the cursor does; the
// cursor is never over it, so a hovered look ends.
void xpButton::followHover(bool over) {
    if (!isEnabled()) {
        if (m_look == Hovered)
            m_look = Normal;
        return;
    }
    if (over) {
        if (m_look == Normal) {
            showBox(Box::Hover);
            m_look = Hovered;
        } else if (m_look == Pressed) {
            showBox(Box::Down);
        }
        return;
    }
    if (m_look == Normal)
        return;
    showBox(m_focused ? Box::Focus : Box::Empty);
    if (m_look != Pressed) // a pressed button stays pressed until its mouse-up
        m_look = Normal;
}

// Back to normal, or disabled (nothing moves its face then), the poll ends;
// the pointer's entry, a press or the next paint starts it again.
void xpButton::Timer1_Timer() {
    followHover(cursorIsOver());
    if (m_look == Normal || !isEnabled())
        Timer1.stop();
}

bool xpButton::cursorIsOver() const {
    if (!isEnabled())
        return false;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under == this || under == Label1;
}

void xpButton::showBox(Box box) {
    if (m_face == box)
        return;
    m_face = box;
    update();
}
