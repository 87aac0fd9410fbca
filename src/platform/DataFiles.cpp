/*
 * Data file paths are the program's folder plus the relative path KORVU_DATA_FROM_PROGRAM, with
 * any ".." in it collapsed.
 */
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>

QString dataFolderFor(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KORVU_DATA_FROM_PROGRAM)));
}

QString programDataFile(const QString& name) {
    return QDir(dataFolderFor(QCoreApplication::applicationDirPath())).filePath(name);
}
