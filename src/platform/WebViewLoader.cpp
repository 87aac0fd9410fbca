/*
 * Loads the web view plugin from the file chosen by setWebViewPluginFile, or otherwise from the
 * program's default plugin file. A successful load is kept in a static and returned by every later
 * call, so a file chosen after that point has no effect. A failure is not kept: each later call
 * tries again and reports a fresh reason.
 */
#include "platform/WebViewLoader.h"

#include "platform/ProgramPlugin.h"
#include "platform/WebEngineProcess.h"
#include "platform/WebViewPlugin.h"

namespace {
QString& chosenFile() {
    static QString file;
    return file;
}

// The plugin in file, or nullptr with the reason.
WebViewPlugin* loadFrom(const QString& file, QString& reason) {
    // A wrong file costs neither the engine nor the shared GL context.
    QObject* instance = loadProgramPlugin(file, WebViewPlugin_iid, QStringLiteral("web view plugin"), reason,
                                          prepareWebEngineLoad);
    auto* plugin = qobject_cast<WebViewPlugin*>(instance);
    // The file loaded but does not implement the interface, so the reason names the file and
    // nullptr is returned.
    if (instance && !plugin)
        reason = QStringLiteral("%1 is not a web view plugin.").arg(file);
    return plugin;
}
} // namespace

QString webViewPluginFile() {
    if (!chosenFile().isEmpty())
        return chosenFile();
    return programPluginFile(QStringLiteral(KORVU_WEBVIEW_PLUGIN));
}

void setWebViewPluginFile(const QString& file) {
    chosenFile() = file;
}

WebViewPlugin* loadWebViewPlugin(QString* error) {
    static WebViewPlugin* loaded = nullptr;
    QString reason;
    if (!loaded)
        loaded = loadFrom(webViewPluginFile(), reason);
    if (error)
        *error = reason;
    return loaded;
}
