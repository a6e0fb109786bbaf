/*
 * Lists all skins once and lets each row draw itself from its table entry and the own player's
 * present state. Using a skin only sends a request. The rows change when CannonSwitchCallBack
 * reports the own player's switch.
 */
#include "fish/ui/cannons/ui_emplacement.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "framework/utils/ui_tool.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(EmplacementItem, ListRow, m_sure, m_des, m_time, m_bak, m_title, m_GoUI, m_suo, m_state, m_timeGroup,
                 OnUse, OnObtain)

void EmplacementItem::OnRenderer() {
    const EmplacementCfg_item& skin = Item();
    m_des->SetText(skin.des_);
    m_bak->Load(UIResoucePath::PaoTai + skin.img_);
    m_title->Load(UIResoucePath::PaoTai + skin.title_);

    const FishPlayer* me = FishGameMgr::Instance()->My();
    const int secondsLeft = me ? me->GetCannonTime(skin.type_) : 0;
    m_timeGroup->SetActive(secondsLeft > 0);
    m_time->SetText(UITool::GetTimeStr_Sec(secondsLeft));

    const SkinState state = skin.State();
    m_suo->SetActive(state == SkinState::NotOwned);
    m_GoUI->SetActive(state == SkinState::NotOwned);
    m_state->SetActive(state == SkinState::InUse);
    m_sure->SetActive(state != SkinState::NotOwned);
    // Seen but dead while the skin is in use; OnUse itself does not test the state.
    m_sure->SetInteractable(state == SkinState::Owned);
}

void EmplacementItem::OnUse() {
    // The request carries a single byte, so types have to stay within 0 to 255.
    FishGameMgr::Instance()->QuestSwitchCannon(static_cast<uint8_t>(Item().type_));
}

void EmplacementItem::OnObtain() {
    // Opened first, because this row belongs to the window that closes next.
    WindowMgr::CreateUIByName(Item().jumpUI_ == "No" ? UIResoucePath::UILuckyLottor : Item().jumpUI_);
    GetNode().GetComponentInParent<UIBase>()->Close();
}

DEFINE_COMPONENT(UIEmplacement, UIBase, m_listParent)

void UIEmplacement::OnCreate() {
    m_listParent->SetItems(EmplacementConfig::GetAll());
    FishGameMgr::Instance()->CannonSwitchCallBack.Add(this, [this](const FishPlayer& player) {
        // Redraw is enough, since the list holds every skin whatever its state.
        if (player.IsSelf()) m_listParent->Redraw();
    });
}

}  // namespace tidehall
