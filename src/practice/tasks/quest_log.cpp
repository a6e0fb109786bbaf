/*
 * Moves each quest's entry from counting to met to taken. Deeds enter through Count(), which
 * raises the entries whose rule names a deed; a finished daily quest adds to the account's
 * activity, and that raises the activity boxes. Online boxes follow played time instead, and a
 * claim opens the next one. Changes set isNews, which TakeNews() clears as it reports. TurnTo()
 * must run before the other calls, since it creates all entries but the new-player ones.
 */
#include "practice/tasks/quest_log.h"

#include <algorithm>
#include <utility>

#include "practice/fish/fish_record.h"

namespace tidehall::practice {
namespace {

using Kind = QuestRule::Kind;

// The veteran has already played today, enough for the first box.
constexpr std::pair<int, int64_t> kVeteransMorning[] = {
    {kQID_UseItem, 5}, {kQID_KillBoss, 1}, {kQID_UseGold, 31'500}, {kQID_KillFish, 200}, {kQID_PlayedTime, 8}};

}  // namespace

QuestLog::QuestLog(Account& account) : m_account(account) {
    if (account.profile != Profile::New) return;
    for (const QuestRule& rule : QuestRules()) {
        if (rule.kind == Kind::NewPlayer) m_entries.emplace(rule.id, Entry{&rule});
    }
}

void QuestLog::TurnTo(int64_t day) {
    const std::optional<int64_t> lastDay = std::exchange(m_day, day);
    if (lastDay == day) return;
    m_account.activity = 0;
    for (const QuestRule& rule : QuestRules()) {
        if (rule.kind == Kind::NewPlayer) continue;
        m_entries.insert_or_assign(rule.id, Entry{.rule = &rule, .isOpen = rule.kind != Kind::Online, .isNews = true});
    }
    OpenOnlineBox(kQID_Award_FreeGoldMin);
    // Only the first turn, when no day was set before, gives a veteran the morning's counts.
    // UseItem (5 of 5, 10 points) and KillFish (200 of 200, 15 points) are met at once, so
    // activity is 25: Box1 (20) can be claimed and Box2 stands at 25 of 50.
    if (lastDay || m_account.profile != Profile::Veteran) return;
    for (const auto& [id, count] : kVeteransMorning) Advance(m_entries.at(id), count);
}

void QuestLog::Count(Deed deed, int64_t amount, int detail) {
    for (auto& [id, entry] : m_entries) {
        if (entry.rule->deed) Advance(entry, entry.rule->Counted(entry.count, deed, amount, detail));
    }
}

void QuestLog::Advance(Entry& entry, int64_t count) {
    // Counted() stops at the target, so a met quest comes back with the same count and leaves
    // here. That keeps a daily quest from adding its points twice.
    if (count == entry.count) return;
    entry.count = count;
    entry.isMet = count >= entry.rule->target;
    entry.isNews = true;
    if (!entry.isMet || entry.rule->kind != Kind::Daily) return;

    entry.isTaken = true;
    m_account.activity += entry.rule->points;
    for (auto& [id, box] : m_entries) {
        if (box.rule->kind == Kind::Box) Advance(box, std::min(m_account.activity, box.rule->target));
    }
}

void QuestLog::FollowPlayedTime() {
    for (auto& [id, box] : m_entries) {
        if (box.rule->kind != Kind::Online || !box.isOpen || box.isMet) continue;
        // The count is a starting time here, not progress: a 60-second box opened at 100 played
        // seconds is met at 160.
        if (PlayedSeconds() - box.count >= box.rule->target) box.isMet = box.isNews = true;
    }
}

void QuestLog::OpenOnlineBox(int id) {
    if (!m_entries.contains(id)) return;
    Entry& box = m_entries.at(id);
    box.count = PlayedSeconds();
    box.isOpen = box.isNews = true;
}

int64_t QuestLog::PlayedSeconds() const {
    return static_cast<int64_t>(m_account.State<FishRecord>().playedSeconds);
}

const QuestRule* QuestLog::Claim(int id, Kind kind) {
    if (!m_entries.contains(id)) return nullptr;
    Entry& entry = m_entries.at(id);
    if (entry.rule->kind != kind || !entry.isMet || entry.isTaken) return nullptr;
    entry.isTaken = entry.isNews = true;
    // The next box starts its time at the claim, not when this one was met. The online boxes
    // therefore need consecutive ids. An id with no entry changes nothing.
    if (kind == Kind::Online) OpenOnlineBox(id + 1);
    return entry.rule;
}

// An online box waits for its claim as performable. The other quests wait as done, with no prize listed as taken.
stLoginMsgQuestInfo QuestLog::Describe(const Entry& entry) {
    enQuestState state = entry.isOpen ? kQS_Doing : kQS_Acceptable;
    if (entry.isMet) state = entry.rule->kind == Kind::Online && !entry.isTaken ? kQS_Performable : kQS_Done;

    // The list holds prize indexes: a taken box with two prizes gives "[0,1]", a finished daily
    // quest, which has none, "[0]", and anything untaken "[]".
    std::string taken = entry.isTaken ? "0" : "";
    for (size_t prize = 1; entry.isTaken && prize < entry.rule->prizes.size(); ++prize)
        taken += "," + std::to_string(prize);
    return {.quest_id_ = entry.rule->id, .state_ = state, .scc_ = entry.count, .awards_ = "[" + taken + "]"};
}

CMD_Base_QuestUpdate QuestLog::All() const {
    CMD_Base_QuestUpdate update;
    for (const auto& [id, entry] : m_entries) update.quests_.push_back(Describe(entry));
    return update;
}

// The last comes first, so that the client knows the next online box when it hears that one was opened.
CMD_Base_QuestUpdate QuestLog::TakeNews() {
    CMD_Base_QuestUpdate update;
    for (auto& [id, entry] : m_entries) {
        if (std::exchange(entry.isNews, false)) update.quests_.push_back(Describe(entry));
    }
    std::ranges::reverse(update.quests_);
    return update;
}

}  // namespace tidehall::practice
