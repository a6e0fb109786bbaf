/*
 * Checks that shipped quest tables lead to existing pictures, following each chain of lookups to
 * its end: from fish kind to fish row to picture, and from quest id to award to goods type to
 * icon.
 */
#include <gtest/gtest.h>

#include "app/quests/quest_tables.h"
#include "engine/assets/assets.h"
#include "fish/ui/panels/fish_fpectrum_config.h"
#include "hall/commerce/award/item_config.h"
#include "hall/guild/tasks/task_rules.h"
#include "net/protocol/records/quest.h"

namespace tidehall {
namespace {

// The task panels show whichever of these rows the server names, which a practice round may never reach.
TEST(TaskPictures, EveryTargetFishAndNewPlayerRewardHasOne) {
    const auto has = [](const std::string& path) { return Assets::Instance().HasSprite(path); };
    const auto task = TimeLimitData::TimeLimitID(0);
    ASSERT_TRUE(task);
    for (const auto& slot : task->tasks_) {
        for (const int kind : slot.fish_types_) {
            const auto fish = FishFpectrumConfig::FishFpectrumDataByType(kind);
            // The row is tested first, so an unknown kind fails with its number instead of
            // dereferencing nothing.
            EXPECT_TRUE(fish && has(fish->PicturePath())) << "target fish " << kind;
        }
    }
    for (int id = kQID_TutorialMin; id <= kQID_TutorialMax; ++id) {
        const auto award = QuestAwardData::GetItemById(id);
        // Must stop the test, because the lines below take the first item of the award.
        ASSERT_TRUE(award && !award->items_.empty()) << id;
        // The award names its goods by text, so a name that NewTaskGoodsType cannot map shows up
        // here as a missing row.
        const auto item = ItemConfig::GetAwardDataBytype(NewTaskGoodsType(award->items_.front().name_));
        EXPECT_TRUE(item && has(item->IconPath())) << id << " pays " << award->items_.front().name_;
    }
}

}  // namespace
}  // namespace tidehall
