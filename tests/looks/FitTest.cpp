// Every caption fits its control, at any screen density: each label and check
// box shows its whole text, and each skinned button has its size in twips (its
// caption is a label on its face).
#include "looks/EveryWindow.h"

#include "fixtures/ClientFixture.h"
#include "fixtures/NamedRows.h"
#include "platform/Twips.h"
#include "widgets/xpButton.h"
#include "widgets/xpButtonFaces.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

class WindowFitTest : public ClientTest, public testing::WithParamInterface<WindowRow> {
protected:
    template <typename Control> static QList<Control*> shownControls(QWidget& window) {
        QList<Control*> shown;
        for (Control* control : window.findChildren<Control*>())
            if (control->isVisibleTo(&window))
                shown << control;
        return shown;
    }
};

// The room a label's text needs: its width on one line, or the height its
// lines take at the label's width.
QSize neededBy(const QLabel& label) {
    if (!label.wordWrap())
        return label.sizeHint();
    return QSize(label.width(), label.heightForWidth(label.width()));
}

std::string describe(const QWidget& control, const QString& text, QSize needed) {
    return QStringLiteral("%1 \"%2\": %3 x %4 shown, %5 x %6 needed")
        .arg(QString::fromLatin1(control.metaObject()->className()), text)
        .arg(control.width())
        .arg(control.height())
        .arg(needed.width())
        .arg(needed.height())
        .toStdString();
}

TEST_P(WindowFitTest, EveryLabelShowsItsWholeText) {
    QWidget& window = GetParam().open();
    for (QLabel* label : shownControls<QLabel>(window)) {
        if (label->text().isEmpty())
            continue;
        const QSize needed = neededBy(*label);
        EXPECT_TRUE(needed.width() <= label->width() && needed.height() <= label->height())
            << describe(*label, label->text(), needed);
        // Nor does what holds it cut it: a button's caption lies on its face.
        const QRect within = label->parentWidget()->rect();
        EXPECT_TRUE(within.contains(label->geometry()))
            << describe(*label, label->text(), needed) << " at " << label->x() << ", " << label->y() << " in "
            << within.width() << " x " << within.height();
    }
}

// Where a check box or an option button draws its caption, beside its mark.
QRect captionPlace(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool isCheckBox = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()->subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
}

TEST_P(WindowFitTest, EveryCheckBoxShowsItsWholeCaption) {
    QWidget& window = GetParam().open();
    for (QAbstractButton* button : shownControls<QAbstractButton>(window)) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button))
            continue;
        const QFontMetrics metrics(button->font());
        const QSize needed(metrics.horizontalAdvance(button->text()), metrics.height());
        const QRect place = captionPlace(*button);
        EXPECT_TRUE(needed.width() <= place.width() && needed.height() <= place.height())
            << describe(*button, button->text(), needed) << "; its caption has " << place.width() << " x "
            << place.height();
    }
}

TEST_P(WindowFitTest, EverySkinnedButtonHasItsSizeInTwips) {
    QWidget& window = GetParam().open();
    for (xpButton* button : shownControls<xpButton>(window)) {
        const ButtonTwips twips = buttonSizeTwips(button->ButtonSize());
        EXPECT_EQ(button->size(), twipsToPixels(TwipsRect{0, 0, twips.width, twips.height}).size())
            << button->Caption().toStdString();
        EXPECT_EQ(button->facePicture().deviceIndependentSize().toSize(), button->size())
            << button->Caption().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFitTest, testing::ValuesIn(everyWindow()), RowName());

} // namespace
