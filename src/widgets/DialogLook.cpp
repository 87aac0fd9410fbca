/*
 * Gives the program's windows their shared face: a filled background from a fixed palette, the
 * small design font, and a client widget carrying both that becomes a main window's central
 * widget.
 */
#include "widgets/DialogLook.h"

#include "platform/FixedPalette.h"

#include <QFont>
#include <QMainWindow>
#include <QWidget>

void applyDialogLook(QWidget* client) {
    client->setAutoFillBackground(true);
    client->setPalette(fixedPalette(kDialogBackground));
}

QFont designFace() {
    QFont face(QStringLiteral("Arial"));
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(8.25);
    return face;
}

QWidget* newDesignClient(QMainWindow* window) {
    auto* client = new QWidget(window);
    applyDialogLook(client);
    client->setFont(designFace());
    window->setCentralWidget(client);
    return client;
}
