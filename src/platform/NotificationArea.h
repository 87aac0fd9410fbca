#pragma once

// Where the desktop put this program's notification-area icon. Qt hands it to a
// StatusNotifierItem host on the session bus when one runs, and otherwise embeds
// it in an XEmbed tray. Such a host draws the icon and its menu itself and
// reports one activation per click, never a double click; an XEmbed tray
// reports every click. True when the session bus's StatusNotifierWatcher lists
// an item of this process: ask once the icon has been shown for a while (the
// registration goes out after the show), for example at its first click.
bool trayIconOnStatusNotifierHost();
