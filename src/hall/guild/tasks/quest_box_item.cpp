/*
 * Draws one reward box and passes its taps on. SetData ties the box to a quest and sets its number
 * and picture, SetState decides how it looks and whether it can be pressed, and what a tap does is
 * left to callBack.
 */
#include "hall/guild/tasks/quest_box_item.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "net/protocol/records/quest.h"

namespace tidehall {

DEFINE_COMPONENT(QuestBoxItem, Component, m_boxNum, m_boxImage, m_boxBtn, m_animator, m_infoPos, m_glow, m_takenMark,
                 OnClickBtn)

void QuestBoxItem::SetData(const QuestDataItem& quest) {
    m_questId = quest.id_;
    m_boxNum->SetNumber(quest.cond_count_);
    // The pictures count from 1: quest kQID_BoxMin shows li_1, the next one li_2.
    SpriteMgr::Set(m_boxImage, fmt::format("{}li_{}", UIResoucePath::TaskUI, quest.id_ - kQID_BoxMin + 1));
}

void QuestBoxItem::SetState(BoxState state) {
    m_state = state;
    // Open boxes can be tapped as well as claimable ones.
    m_boxBtn->SetInteractable(state != BoxState::Taken);
    m_boxImage->SetGrey(state == BoxState::Taken);
    m_takenMark->SetActive(state == BoxState::Taken);
    m_glow->SetActive(state == BoxState::Claimable);
    m_animator->Play(state == BoxState::Claimable ? "TaskBoxAni" : "Empty");
}

void QuestBoxItem::OnClickBtn() {
    AudioMgr::PlayClick();
    callBack(*this);
}

}  // namespace tidehall
