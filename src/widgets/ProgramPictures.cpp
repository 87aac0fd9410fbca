#include "widgets/ProgramPictures.h"

#include "support/PictureRatio.h"

#include <QFile>

// The resources live in a static library: registering them from code that is
// used keeps the linker from dropping them.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

void ensureRegistered() {
    static const bool registered = (registerPictures(), true);
    (void)registered;
}

} // namespace

QIcon programIcon() {
    ensureRegistered();
    QIcon icon;
    for (const int size : kProgramIconSizes)
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tazmir-korvu.png").arg(size),
                     QSize(size, size));
    return icon;
}

// The @2x file has twice the pixels; its name gives the picture a ratio of 2.
QPixmap programPicture(const QString& name) {
    ensureRegistered();
    const QString path = QStringLiteral(":/pictures/") + name;
    const QString sharp = path + QStringLiteral("@2x.png");
    if (pictureRatio() > 1 && QFile::exists(sharp))
        return QPixmap(sharp);
    return QPixmap(path + QStringLiteral(".png"));
}
