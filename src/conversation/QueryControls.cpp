// The conversation window's construction, load and unload, and the table's view
// of it.
#include "conversation/Query.h"

#include "conversation/QueryDesign.h"
#include "conversation/QueryPictures.h"
#include "platform/KeyEvents.h"
#include "platform/RichTextBox.h"
#include "support/ColouredText.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DialogLook.h"
#include "widgets/LabelFit.h"
#include "widgets/Labels.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTime>

namespace {

// The flash timer fires every half second, from construction onward, and drives flsh_Timer.
constexpr int kFlashIntervalMs = 500;

// Each label is placed at its design rectangle, converted from twips, before widenToText sees it.
template <typename Label = QLabel>
Label* newLabel(QWidget* client, const QString& text, const TwipsRect& design) {
    auto* label = newPlainLabel<Label>(text, client);
    label->setGeometry(twipsToPixels(design));
    widenToText(*label);
    return label;
}

} // namespace

Query::Query() {
    // The controls must exist before connectControls, which connects through their pointers and
    // installs filters on them. The minimum size comes from the design's client area, and the
    // window opens at that size.
    QWidget* client = newDesignClient(this);
    buildControls(client);
    connectControls();
    setMinimumSize(twipsToPixels(QueryDesign::kClientWidth), twipsToPixels(QueryDesign::kClientHeight));
    resize(minimumSize());
    flsh.setInterval(kFlashIntervalMs);
    connect(&flsh, &QTimer::timeout, this, &Query::flsh_Timer);
    flsh.start();
}

Query::~Query() = default;

Query* Query::Create() {
    // Form_Load writes into DataIn, so it must run after the constructor has built the controls.
    // The window is left hidden.
    auto* window = new Query();
    window->Form_Load();
    return window;
}

// Pictures first: they lie behind the labels and the input line.
void Query::buildControls(QWidget* client) {
    buildPictures(client);
    buildConversation(client);
    buildLabels(client);
}

void Query::buildPictures(QWidget* client) {
    Image10 = newPicture(client, QueryPictures::headerStrip, QueryDesign::Image10);
    Image11 = newPicture(client, QueryPictures::headerEnd, QueryDesign::Image11);
    Image9 = newPicture(client, QueryPictures::badge, QueryDesign::Image9);
    txt1 = newPicture(client, QueryPictures::inputArea, QueryDesign::txt1);
    Image1 = newPicture(client, QueryPictures::edgeStrip, QueryDesign::Image1);
    snd1 = newPicture(client, QueryPictures::edgeStrip, QueryDesign::snd1);
    Image2 = new ClickableLabel(client); // sends; its size stays as the window resizes
    Image2->setGeometry(twipsToPixels(QueryDesign::Image2));
    // The send picture is drawn once, at its design size.
    Image2->setPixmap(QueryPictures::sendButton(Image2->size()));
    Image2->setCursor(Qt::PointingHandCursor);
}

void Query::buildConversation(QWidget* client) {
    DataIn = new RichTextBox(client);
    DataIn->setGeometry(twipsToPixels(QueryDesign::DataIn));
    DataOut = new QLineEdit(client);
    DataOut->setGeometry(twipsToPixels(QueryDesign::DataOut));
    // Focus is requested while the window is still hidden.
    DataOut->setFocus();
}

void Query::buildLabels(QWidget* client) {
    lblNick = newLabel(client, QStringLiteral("Chatter"), QueryDesign::lblNick);
    // Nicks are longer than the design's "Chatter": the label reaches to the host's.
    lblNick->resize(twipsToPixels(QueryDesign::lblHost.left - QueryDesign::lblNick.left), lblNick->height());
    lblNick->raise(); // over the badge, which reaches under its start
    setTextColour(lblNick, QueryDesign::kNickColour);
    lblHost = newLabel(client, QStringLiteral("user@host"), QueryDesign::lblHost);
    setTextColour(lblHost, QueryDesign::kNickColour);
    QFont hostFont(QStringLiteral("MS Sans Serif"));
    hostFont.setStyleHint(QFont::SansSerif);
    // The host font is 8.25 point and bold, with a sans-serif hint for systems that lack the named
    // face.
    hostFont.setPointSizeF(8.25);
    hostFont.setBold(true);
    lblHost->setFont(hostFont);
    cmdOptions = newLabel<ClickableLabel>(client, QStringLiteral("BuddyList"), QueryDesign::cmdOptions);
    Label6 = newLabel<ClickableLabel>(client, QStringLiteral("IgnoreList"), QueryDesign::Label6);
    Label7 = newLabel<ClickableLabel>(client, QStringLiteral("Font Settings"), QueryDesign::Label7);
    Label8 = newLabel<ClickableLabel>(client, QStringLiteral("Colour Settings"), QueryDesign::Label8);
    LabelAction = newLabel<ClickableLabel>(client, QStringLiteral("Own Action"), QueryDesign::LabelAction);
    setTextColour(LabelAction, QueryDesign::kActionColour);
    Label5 = newLabel<ClickableLabel>(client, QStringLiteral("Author"), QueryDesign::Label5);
    Label4 = newLabel<ClickableLabel>(client, QStringLiteral("Close"), QueryDesign::Label4);
}

