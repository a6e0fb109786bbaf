// A row in the list of a table game's players.
#pragma once

#include "engine/ui/list_view.h"
#include "net/protocol/records/room_user.h"

namespace tidehall {

class Image;
class Text;

class PlayerInfoItem : public ListItem<tagMobileUserInfoHead> {
    COMPONENT(PlayerInfoItem)

private:
    // A player who is at no table leaves the row as it was.
    void OnRenderer() override;

    Handle<Image> m_head;
    Handle<Text> m_name;
};

}  // namespace tidehall
