/*
 * Fills one task row from a quest and the player's count towards it: texts, progress bar, icon and
 * ground.
 */
#include "hall/guild/tasks/quest_item.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "net/protocol/records/quest.h"

namespace tidehall {

DEFINE_COMPONENT(QuestItem, ListRow, m_questName, m_questPro, m_activeNum, m_questSder, m_questBackGround, m_questIcon,
                 m_completeTask, m_openSprite, m_finishedSprite)

void QuestItem::OnRenderer() {
    const auto& [quest, count] = Item();
    const auto reward = QuestAwardData::ItemsOfQuest(quest.id_);
    // Ids above kQID_PlazzDailyMax can occur, since the list runs on to the first missing id; they
    // share one icon.
    const std::string icon = quest.id_ <= kQID_PlazzDailyMax ? std::to_string(quest.id_) : "any";

    SpriteMgr::Set(m_questIcon, UIResoucePath::TaskUI + "quest_" + icon);
    m_questName->SetText(DailyQuestText(quest));
    // Only the first item of the reward is shown, 20 as "+20"; a quest without a reward shows
    // nothing.
    m_activeNum->SetText(reward.empty() ? "" : fmt::format("+{}", reward.front().cnt_));
    m_questSder->SetProgress(count, quest.cond_count_);
    m_questPro->SetText(fmt::format("{}/{}", count, quest.cond_count_));
    m_questBackGround->Load(Item().IsFinish() ? m_finishedSprite : m_openSprite);
    m_completeTask->SetActive(Item().IsFinish());
}

}  // namespace tidehall
