/*
 * Connects the quest logs to the server: deeds, clock ticks and claims go in, prizes and news go
 * out. Quests itself handles deeds, log-on and box claims from the hall, while AtTable ticks every
 * second at a fish table and pays new-player and online claims. Both work in the same order:
 * TodaysLog() turns the day if needed, the log is changed, and TellNews() sends what changed. A
 * claim that the log turns down gets no answer.
 */
#include "practice/tasks/quests.h"

#include "practice/commerce/calendar.h"
#include "practice/fish/fish_rooms.h"

namespace tidehall::practice {

using Kind = QuestRule::Kind;

// The part of a fish table that keeps time for the quests and takes their claims.
class Quests::AtTable : public Owner {
public:
    explicit AtTable(FishTable& table) : m_table(table), m_quests(table.GetServer().Get<Quests>()) {
        table.OnQuests.Add(
            this, [](Player& player, CMD_Base_QuestUpdate& quests) { quests = TodaysLog(player.account).All(); });
        table.On(this, MDM_GR_CUSTOM, SUB_C_QUEST_WantAward,
                 [this](Player& player, const CMD_Base_QuestWantAward& claim) {
                     Pay(player, claim.quest_id_, Kind::NewPlayer);
                 });
        table.On(this, MDM_GR_CUSTOM, SUB_C_QUEST_RequestModifyQuest,
                 [this](Player& player, const CMD_Base_RequestModifyQuest& claim) {
                     Pay(player, claim.quest_id_, Kind::Online);
                 });
        table.GetServer().Every(this, 1, &AtTable::Tick);
    }

private:
    struct Stopwatch {
        int seconds = 0;
    };

    void Tick() {
        constexpr int kMinute = 60;
        for (Player* player : m_table.Players()) {
            if (player->IsRobot() || !player->watching) continue;
            Account& account = player->account;
            // The seconds stay with the account, so 40 at one table and 20 at the next make a
            // minute. This stopwatch feeds only the PlayMinute quests; the online boxes go by
            // FishRecord's playedSeconds.
            if (++account.State<Stopwatch>().seconds % kMinute == 0) {
                m_table.GetServer().Get<Accounts>().Report(account, Deed::PlayMinute);
            }
            TodaysLog(account).FollowPlayedTime();
            m_quests.TellNews(account);
        }
    }

    void Pay(Player& player, int questId, Kind kind) {
        // Claim() marks the quest as taken before anything is paid, so a repeated request gets
        // null here and pays nothing.
        const QuestRule* rule = TodaysLog(player.account).Claim(questId, kind);
        if (!rule) return;
        for (const auto& [asset, amount] : rule->prizes) {
            if (asset == Asset::Gold) {
                m_table.GiveGold(player, amount);
            } else {
                player.account.Credit(asset, amount);
                m_table.PushRecord(player, CMD_S_UpdateUserFishInfo::kDoScore | CMD_S_UpdateUserFishInfo::kProperty);
            }
        }
        m_quests.TellNews(player.account);
    }

    FishTable& m_table;
    Quests& m_quests;
};

Quests::Quests(Server& server) : m_lobby(server.Get<Lobby>()), m_fishRooms(server.Get<FishRooms>()) {
    server.Get<Accounts>().OnDeed.Add(this, &Quests::OnDeed);
    m_lobby.OnFillLogon.Add(this, [](Account& account, CustomUserDataInfo& custom) {
        // The news is dropped, as the whole list goes out in OnLoggedOn. TodaysLog() must also
        // come before activity is read, because a new day sets it to 0.
        TodaysLog(account).TakeNews();
        custom.active_ = account.activity;
    });
    m_lobby.OnLoggedOn.Add(this, [](Session& session, Account& account) {
        session.Send(MDM_GP_CUSTOM, SUB_GP_QUEST_UPDATE, TodaysLog(account).All());
    });
    m_lobby.On(this, MDM_GP_CUSTOM, SUB_GP_QUEST_WANT_AWARD, &Quests::OnClaimBox);
    m_fishRooms.AddPart<AtTable>();
}

QuestLog& Quests::TodaysLog(Account& account) {
    QuestLog& log = account.State<QuestLog>();
    // The day turns here, on the first access after it changes, and not by a timer. A log reached
    // in another way could still hold yesterday's counts.
    log.TurnTo(DayNumber());
    return log;
}

void Quests::OnDeed(Account& account, Deed deed, int64_t amount, int detail) {
    if (account.isRobot) return;
    TodaysLog(account).Count(deed, amount, detail);
    TellNews(account);
}

void Quests::OnClaimBox(Session&, Account& account, const CMD_Base_QuestWantAward& claim) {
    const QuestRule* rule = TodaysLog(account).Claim(claim.quest_id_, Kind::Box);
    if (!rule) return;
    for (const auto& [asset, amount] : rule->prizes) {
        account.Credit(asset, amount);
        if (asset == Asset::Gold) m_lobby.PushGold(account, amount);
        if (asset == Asset::Diamonds) m_lobby.PushDiamonds(account, amount);
    }
    TellNews(account);
}

// Through the fish room where there is one, since the hall's socket closes while it is idle.
void Quests::TellNews(Account& account) {
    // Taking the news clears it, so a second call with no change in between sends nothing.
    const CMD_Base_QuestUpdate news = TodaysLog(account).TakeNews();
    if (news.quests_.empty()) return;
    const CMD_Base_QuestActiveChanged activity{.active_ = account.activity};
    if (const FishTable* table = m_fishRooms.TableOf(account)) {
        const Player& player = *table->FindPlayer(account.userId);
        player.Send(MDM_GR_CUSTOM, SUB_S_QUEST_ActiveChanged, activity);
        player.Send(MDM_GR_CUSTOM, SUB_S_QUEST_Update, news);
    } else {
        m_lobby.Push(account, MDM_GP_CUSTOM, SUB_GP_QUEST_ACTIVE_CHANGED, activity);
        m_lobby.Push(account, MDM_GP_CUSTOM, SUB_GP_QUEST_UPDATE, news);
    }
}

}  // namespace tidehall::practice
