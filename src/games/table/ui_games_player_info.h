// The card that shows one player of a betting game.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Text;
struct tagMobileUserInfoHead;

class UIGamesPlayerInfo : public UIBase {
    COMPONENT(UIGamesPlayerInfo)

public:
    static constexpr const char* kName = "SmaleGame/UIPlayerInfo";

    // An open card is reused.
    static void ShowPlayerInfo(const tagMobileUserInfoHead& data);

    UIType GetUIType() const override { return UIType::BannerUI; }

private:
    void SetData(const tagMobileUserInfoHead& data);

    Handle<Text> pp_Name, pp_ID, pp_Vip, pp_Exp, pp_Gold;
    Handle<Image> pp_Head;
};

}  // namespace tidehall
