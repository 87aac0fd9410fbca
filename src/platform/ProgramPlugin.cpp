/*
 * Finds plugin files beside the program and loads them, checking the file exists and its metadata
 * names the expected interface before any library code runs, and filling reason on each failure.
 */
#include "platform/ProgramPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

QString programPluginFile(const QString& relativePath) {
    // cleanPath folds '..' steps, so a relative path such as ../lib/x.so resolves against the
    // program's folder.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relativePath));
}

QObject* loadProgramPlugin(const QString& file, const char* iid, const QString& what, QString& reason,
                           const std::function<void()>& beforeLoad) {
    if (!QFileInfo::exists(file)) {
        reason = QStringLiteral("%1 is missing.").arg(file);
        return nullptr;
    }
    // The loader's destructor leaves the library loaded, as its objects need.
    QPluginLoader loader(file);
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty()) {
        reason = loader.errorString();
        return nullptr;
    }
    // A file whose IID differs is refused before instance() maps it.
    if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(iid)) {
        reason = QStringLiteral("%1 is not a %2.").arg(file, what);
        return nullptr;
    }
    if (beforeLoad)
        beforeLoad();
    QObject* instance = loader.instance();
    if (!instance)
        reason = loader.errorString();
    return instance;
}
