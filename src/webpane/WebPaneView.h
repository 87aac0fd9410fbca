#pragma once

#include "platform/WebViewPlugin.h"

#include <QObject>

class QQuickItem;

// The browser view of a web pane, on the browser engine. It draws in a window
// of its own (a Qt Quick view) held inside the pane: a browser view among the
// pane's widgets would make the room window draw through OpenGL, and Qt
// would destroy and re-create the room window's native window (black for a
// moment) the first time a web tab is shown.
class WebPaneView : public QObject, public WebView {
public:
    // A view in parent; nullptr when the engine's view cannot be made (its Qt
    // Quick module missing), with the reason in the log.
    static WebPaneView* create(QWidget* parent);

    QWidget* widget() override { return m_container; }
    void openAddress(const QString& address) override;
    void goBack() override;
    void goForward() override;
    void stopLoading() override;
    void reloadPage() override;
    QString currentAddress() const override;
    QString pageTitle() const override;
    bool isLoading() const override;

private:
    WebPaneView(QWidget* container, QQuickItem* page);

    QWidget* m_container = nullptr; // holds the view, and this object
    QQuickItem* m_page = nullptr;   // the engine's view item
};
