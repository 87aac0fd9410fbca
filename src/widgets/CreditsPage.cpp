/*
 * Lays out a credits window in one call: a fixed-width client with the picture at the top left and
 * a column of wrapped lines beside it, the first line as a heading and an optional link under
 * them. The window's size is then fixed to what that content needs.
 */
#include "widgets/CreditsPage.h"

#include "platform/Form.h"
#include "platform/Twips.h"
#include "widgets/DialogLook.h"
#include "widgets/Labels.h"
#include "widgets/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const QColor kLinkColour(20, 70, 200);
constexpr int kWidthTwips = 6000;
constexpr int kMarginLeft = 16;
constexpr int kMarginRight = 20;
constexpr int kMarginTopBottom = 16;
constexpr int kSpacing = 16;

void makeHeading(QLabel* label) {
    QFont heading = label->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    label->setFont(heading);
}

void makeLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, kLinkColour);
    label->setCursor(Qt::PointingHandCursor);
}

} // namespace

CreditsPage buildCreditsPage(Form& window, const QString& caption, const QPixmap& picture,
                             const QStringList& lines, const QString& linkText) {
    window.setWindowTitle(caption);
    auto* client = new QWidget(&window);
    applyDialogLook(client);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(kMarginLeft, kMarginTopBottom, kMarginRight, kMarginTopBottom);
    row->setSpacing(kSpacing);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    CreditsPage page{new QLabel(client), {}, nullptr};
    page.picture->setPixmap(picture);
    row->addWidget(page.picture, 0, Qt::AlignTop);
    row->addLayout(column, 1);
    // The lines wrap beside the picture.
    const int width = twipsToPixels(kWidthTwips);
    // The column gets the width left after the margins, the gap and the picture; if width came to
    // 400 px with a 100 px picture, that is 400 - 16 - 20 - 16 - 100 = 248 px.
    const int columnWidth = width - kMarginLeft - kMarginRight - kSpacing - page.picture->sizeHint().width();
    for (const QString& text : lines) {
        page.lines.push_back(new WrappedLabel(text, columnWidth, client));
        column->addWidget(page.lines.back());
    }
    // With no lines there is nothing to make a heading of.
    if (!page.lines.empty())
        makeHeading(page.lines.front());
    if (!linkText.isEmpty()) {
        page.link = new WrappedLabel(linkText, columnWidth, client);
        makeLink(page.link);
        column->addSpacing(4);
        column->addWidget(page.link);
    }
    column->addStretch();
    window.setCentralWidget(client);
    client->setFixedWidth(width);
    // The client's width is fixed first, so the wrapped labels' heights, and with them the
    // window's height, follow from that width.
    window.setFixedSize(window.sizeHint());
    return page;
}
