#include "games/hundred/common/ui_mini_niu_player_list_data.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"

namespace tidehall {

DEFINE_COMPONENT(UIMiniNiuPlayerListData, ListRow, m_userHeads, m_playerName, m_lScore)

void UIMiniNiuPlayerListData::OnRenderer() {
    m_binding.RenewLife();
    const Handle<MiniNiuNiuPlayer>& player = Item();
    if (!player) return;
    m_playerName->SetText(player->NickName());
    // A score change writes the plain number, which a later redraw leaves as it is.
    if (m_lScore->GetText() != std::to_string(player->LScore())) {
        m_lScore->SetText(GameUtils::MoneyGetStr(player->LScore()));
    }
    HeadTool::Show(m_userHeads, player->HeadUrl());
    player->OnScoreChange.Add(&m_binding, [text = m_lScore](int64_t gold) {
        if (text) text->SetNumber(gold);
    });
}

}  // namespace tidehall
