/*
 * The plugin's view factory, which returns null when the page cannot load.
 */
#include "webpane/WebPanePlugin.h"

#include "webpane/WebPaneView.h"

WebView* WebPanePlugin::createView(QWidget* parent) {
    return WebPaneView::create(parent);
}
