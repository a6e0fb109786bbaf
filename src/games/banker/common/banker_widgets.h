// How the banker tables show a player: on a seat, and as a row of the pai-gow list.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/list_view.h"
#include "games/banker/common/banker_game.h"

namespace tidehall {

class FadeGroup;
class Image;
class Text;

class BankerChair : public Component {
    COMPONENT(BankerChair)

public:
    // Without a player the head is hidden. The head fades in when the seat first shows a player, and at every refresh
    // while it shows an avatar other than that first one.
    void SetData(const Handle<BankerPlayer>& player);
    // The head stays as it looks, but a tap finds nobody.
    void Vacate() { m_player = nullptr; }

private:
    void OnTap();

    Handle<FadeGroup> m_head;
    Handle<Image> m_face;

    Handle<BankerPlayer> m_player;
    std::string m_curHead;
    // The avatar that the seat showed first.
    std::optional<std::string> m_oldHead;
};

class HLZZItem : public ListItem<Handle<BankerPlayer>> {
    COMPONENT(HLZZItem)

private:
    void OnRenderer() override;

    Handle<Image> m_head;
    Handle<Text> m_nick, m_gold;
};

}  // namespace tidehall
