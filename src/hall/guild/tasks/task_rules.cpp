/*
 * Works out what the task views show: the quests in order, the state and contents of the boxes,
 * and the texts. The functions keep no state and read the tables and UserData on each call, so a
 * view must ask again after a change.
 */
#include "hall/guild/tasks/task_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/account/user_data.h"
#include "base/checked.h"
#include "base/text.h"

namespace tidehall {
namespace {

GoodsType MoneyType(std::string_view name) {
    if (name == "gold") return GoodsType::Gold;
    return name == "diamond" ? GoodsType::Diamond : GoodsType::None;
}

}  // namespace

std::vector<QuestDataItem> QuestRun(int firstId) {
    std::vector<QuestDataItem> rows;
    // Ids must follow one another: from 101, with 101, 102 and 104 in the table, only two rows are
    // found.
    for (int id = firstId; const auto row = QuestData::GetQuestDataById(id); ++id) rows.push_back(*row);
    return rows;
}

std::vector<QuestItemData> DailyQuests() {
    std::vector<QuestItemData> quests;
    for (const QuestDataItem& row : QuestRun(kQID_PlazzDailyMin)) {
        quests.push_back({row, Saturate<int>(UserData::Instance().GetQusetScc(row.id_))});
    }
    // False sorts before true, so unfinished quests lead, and each group keeps its table order.
    std::ranges::stable_sort(quests, {}, &QuestItemData::IsFinish);
    return quests;
}

BoxState StateOfBox(int questId) {
    const UserData& user = UserData::Instance();
    // Asked first, since a box whose award is taken would show as claimable if its quest state is
    // still kQS_Done.
    if (user.QuestAwardAllGet(questId)) return BoxState::Taken;
    return user.GetQuestDicState(questId) == kQS_Done ? BoxState::Claimable : BoxState::Open;
}

float BoxPlace(int points, int lastBoxPoints) {
    // 30 of 120 points gives 0.25; the test avoids dividing by zero.
    return lastBoxPoints > 0 ? static_cast<float>(points) / static_cast<float>(lastBoxPoints) : 0;
}

std::vector<GoodsData> BoxGoods(const std::vector<QuestAwardDataItem::Item>& items) {
    constexpr size_t kMostItems = 2;
    std::vector<GoodsData> goods;
    for (const auto& item : items) {
        if (goods.size() == kMostItems) break;
        // An unknown name becomes None but still uses one of the two places.
        goods.push_back({item.name_ == "bonuses" ? GoodsType::HuaFei : MoneyType(item.name_), item.cnt_});
    }
    return goods;
}

GoodsType NewTaskGoodsType(std::string_view name) {
    return name == "lockprop" ? GoodsType::Lock : MoneyType(name);
}

std::string DailyQuestText(const QuestDataItem& quest) {
    // The number goes in first, so a "%d" inside desc_param_ stays as it is.
    return ReplaceAll(ReplaceAll(quest.format_desc_, "%d", std::to_string(quest.cond_count_)), "%s", quest.desc_param_);
}

// The first "%" and whichever character follows it stand for the target.
std::string NewTaskText(const QuestDataItem& quest) {
    // In UTF-32 the character after "%" is a single unit, so a Chinese one is not cut apart.
    std::u32string text = ToUtf32(quest.format_desc_);
    const size_t mark = text.find(U'%');
    if (mark != std::u32string::npos) text.replace(mark, 2, ToUtf32(std::to_string(quest.cond_count_)));
    return ToUtf8(text);
}

std::string CountdownText(int64_t seconds) {
    constexpr int kMinute = 60;
    // 59 gives "59", 60 gives "01:00" and 3600 gives "60:00", as there is no field for hours.
    return seconds < kMinute ? std::to_string(seconds)
                             : fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace tidehall
