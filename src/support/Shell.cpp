/*
 * Plays program sounds only while the room window's private-chat sound setting is on, and opens
 * addresses with the desktop's handler.
 */
#include "support/Shell.h"

#include "platform/DataFiles.h"
#include "platform/Sound.h"
#include "support/RoomWindow.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

void PlaySoundFile(const QString& file) {
    if (!Windows::room().PrivateChatSoundOn())
        return;
    playSound(programDataFile(file));
}

void OpenURL(const QString& target) {
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}
