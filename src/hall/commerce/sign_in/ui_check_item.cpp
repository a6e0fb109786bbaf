/*
 * Draws one day card in two independent steps: ShowReward fills in the prize from the config row,
 * and ShowState sets the mask, stamp, glow and button from the day's state.
 */
#include "hall/commerce/sign_in/ui_check_item.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {

DEFINE_COMPONENT(UICheckItem, Component, m_backGround, m_awardImage, m_awardCount, m_vipGrade, m_blackMask,
                 m_checkState, m_checkEffect)

void UICheckItem::ShowReward(const SignConfigItem& row, int vipMultiple) {
    // The plain count, before any VIP multiple; the line below it tells the multiple.
    m_awardCount->SetText(fmt::format("x{}", row.RewardCnt));
    m_vipGrade->SetText(fmt::format("VIP{}翻{}倍", row.VipLeve, vipMultiple));
    // A type without a picture leaves the image as it was.
    if (const char* picture = RewardPicture(row.RewardType)) {
        SpriteMgr::SetNative(m_awardImage, UIResoucePath::CheckUI + picture);
    }
}

void UICheckItem::ShowState(DayState state) {
    const bool stamped = state == DayState::Missed || state == DayState::Signed;
    m_blackMask->SetActive(stamped);
    m_checkState->SetActive(stamped);
    SpriteMgr::SetNative(m_checkState, UIResoucePath::CheckUI + (state == DayState::Missed ? "bu" : "yiqian"));
    m_checkEffect->SetActive(state == DayState::Today);
    // Missed days stay clickable under their mask, so they can be made up. Signed and later days
    // take no click, and UICheckPanel::OnRequestCheck relies on that.
    m_backGround->SetInteractable(state == DayState::Missed || state == DayState::Today);
}

}  // namespace tidehall
