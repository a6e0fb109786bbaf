// What the server's quests mean to the client: their texts, targets and rewards, and the time-limited task.
// A lookup gives null for a row that is not there.
#pragma once

#include <string>
#include <vector>

#include "framework/config/config_manager.h"

namespace tidehall {

struct QuestDataItem {
    int id_ = 0;
    int type_ = 0;
    int award_id_ = 0;
    // "%d" stands for cond_count_ and "%s" for desc_param_.
    std::string format_desc_;
    std::string desc_param_;
    // The progress that finishes the quest; for an activity box, the points at which it opens.
    int cond_count_ = 0;
    // The server's own condition; the client only keeps it.
    std::string cond_param_;

    void ToConfig(const ConfigTool& data);
};

struct QuestData : ConfigTable<QuestDataItem> {
    static constexpr int kOnlineRewardType = 61;

    static std::shared_ptr<const QuestDataItem> GetQuestDataById(int id);
    // In the order of the file.
    static std::vector<QuestDataItem> GetQuestDataByType(int type);
};

struct QuestAwardDataItem {
    struct Item {
        // "gold", "diamond", "bonuses" or "lockprop".
        std::string name_;
        int cnt_ = 0;

        void ToConfig(const ConfigTool& data);
    };

    int id_ = 0;
    int award_mode_ = 0;  // the server's, kept only
    std::vector<Item> items_;

    void ToConfig(const ConfigTool& data);
};

struct QuestAwardData : ConfigTable<QuestAwardDataItem> {
    // Reports each row whose id an earlier row has.
    void ToConfig(const ConfigTool& data);

    // Of two rows with one id, the first.
    static std::shared_ptr<const QuestAwardDataItem> GetItemById(int id);
    // The items that pay a quest; none when it has no row or no reward.
    static std::vector<QuestAwardDataItem::Item> ItemsOfQuest(int questId);
};

struct TimeLimitDataItem {
    // When the server starts a task; the client only keeps it.
    struct Random_Time_Item {
        int fix_time_ = 0;
        int random_time_ = 0;

        void ToConfig(const ConfigTool& data);
    };

    // One target slot. The server picks among its fish kinds by index.
    struct Tasks {
        int id_ = 0;
        int count_ = 0;
        int score_ = 0;
        std::vector<int> fish_types_;

        void ToConfig(const ConfigTool& data);
    };

    std::vector<Random_Time_Item> random_time_;
    int time_limit_ = 0;  // seconds
    int award_score_ = 0;
    std::vector<Tasks> tasks_;

    void ToConfig(const ConfigTool& data);
};

struct TimeLimitData : ConfigTable<TimeLimitDataItem> {
    // The table has one row, which answers id 0.
    static std::shared_ptr<const TimeLimitDataItem> TimeLimitID(int id);
};

}  // namespace tidehall