void Query::connectControls() {
    connect(DataIn, &RichTextBox::MouseUp, this, &Query::DataIn_MouseUp);
    connect(DataIn, &RichTextBox::MouseMove, this, &Query::DataIn_MouseMove);
    connect(DataIn, &RichTextBox::DblClick, this, &Query::DataIn_DblClick);
    connect(DataIn, &RichTextBox::Click, this, &Query::DataIn_Click);
    // KeyEvents is given DataOut, and its KeyDown and KeyPress reach the handlers with the key
    // passed by reference.
    auto* keys = new KeyEvents(DataOut);
    connect(keys, &KeyEvents::KeyDown, this, &Query::DataOut_KeyDown);
    connect(keys, &KeyEvents::KeyPress, this, &Query::DataOut_KeyPress);
    connect(Image2, &ClickableLabel::Click, this, &Query::Image2_Click);
    connect(Label4, &ClickableLabel::Click, this, &Query::Label4_Click);
    connect(LabelAction, &ClickableLabel::Click, this, &Query::LabelAction_Click);
    connect(cmdOptions, &ClickableLabel::Click, this, &Query::cmdOptions_Click);
    connect(Label6, &ClickableLabel::Click, this, &Query::Label6_Click);
    connect(Label7, &ClickableLabel::Click, this, &Query::Label7_Click);
    connect(Label8, &ClickableLabel::Click, this, &Query::Label8_Click);
    connect(Label5, &ClickableLabel::Click, this, &Query::Label5_Click);
    // Each change to the pane is passed to CheckRTF with where it happened and how much was added.
    connect(DataIn, &RichTextBox::Change, this,
            [this](int position, int, int added) { CheckRTF(*DataIn, position, added); });
    // Moves without a button reach the form, the input line and the send picture too.
    centralWidget()->setMouseTracking(true);
    DataOut->setMouseTracking(true);
    Image2->setMouseTracking(true);
    // Each listed widget sends its events through eventFilter, where any mouse move marks the
    // conversation read. DataIn is not in the list; its moves go to DataIn_MouseMove instead.
    for (QObject* watched :
         {static_cast<QObject*>(centralWidget()), static_cast<QObject*>(DataOut),
          static_cast<QObject*>(Image2), static_cast<QObject*>(Label4), static_cast<QObject*>(LabelAction),
          static_cast<QObject*>(cmdOptions), static_cast<QObject*>(Label6), static_cast<QObject*>(Label7),
          static_cast<QObject*>(Label8), static_cast<QObject*>(Label5)})
        watched->installEventFilter(this);
}

void Query::Form_Load() {
    // The date is in the system locale's short form and the time in 24-hour form with leading
    // zeros, such as "09:05". The opening line is written in colour "3".
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    PutColouredText(*DataIn,
                    Colour("3") + QStringLiteral("Chat Started On ") + date + QStringLiteral(" - ") + time);
}

// The slot is free from here on; the window itself goes once control returns.
void Query::Form_Unload(bool&) {
    // Clearing the nick is what frees the table slot. cancel is left as it is.
    m_queryNick.clear();
    setWindowTitle(QString());
    lblNick->clear();
}

void Query::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Query::setLblNick(const QString& text) {
    lblNick->setText(text);
}

void Query::setLblHost(const QString& text) {
    lblHost->setText(text);
}

void Query::MakeVisible() {
    show();
}

void Query::bringToFront() {
    // show comes first because activateWindow needs a shown window; raise puts it above the
    // others.
    show();
    raise();
    activateWindow();
}

// Routes the events of the plain controls to the window's handlers.
bool Query::eventFilter(QObject* watched, QEvent* event) {
    // Any pointer move over a watched widget counts as the user touching the window. The event is
    // not consumed here but handed on to Form's filter.
    if (event->type() == QEvent::MouseMove)
        markRead();
    return Form::eventFilter(watched, event);
}
