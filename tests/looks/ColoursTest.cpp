// Under a dark desktop palette every window draws exactly as under a light
// one: the windows paint their own faces, so their text colours are fixed too.
#include "looks/EveryWindow.h"

#include "fixtures/ClientFixture.h"
#include "fixtures/DesktopPalettes.h"
#include "fixtures/NamedRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <set>
#include <string>

namespace {

class WindowColoursTest : public ClientTest, public testing::WithParamInterface<WindowRow> {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        QApplication::setCursorFlashTime(0); // a caret that does not blink draws the same each time
    }
    void TearDown() override {
        ClientTest::TearDown();
        useDesktopPalette(lightDesktopPalette());
    }

    // The window's client area as drawn under the desktop palette given; the
    // menu bar belongs to the desktop and is left out.
    QImage drawnUnder(const QPalette& palette) {
        resetClient();
        useDesktopPalette(palette);
        auto& window = static_cast<QMainWindow&>(GetParam().open());
        m_client = window.centralWidget();
        return window.grab(m_client->geometry()).toImage();
    }

    // The controls under the pixels that differ, by class, name and text.
    std::set<std::string> controlsWhereDifferent(const QImage& a, const QImage& b) const {
        std::set<std::string> controls;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    controls.insert(describe(m_client->childAt(QPoint(x, y) / a.devicePixelRatio())));
        return controls;
    }

    static std::string describe(const QWidget* control) {
        if (!control)
            return "the window's face";
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        return QStringLiteral("%1 %2 \"%3\"")
            .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(), text)
            .toStdString();
    }

    QWidget* m_client = nullptr;
};

TEST_P(WindowColoursTest, DrawsTheSameUnderADarkDesktopPalette) {
    if (!GetParam().ownFace)
        GTEST_SKIP() << "follows the desktop";
    const QImage light = drawnUnder(lightDesktopPalette());
    const QImage dark = drawnUnder(darkDesktopPalette());
    ASSERT_EQ(light.size(), dark.size());
    const std::set<std::string> different = controlsWhereDifferent(light, dark);
    EXPECT_TRUE(different.empty()) << testing::PrintToString(different);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowColoursTest, testing::ValuesIn(everyWindow()), RowName());

} // namespace
