// How far one account is with each of its quests: account.State<QuestLog>(). It tells nobody: Quests does that.
#pragma once

#include <map>

#include "net/protocol/records/quest.h"
#include "practice/tasks/quest_rules.h"

namespace tidehall::practice {

class QuestLog {
public:
    explicit QuestLog(Account& account);

    // On a new day, starts all but the new-player tasks afresh.
    void TurnTo(int64_t day);
    void Count(Deed deed, int64_t amount, int detail);
    // Lets the online box in turn ripen.
    void FollowPlayedTime();
    // Marks the quest's prizes as taken, and gives its rule. Null unless it is of that kind and they are due.
    const QuestRule* Claim(int id, QuestRule::Kind kind);

    CMD_Base_QuestUpdate All() const;
    // The quests that have changed since the last call.
    CMD_Base_QuestUpdate TakeNews();

private:
    struct Entry {
        const QuestRule* rule;
        // For an online box: the played time from which it counts.
        int64_t count = 0;
        bool isOpen = true;
        bool isMet = false;
        bool isTaken = false;
        bool isNews = false;
    };

    static stLoginMsgQuestInfo Describe(const Entry& entry);
    void Advance(Entry& entry, int64_t count);
    void OpenOnlineBox(int id);
    int64_t PlayedSeconds() const;

    Account& m_account;
    std::map<int, Entry> m_entries;
    std::optional<int64_t> m_day;
};

}  // namespace tidehall::practice
