// Flies pooled chips onto a table's bet areas and off them again. Its node is the chips' container.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_mgr.h"
#include "framework/core/object_pool.h"

namespace tidehall {

class Image;

class UIMnniGoldlistView : public Component {
    COMPONENT(UIMnniGoldlistView)

public:
    // The small chip in the colour of the largest denomination that the amount covers.
    static Sprite LookOf(int64_t amount);

    // One chip waits at `start`, then flies to a random point of the area and lies there. Without a `look` it is
    // the pattern's. An area that the table lacks gets nothing.
    void AddGoldAnim(const Node& start, int area, float delay = 0, const Sprite& look = {});
    // Every lying chip flies to `end` and goes back to the pool.
    void GroupAnim(const Node& end);
    // The same for the `count` that have lain longest.
    void GroupAnim(const Node& end, int count);
    // Takes the lying chips away at once.
    void ReleaseAll();

    int LyingCount() const { return static_cast<int>(m_goldList.size()); }

private:
    Vec2 PlaceOf(const Node& node, Vec2 point = Vec2(0)) const;
    Vec2 RandomGoldsPos(const Node& area) const;
    void SendOff(const Node& end, int count, float gap);
    void Release(const Handle<Image>& chip);
    Handle<Image> NewChip() const;
    static void DestroyChip(Handle<Image>& chip);

    // One box for each bet area.
    std::vector<Handle<Node>> m_groupRect;
    // Where set, chips land at whole-unit offsets from an area's middle, from -x to x - 1 and -y to y - 1, instead
    // of anywhere in its box.
    Vec2 m_landing{0};
    // The hundred-player tables lay each chip at a random angle; the banker tables fly theirs upright.
    bool m_turn = true;
    Handle<Image> m_goldObj;
    ClipName m_placeSound{AudioConfig::XiaZhu};

    std::vector<Handle<Image>> m_goldList;
    ObjectPool<Handle<Image>> m_goldCountPool{[this] { return NewChip(); }, DestroyChip};
};

}  // namespace tidehall
