#pragma once

#include "platform/Form.h"

#include <QTimer>
#include <deque>

class QLabel;
class QListWidget;
class xpButton;

// Which nicknames of a stored list are on the network. A round of ISON lines
// asks for the whole list (on Refresh, when a nick is added, every two
// minutes); the server's answers to the round fill the online list. The stored list is kept in the
// per-user application settings at every change, the online list only while
// the window is loaded.
class BuddyList : public Form {
    Q_OBJECT
public:
    BuddyList();

    static BuddyList& form() { return FormSlot<BuddyList>::get(); }
    static BuddyList* loaded() { return FormSlot<BuddyList>::loaded(); }

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void Reload();
    // The blank-separated nicks of list, from one reply: the first reply of a
    // round replaces the online list, the others add to it.
    void AddUsers(const QString& list);
    // Empties the online list, as when the connection is gone.
    void clearOnline();
    // A new connection owes none of the replies the one before it did.
    void forgetRounds();

    void cmdRefresh_Click();
    void cmdAdd_Click();
    void cmdRem_Click();
    void cmdClear_Click();
    void command1_Click(); // "View": the online list
    void Command2_Click(); // "Setup": the stored list
    void lstNicks_DblClick();
    void tmrRefresh_Timer();

    QListWidget* lstSetup = nullptr; // the stored nicks, in the order added
    QListWidget* lstNicks = nullptr; // the nicks last reported online
    QLabel* lblWhich = nullptr;
    xpButton* cmdAdd = nullptr;
    xpButton* cmdRem = nullptr;
    xpButton* cmdClear = nullptr;
    xpButton* cmdRefresh = nullptr;
    xpButton* command1 = nullptr;
    xpButton* Command2 = nullptr;
    QTimer tmrRefresh;

private:
    void buildControls(QWidget* client);
    void showSetup(bool setup);
    QStringList storedNicks() const;
    void saveStored() const;
    bool opensRound();

    int m_ticks = 0;
    std::deque<int> m_repliesDue; // of each round not yet answered in full, oldest first
    bool m_roundOpen = false;     // the oldest round has had a reply
};
