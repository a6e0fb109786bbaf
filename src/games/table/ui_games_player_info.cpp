/*
 * Fills the card from one player record: ShowPlayerInfo asks WindowMgr for the window by name and
 * hands the record to SetData, which writes its values into the card's texts and head image.
 */
#include "games/table/ui_games_player_info.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/room_user.h"

namespace tidehall {

DEFINE_COMPONENT(UIGamesPlayerInfo, UIBase, pp_Name, pp_ID, pp_Vip, pp_Exp, pp_Gold, pp_Head)

void UIGamesPlayerInfo::ShowPlayerInfo(const tagMobileUserInfoHead& data) {
    // Without a card from WindowMgr, nothing is shown and the record is ignored.
    if (const auto card = WindowMgr::CreateUIByName<UIGamesPlayerInfo>(kName)) card->SetData(data);
}

void UIGamesPlayerInfo::SetData(const tagMobileUserInfoHead& data) {
    pp_Name->SetText(data.aUserPartInfo.szNickName.ToString());
    pp_ID->SetText(fmt::format("ID:{}", data.dwUserID));
    pp_Vip->SetNumber(data.cbMemberOrder);
    pp_Exp->SetNumber(data.dwExperience);
    // The score is turned into text by MoneyGetStr, whereas the level and experience go in as
    // plain numbers.
    pp_Gold->SetText(GameUtils::MoneyGetStr(data.lScore));
    HeadTool::Show(pp_Head, data.aUserPartInfo.arrcHeadImage.ToString());
}

}  // namespace tidehall
