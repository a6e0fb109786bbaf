/*
 * Fills the small windows from the server's messages. The result passes both sides' scores to its
 * base class to be shown after a delay, and the history passes its rounds to a list whose rows
 * draw a picture for each door.
 */
#include "games/banker/pai_gow/pai_gow_windows.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_config.h"
#include "framework/utils/money_text.h"

namespace tidehall {

DEFINE_COMPONENT(UIHLZZResult, BankerResult, m_batuitful)

void UIHLZZResult::SetData(const hlzz::CMD_S_GameEnd& end, std::string playerName, std::string bankerName) {
    // Counted from the end-of-round message, which comes before the dice roll. The sound follows a
    // second later, at 19.5 s, and a score of 0 gets the winning one.
    constexpr float kRoundSeconds = 18.5f;
    ShowSides({std::move(bankerName), end.lBankerScore, GameUtils::MoneyToNum(end.lBankerScore)},
              {std::move(playerName), end.lUserScore, GameUtils::MoneyToNum(end.lUserScore)});
    ShowAfter(kRoundSeconds);
    PlayAfter(kRoundSeconds + 1, end.lUserScore < 0 ? AudioConfig::HLZZ_Lose : AudioConfig::HLZZ_Win);
}

void UIHLZZResult::AnimateIn() {
    Tween::Scale(m_batuitful, 1, 0.4f);
}

Tween UIHLZZResult::AnimateOut() {
    return Tween::Scale(m_batuitful, 0, 0.2f);
}

DEFINE_COMPONENT(UIRecordListData, ListRow, m_imageData, m_won, m_lost)

void UIRecordListData::OnRenderer() {
    // The order must match that of m_imageData.
    const uint8_t doors[] = {Item().bWinShunMen, Item().bWinDuiMen, Item().bWinDaoMen};
    for (size_t door = 0; door < std::size(doors); ++door)
        m_imageData.at(door)->SetSprite(doors[door] == 1 ? m_won : m_lost);
}

DEFINE_COMPONENT(UIHLZZRecord, UIBase, m_dl)

void UIHLZZRecord::SetData(std::vector<hlzz::tagServerGameRecord> history) {
    m_dl->SetItems(std::move(history));
    // Has to follow SetItems, since the end moves with the items.
    m_dl->ScrollToEnd();
}

}  // namespace tidehall
