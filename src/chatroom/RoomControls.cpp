// The room window's controls: created at their design places, pictures first so
// that they lie behind, the web panes last so that they cover the room.
#include "chatroom/Channel.h"

#include "chatroom/RoomPictures.h"
#include "conversation/QueryPictures.h"
#include "platform/KeyEvents.h"
#include "platform/RichTextBox.h"
#include "platform/WebBrowser.h"
#include "support/WebAddresses.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DialogLook.h"
#include "widgets/Labels.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

namespace {

namespace D = RoomDesign;

// Every plain caption built here takes this colour through newLabel: the title, "Topic:", the
// count beside the list and the hint under the input line.
const QColor kInk(27, 58, 154);        // captions on the light face
const QColor kActionColour(0, 0, 192); // the clickable "Own Action"
// Only newShape uses this, as the one-pixel border of the white rectangles Shape1 and
// lstnicksShape.
const QColor kPanelBorder(120, 160, 230);

// The template argument lets one helper build both plain QLabels and the ClickableLabels of
// newClickableLabel; the label is made a child of client, then coloured.
template <typename Label = QLabel>
Label* newLabel(QWidget* client, const QString& caption, const QColor& colour) {
    auto* label = newPlainLabel<Label>(caption, client);
    setTextColour(label, colour);
    return label;
}

// Link-styled captions: kActionColour, a pointing-hand cursor and an underlined copy of the
// label's font. Their Click signals are connected in buildInputControls.
ClickableLabel* newClickableLabel(QWidget* client, const QString& caption) {
    auto* label = newLabel<ClickableLabel>(client, caption, kActionColour);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// A rectangle drawn around a control.
QFrame* newShape(QWidget* client) {
    auto* shape = new QFrame(client);
    // QColor::name() gives the "#rrggbb" form that fills %1.
    shape->setStyleSheet(
        QStringLiteral("QFrame { background: white; border: 1px solid %1; border-radius: 3px; }")
            .arg(kPanelBorder.name()));
    return shape;
}

// A button without focus leaves the caret where it was, so clicking Font or Smileys while typing
// keeps DataOut focused.
QPushButton* newIconButton(QWidget* client, const QIcon& icon, const QString& tip) {
    auto* button = new QPushButton(client);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The font is copied, changed and set back, so its family and size stay as they were.
void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

// Creation order is stacking order among siblings: pictures and shapes first lie at the back, the
// web panes built last lie on top. Each control is then given its design rectangle, converted from
// twips to pixels.
void Channel::buildWindow() {
    QWidget* client = newDesignClient(this);
    buildPictures(client);
    buildRoomControls(client);
    buildInputControls(client);
    buildFrameControls(client);
    // This must follow every build step, since the list reads the member pointers those steps set.
    listPlacedControls();
    for (std::size_t k = 0; k < m_placed.size(); ++k)
        m_placed[k]->setGeometry(twipsToPixels(m_geometry[k]));
    // The design minimum is an outer size, so the frame's share is taken off before it applies to
    // the client area.
    client->setMinimumSize(twipsToPixelsAtLeast(D::kMinWidth - D::kFrameWidth),
                           twipsToPixelsAtLeastY(D::kMinHeight - D::kFrameHeight));
    // The window opens at that minimum size.
    resize(client->minimumSize());
}

void Channel::buildPictures(QWidget* client) {
    Image4 = newPicture(client, QueryPictures::headerStrip, D::Design[D::Image4]);
    Image7 = newPicture(client, QueryPictures::headerEnd, D::Design[D::Image7]);
    Image10 = newPicture(client, QueryPictures::headerStrip, D::Design[D::Image10]);
    Image11 = newPicture(client, QueryPictures::headerEnd, D::Design[D::Image11]);
    Image9 = newPicture(client, QueryPictures::badge, D::Image9);
    lstNick2 = newPicture(client, QueryPictures::headerStrip, D::Design[D::lstNick2]);
    LstNick3 = newPicture(client, QueryPictures::headerEnd, D::Design[D::LstNick3]);
    lstNick1 = newPicture(client, RoomPictures::people, D::Design[D::lstNick1]);
    txt1 = newPicture(client, QueryPictures::inputArea, D::Design[D::txt1]);
    snd1 = newPicture(client, QueryPictures::edgeStrip, D::Design[D::snd1]);
    Image1 = newPicture(client, QueryPictures::edgeStrip, D::Design[D::Image1]);
    Image5 = newPicture(client, QueryPictures::badge, D::Design[D::Image5]);
    // The shapes come after the pictures but before DataIn and lstNicks, so those panes lie over
    // the rectangles drawn around them.
    Shape1 = newShape(client);
    lstnicksShape = newShape(client);
}

void Channel::buildRoomControls(QWidget* client) {
    // Right alignment keeps the caption's end in place when a layout row moves Label6's left edge
    // by its width.
    Label6 = newLabel(client, QStringLiteral("Korvu ChatRoom"), kInk);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold(Label6);
    Label2 = newLabel(client, QStringLiteral("Topic:"), kInk);
    setBold(Label2);
    rtbTopic = new RichTextBox(client);
    rtbTopic->setReadOnly(false);
    // One line high: no frame or margin may take from it.
    rtbTopic->setFrameStyle(QFrame::NoFrame);
    rtbTopic->setDocumentMargin(1);
    rtbTopic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtbTopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It shows the topic's first line, whole, wherever its caret went.
    connect(rtbTopic, &RichTextBox::Change, this, [this] { rtbTopic->verticalScrollBar()->setValue(0); });
    // Each relayout of the topic, such as new text or a new font, reaches fitTopicHeight, which
    // can make the box taller than its design height.
    connect(rtbTopic->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &Channel::fitTopicHeight);
    DataIn = new RichTextBox(client);
    DataIn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // its text wraps: see paneViewportResized
    // eventFilter watches this viewport for Resize events so the pane can rewrap its text.
    DataIn->viewport()->installEventFilter(this);
    lstNicks = new ListBoxView(client); // constant cost per change, whatever the room's size
    // The view only points at Nicks' model, so Nicks must outlive lstNicks.
    lstNicks->setModel(&Nicks.model());
    // No editing, so a double-click reaches lstNicks_DblClick through eventFilter instead of
    // opening an editor on the nick.
    lstNicks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstNicks->viewport()->installEventFilter(this);
    rtbTopic->raise(); // a topic in a large font reaches over the pane's top edge
    cmdCount = newLabel(client, QString(), kInk);
    setBold(cmdCount);
    // cmdCount is not in the placed list. It is placed here once, and neither buildWindow's loop
    // nor the layout rows move it.
    cmdCount->setGeometry(twipsToPixels(D::cmdCount));
    // Text1 and Label7 are created hidden and are not placed, and nothing here shows them.
    Text1 = new QLineEdit(client);
    Text1->hide();
    Label7 = new QLabel(client);
    Label7->hide();
}

void Channel::buildInputControls(QWidget* client) {
    Command3 = newIconButton(client, RoomPictures::fontIcon(), QStringLiteral("Font"));
    check1 = newIconButton(client, RoomPictures::smileyIcon(), QStringLiteral("Smileys"));
    // This button has no icon of its own: selectcolor, called at the end, draws its face.
    check2 = newIconButton(client, QIcon(), QStringLiteral("Colour"));
    command1 = newIconButton(client, RoomPictures::blockListIcon(), QStringLiteral("Block list"));
    connect(Command3, &QPushButton::clicked, this, &Channel::Command3_Click);
    connect(check1, &QPushButton::clicked, this, &Channel::check1_Click);
    connect(check2, &QPushButton::clicked, this, &Channel::check2_Click);
    connect(command1, &QPushButton::clicked, this, &Channel::command1_Click);
    Check3 = new QCheckBox(QStringLiteral("Bold"), client);
    Check4 = new QCheckBox(QStringLiteral("UnderLine"), client);
    Label1 = newClickableLabel(client, QStringLiteral("Own Action"));
    DataOut = new QLineEdit(client);
    auto* keys = new KeyEvents(DataOut);
    // The lambda passes on only the key code, dropping the signal's second argument.
    connect(keys, &KeyEvents::KeyDown, this, [this](int& keyCode, int) { DataOut_KeyDown(keyCode); });
    connect(keys, &KeyEvents::KeyPress, this, &Channel::DataOut_KeyPress);
    // A flat, borderless button showing only its picture acts as the send image while still
    // emitting clicked.
    Image2 = new QPushButton(client);
    Image2->setFlat(true);
    Image2->setToolTip(QStringLiteral("Send"));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setFocusPolicy(Qt::NoFocus);
    Image2->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    // The icon is made at the design size. The layout rows only move Image2 and never resize it,
    // so the icon keeps fitting.
    const QRect send = twipsToPixels(D::Design[D::Image2]);
    Image2->setIcon(QueryPictures::sendButton(send.size()));
    Image2->setIconSize(send.size());
    Label3 = newLabel(
        client, QStringLiteral("Type your message above and press Enter to send it to the room."), kInk);
    Label4 = newClickableLabel(client, QStringLiteral("About"));
    Label5 = newClickableLabel(client, QStringLiteral("Author"));
    for (QLabel* small : {Label4, Label5}) { // their design widths fit a smaller face
        QFont font = small->font();
        font.setPointSizeF(7.5);
        small->setFont(font);
    }
    connect(Label1, &ClickableLabel::Click, this, &Channel::Label1_Click);
    connect(Label4, &ClickableLabel::Click, this, &Channel::Label4_Click);
    connect(Label5, &ClickableLabel::Click, this, &Channel::Label5_Click);
    selectcolor(QStringLiteral("1")); // the colour button's face shows the colour chosen
}

void Channel::buildFrameControls(QWidget* client) {
    TBar = new QTabBar(client);
    // These captions are the keys TBar_Click looks up. A caption missing from that table makes its
    // tab do nothing.
    for (const char* caption : {"Home", "ChatRoom", "Misc"})
        TBar->addTab(QString::fromLatin1(caption));
    // Index 1 is "ChatRoom".
    TBar->setCurrentIndex(1); // the room shows at start
    TBar->setExpanding(false);
    TBar->setDrawBase(false);
    ToolBar1 = newBrowserToolBar(client, &Channel::ToolBar1_ButtonClick);
    Toolbar2 = newBrowserToolBar(client, &Channel::Toolbar2_ButtonClick);
    Home = new WebBrowser(client);
    Misc = new WebBrowser(client);
    // The panes cover the room's controls, with or without a page in them.
    for (WebBrowser* pane : {Home, Misc}) {
        // An opaque Base background keeps the room's controls from showing through a pane that
        // holds no page.
        pane->setAutoFillBackground(true);
        pane->setBackgroundRole(QPalette::Base);
        pane->setHomeAddress(WebAddresses::Home);
        pane->setSearchAddress(WebAddresses::Search);
    }
    // All four start hidden, matching the ChatRoom tab chosen above.
    for (QWidget* hidden : widgets(Home, Misc, ToolBar1, Toolbar2))
        hidden->hide();
}

// Six buttons keyed "Back" to "Search"; a button reports its key.
QToolBar* Channel::newBrowserToolBar(QWidget* client, void (Channel::*handler)(const QString&)) {
    auto* bar = new QToolBar(client);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // These keys match the table in browse, which ignores any key it does not know.
    for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
        QAction* button =
            bar->addAction(RoomPictures::toolbarIcon(QString::fromLatin1(key)), QString::fromLatin1(key));
        // The key travels in the action's data, so the handler does not depend on the visible
        // caption.
        button->setData(QString::fromLatin1(key));
    }
    connect(bar, &QToolBar::actionTriggered, this,
            [this, handler](QAction* button) { (this->*handler)(button->data().toString()); });
    return bar;
}

// The order must follow RoomDesign's Placed values, because m_placed[k] is sized from
// m_geometry[k] and the layout rows index both by those values.
void Channel::listPlacedControls() {
    const QList<QWidget*> placed = widgets(
        Image4, Image7, Label6, Label2, rtbTopic, DataIn, Image10, Image11, lstNick1, lstNick2, LstNick3,
        Shape1, lstnicksShape, lstNicks, ToolBar1, Toolbar2, txt1, snd1, Image1, Image5, Image2, DataOut,
        Command3, check1, check2, command1, Check3, Check4, Label1, Label3, Label4, Label5, Home, Misc, TBar);
    // The count is checked only in debug builds; std::copy writes PlacedCount pointers into
    // m_placed.
    Q_ASSERT(placed.size() == RoomDesign::PlacedCount);
    std::copy(placed.begin(), placed.end(), m_placed.begin());
}

void Channel::connectFrame() {
    // TBar_Click reads the new tab's caption, not the index passed with the signal.
    connect(TBar, &QTabBar::currentChanged, this, &Channel::TBar_Click);
}

// Routes the events of plain controls to the window's handlers.
bool Channel::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not consumed: it still falls through to Form::eventFilter below.
    if (watched == DataIn->viewport() && event->type() == QEvent::Resize)
        paneViewportResized();
    const bool mouseOnList =
        watched == lstNicks->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick);
    if (mouseOnList) {
        // Cast only a mouse event: casting any other event is undefined.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            // The press point, in viewport pixels, is converted to twips for lstNicks_MouseDown.
            const QPoint at = mouse->position().toPoint();
            lstNicks_MouseDown(buttonMask(mouse->button()), shiftMask(mouse->modifiers()),
                               pixelsToTwips(at.x()), pixelsToTwipsY(at.y()));
            // The right button leaves the selection as it is.
            return mouse->button() == Qt::RightButton;
        }
        // Only a left double-click opens a conversation, and the event still passes on.
        if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            lstNicks_DblClick();
    }
    return Form::eventFilter(watched, event);
}
