// The VIP window: the player's progress, and a card of privileges for each level.
#pragma once

#include "app/dialogs/hall_feature.h"
#include "engine/ui/list_view.h"
#include "hall/commerce/vip/vip_privilege_config.h"

namespace tidehall {

class Image;
class Text;
class VipStrip;
struct CMD_GP_VIP_GamerMessage;

class UIVIPPrivilegeItem : public ListItem<VIPCfg_item> {
    COMPONENT(UIVIPPrivilegeItem)

private:
    void OnEnable() override;
    void OnRenderer() override;

    Handle<Node> m_Childs;
    Handle<Image> m_vipGrade;
    Handle<Image> m_battery;
    // Shown while the player's VIP level is below the card's.
    Handle<Node> m_lockImg;
    Handle<Text> m_message;
    Handle<Text> m_money;
    // Stands in for the price when HidesPrice holds; m_money is then empty.
    Handle<Node> m_moreMoneyImage;
};

class UIVIPTeQuan : public UIHallFeature {
    COMPONENT(UIVIPTeQuan)

private:
    void OnCreate() override;
    // Runs on every vipBack, and is what first makes m_MainPanel visible.
    void InitUIVIP(const CMD_GP_VIP_GamerMessage& status);
    void OnClickPayBtn();
    void OnBack();

    Handle<Node> m_MainPanel;
    Handle<VipStrip> m_vipStrip;
    // Gets one row for each level that VIPPrivilegeConfig::Levels finds.
    Handle<ListView> m_dl;
};

}  // namespace tidehall
