// The small windows of pai-gow: the result of a round, and the history of the three doors.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/list_view.h"
#include "games/banker/common/banker_result.h"
#include "net/protocol/games/pai_gow.h"

namespace tidehall {

class Image;

class UIHLZZResult : public BankerResult {
    COMPONENT(UIHLZZResult)

public:
    void SetData(const hlzz::CMD_S_GameEnd& end, std::string playerName, std::string bankerName);

private:
    void AnimateIn() override;
    Tween AnimateOut() override;

    Handle<Node> m_batuitful;
};

class UIRecordListData : public ListItem<hlzz::tagServerGameRecord> {
    COMPONENT(UIRecordListData)

private:
    void OnRenderer() override;

    std::vector<Handle<Image>> m_imageData;
    Sprite m_won, m_lost;
};

class UIHLZZRecord : public UIBase {
    COMPONENT(UIHLZZRecord)

public:
    void SetData(std::vector<hlzz::tagServerGameRecord> history);

private:
    Handle<ListView> m_dl;
};

}  // namespace tidehall
