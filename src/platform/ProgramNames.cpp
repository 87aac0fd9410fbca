/*
 * Gives Qt the program's application name, and nothing else.
 */
#include "platform/ProgramNames.h"

#include <QGuiApplication>

void nameProgram() {
    QGuiApplication::setApplicationName(QStringLiteral("TazmirKorvu"));
}
