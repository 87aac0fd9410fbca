#include "platform/ScreenFonts.h"

#include <QFont>
#include <QFontDatabase>

void installFontStandIns() {
    for (const FontStandIn& font : kFontStandIns)
        QFont::insertSubstitution(QString::fromLatin1(font.named), QString::fromLatin1(font.installed));
}

QStringList screenFontNames() {
    QStringList names = QFontDatabase::families();
    for (const FontStandIn& font : kFontStandIns) {
        const QString named = QString::fromLatin1(font.named);
        // The match ignores case, so a name already installed under other casing is not listed
        // twice.
        if (!names.contains(named, Qt::CaseInsensitive) &&
            QFontDatabase::hasFamily(QString::fromLatin1(font.installed)))
            names << named;
    }
    return names;
}
