#pragma once

#include "platform/RichTextBox.h"

#include <QTextEdit>

// The text editor a RichTextBox holds: it shows the text and takes the user's
// input, and raises its events as the box's (RichTextBoxEvents.cpp).
class RichTextBox::Editor : public QTextEdit {
public:
    explicit Editor(RichTextBox& box);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RichTextBox& m_box;
    QPoint m_pressPosition;
    bool m_dragged = false;
    bool m_doubleClicked = false;
};
