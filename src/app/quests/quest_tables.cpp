/*
 * Reads the quest, reward and time-limited task tables from the configuration and answers lookups
 * in them. A quest row names its reward row by award_id_, and ItemsOfQuest follows that link.
 * Lookups that find nothing mostly log a warning and return null or an empty list, so callers must
 * test the result.
 */
#include "app/quests/quest_tables.h"

#include <set>

#include "base/log.h"

namespace tidehall {

// The keys are the member names with their trailing underscore; a renamed key here no longer
// matches the configuration.
void QuestDataItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id_", id_);
    data.Safe2Value("type_", type_);
    data.Safe2Value("award_id_", award_id_);
    data.Safe2Value("format_desc_", format_desc_);
    data.Safe2Value("desc_param_", desc_param_);
    data.Safe2Value("cond_count_", cond_count_);
    data.Safe2Value("cond_param_", cond_param_);
}

// Only a missing table is logged; an unknown id gives null without a word.
std::shared_ptr<const QuestDataItem> QuestData::GetQuestDataById(int id) {
    if (!ConfigManager::Get<QuestData>()) Log::Warning("QuestData no items");
    return ConfigManager::Find<QuestData>(&QuestDataItem::id_, id);
}

// Returns copies of the rows, so the result does not depend on the table staying loaded.
std::vector<QuestDataItem> QuestData::GetQuestDataByType(int type) {
    std::vector<QuestDataItem> rows;
    for (const QuestDataItem& row : ConfigManager::Rows<QuestData>()) {
        if (row.type_ == type) rows.push_back(row);
    }
    if (rows.empty()) Log::Warning("QuestData no items of type:{}", type);
    return rows;
}

void QuestAwardDataItem::Item::ToConfig(const ConfigTool& data) {
    data.Safe2Value("name_", name_);
    data.Safe2Value("cnt_", cnt_);
}

void QuestAwardDataItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id_", id_);
    data.Safe2Value("award_mode_", award_mode_);
    data.Safe2Value("items_", items_);
}

void QuestAwardData::ToConfig(const ConfigTool& data) {
    // The base has to fill items first, since the check below walks them. Repeated rows are logged
    // but kept: ids 5, 7, 5 give one error and three rows.
    ConfigTable::ToConfig(data);
    std::set<int> ids;
    for (const QuestAwardDataItem& row : items) {
        if (!ids.insert(row.id_).second) Log::Error("QuestAwardDataItem contain");
    }
}

std::shared_ptr<const QuestAwardDataItem> QuestAwardData::GetItemById(int id) {
    if (!ConfigManager::Get<QuestAwardData>()) {
        Log::Warning("QuestAwardData no items");
        return nullptr;
    }
    auto row = ConfigManager::Find<QuestAwardData>(&QuestAwardDataItem::id_, id);
    if (!row) Log::Warning("QuestAwardData no items of id:{}", id);
    return row;
}

std::vector<QuestAwardDataItem::Item> QuestAwardData::ItemsOfQuest(int questId) {
    const auto quest = QuestData::GetQuestDataById(questId);
    // A missing quest skips the reward lookup, and a missing reward ends in an empty list, so
    // neither case dereferences null.
    const auto award = quest ? GetItemById(quest->award_id_) : nullptr;
    return award ? award->items_ : std::vector<QuestAwardDataItem::Item>();
}

void TimeLimitDataItem::Random_Time_Item::ToConfig(const ConfigTool& data) {
    data.Safe2Value("fix_time_", fix_time_);
    data.Safe2Value("random_time_", random_time_);
}

void TimeLimitDataItem::Tasks::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id_", id_);
    data.Safe2Value("count_", count_);
    data.Safe2Value("score_", score_);
    data.Safe2Value("fish_types_", fish_types_);
}

void TimeLimitDataItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("random_time_", random_time_);
    data.Safe2Value("time_limit_", time_limit_);
    data.Safe2Value("award_score_", award_score_);
    data.Safe2Value("tasks_", tasks_);
}

std::shared_ptr<const TimeLimitDataItem> TimeLimitData::TimeLimitID(int id) {
    const auto table = ConfigManager::Get<TimeLimitData>();
    if (!table || table->items.empty()) Log::Warning("TipsData no items");
    if (id != 0 || !table || table->items.empty()) return nullptr;
    // This pointer shares ownership with the table while pointing at its first row, so a caller
    // that holds the row keeps the whole table alive.
    return {table, &table->items.front()};
}

}  // namespace tidehall
