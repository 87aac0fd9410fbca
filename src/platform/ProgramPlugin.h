#pragma once

#include <QString>
#include <functional>

class QObject;

// Our plugins sit at the same place relative to the program's folder in the
// build tree and in an installed tree: the file at relativePath from there.
QString programPluginFile(const QString& relativePath);

// The plugin in file, loaded and kept for the rest of the run, when the file is
// one of ours with interface iid; else nullptr, with the reason in plain words
// ("what" names the kind of plugin looked for). The metadata is read without
// loading the library, so a wrong file maps nothing; beforeLoad runs once the
// file has passed that check.
QObject* loadProgramPlugin(const QString& file, const char* iid, const QString& what, QString& reason,
                           const std::function<void()>& beforeLoad = {});
