/*
 * Wraps a QML page loaded from resources in a widget container. Navigation calls the page's QML
 * methods by name, and queries read its url, title and loading properties. create prints the QML
 * errors and returns null when the page has no root item.
 */
#include "webpane/WebPaneView.h"

#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>
#include <QWidget>

WebPaneView* WebPaneView::create(QWidget* parent) {
    auto* view = new QQuickView;
    // The page's root item follows the view's size.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/webpane/WebPane.qml")));
    QQuickItem* page = view->rootObject();
    if (!page) {
        for (const QQmlError& error : view->errors())
            qWarning("%s", qPrintable(error.toString()));
        // The view was never handed to a container, so it is deleted here.
        delete view;
        return nullptr;
    }
    // The container owns the view.
    return new WebPaneView(QWidget::createWindowContainer(view, parent), page);
}

// This object goes with its container.
WebPaneView::WebPaneView(QWidget* container, QQuickItem* page)
    : QObject(container), m_container(container), m_page(page) {
    // StrongFocus lets the container take keyboard focus by both tab and click.
    m_container->setFocusPolicy(Qt::StrongFocus);
}

void WebPaneView::openAddress(const QString& address) {
    // Addresses may come as a user types them ("www.example.net"), as a
    // browser's address box takes them.
    m_page->setProperty("url", QUrl::fromUserInput(address));
}

void WebPaneView::goBack() {
    // If the page has no such method, invokeMethod returns false, which is ignored here, and
    // nothing happens.
    QMetaObject::invokeMethod(m_page, "goBack");
}

void WebPaneView::goForward() {
    QMetaObject::invokeMethod(m_page, "goForward");
}

void WebPaneView::stopLoading() {
    QMetaObject::invokeMethod(m_page, "stop");
}

void WebPaneView::reloadPage() {
    QMetaObject::invokeMethod(m_page, "reload");
}

QString WebPaneView::currentAddress() const {
    // The url property is read back and returned as text.
    return m_page->property("url").toUrl().toString();
}

QString WebPaneView::pageTitle() const {
    return m_page->property("title").toString();
}

bool WebPaneView::isLoading() const {
    return m_page->property("loading").toBool();
}
