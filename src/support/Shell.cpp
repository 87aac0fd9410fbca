#include "support/Shell.h"

#include "platform/Sound.h"
#include "support/RoomWindow.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void PlaySoundFile(const QString& file) {
    if (!Windows::room().PrivateChatSoundOn())
        return;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
    playSound(path);
}

void OpenURL(const QString& target) {
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}
