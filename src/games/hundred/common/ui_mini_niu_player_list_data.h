// A row of a table's player list. It follows its player's gold.
#pragma once

#include "engine/ui/list_view.h"
#include "games/hundred/common/mini_niu_niu_player.h"

namespace tidehall {

class Image;
class Text;

class UIMiniNiuPlayerListData : public ListItem<Handle<MiniNiuNiuPlayer>> {
    COMPONENT(UIMiniNiuPlayerListData)

private:
    void OnRenderer() override;

    Handle<Image> m_userHeads;
    Handle<Text> m_playerName, m_lScore;

    Owner m_binding;
};

}  // namespace tidehall
