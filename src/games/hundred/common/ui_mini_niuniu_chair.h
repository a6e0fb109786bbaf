// One of the six seats round the table. The server says who sits on it.
#pragma once

#include "engine/scene/component.h"
#include "games/hundred/common/mini_niu_niu_player.h"

namespace tidehall {

class FadeGroup;
class Image;
class Text;

class UIMiniNiuniuChair : public Component {
    COMPONENT(UIMiniNiuniuChair)

public:
    const Handle<MiniNiuNiuPlayer>& Player() const { return m_player; }
    // Nobody empties the seat; a seat that is empty already stays as it is.
    void SetPlayer(const Handle<MiniNiuNiuPlayer>& player);
    // A new round begins.
    virtual void ClearJettonScore() {}

protected:
    virtual void OnOccupantChanged() {}
    virtual void OnClickEvent();

private:
    // The empty seat gives way to its occupant at once, and comes back slowly when they go.
    Handle<FadeGroup> m_chariBTImage, m_occupant;
    Handle<Image> m_heads;
    Handle<Text> m_playerName;
    // Seconds in which a new occupant fades in; the car race shows them at once.
    float m_sitTime = 1.5f;

    Handle<MiniNiuNiuPlayer> m_player;
    bool m_taken = false;
};

}  // namespace tidehall
