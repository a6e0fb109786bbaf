// What the task windows make of the quest tables and of the account's quests.
#pragma once

#include <string>
#include <vector>

#include "app/account/goods.h"
#include "app/quests/quest_tables.h"

namespace tidehall {

// One line of the daily list.
struct QuestItemData {
    QuestDataItem data;
    int count = 0;

    bool IsFinish() const { return count >= data.cond_count_; }
};

enum class BoxState { Open, Claimable, Taken };

// The rows from that id on, as far as the ids have no gap.
std::vector<QuestDataItem> QuestRun(int firstId);
// With their progress, the unfinished ones first.
std::vector<QuestItemData> DailyQuests();
BoxState StateOfBox(int questId);
// How far along the activity bar a box stands, from 0 to 1.
float BoxPlace(int points, int lastBoxPoints);
// A box holds two items at most.
std::vector<GoodsData> BoxGoods(const std::vector<QuestAwardDataItem::Item>& items);
// None for a name that the new-player bar has no icon for.
GoodsType NewTaskGoodsType(std::string_view name);

std::string DailyQuestText(const QuestDataItem& quest);
std::string NewTaskText(const QuestDataItem& quest);
// 59, 01:00
std::string CountdownText(int64_t seconds);

}  // namespace tidehall
