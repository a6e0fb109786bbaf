/*
 * Moves chips between table nodes as children of this one. AddGoldAnim takes a chip from the pool,
 * starts it at one node, tweens it into an area and appends it to m_goldList. SendOff, behind both
 * GroupAnim overloads, takes chips from the front of that list, oldest first, and tweens them to a
 * goal, where Release hides and pools them. ReleaseAll skips the flight.
 */
#include "games/table/ui_mnni_goldlist_view.h"

#include <fmt/core.h>

#include "base/checked.h"
#include "base/random.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/resources/sprite_mgr.h"

namespace tidehall {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kLongestReturn = 1.1f;
// Seconds between the starts of neighbouring chips: of 200, the last leaves 199 * 0.0005, about
// 0.1 seconds, after the first.
constexpr float kCollectGap = 0.0005f;
// Beyond this many chips, idle ones are not kept.
constexpr int kMostKept = 200;
constexpr int64_t kDenominations[] = {100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000};

}  // namespace

DEFINE_COMPONENT(UIMnniGoldlistView, Component, m_groupRect, m_landing, m_turn, m_goldObj, m_placeSound)

Sprite UIMnniGoldlistView::LookOf(int64_t amount) {
    int64_t shown = kDenominations[0];
    // The table must stay in ascending order, because the last denomination that fits wins: 25,000
    // ends at 10,000. Amounts under 100 keep the first one.
    for (const int64_t denomination : kDenominations) {
        if (amount >= denomination) shown = denomination;
    }
    return SpriteMgr::Get(fmt::format("Table/stake_{}", shown));
}

void UIMnniGoldlistView::AddGoldAnim(const Node& start, int area, float delay, const Sprite& look) {
    // Tested before the sound, so a missing area is silent too.
    if (!HasIndex(m_groupRect, area)) return;
    AudioMgr::Play(m_placeSound);

    const Handle<Image> chip = m_goldCountPool.Get();
    chip->SetSprite(look ? look : m_goldObj->GetSprite());
    Node& node = chip->GetNode();
    // A reused chip is still a child from its last flight, so it moves to the end of the children,
    // as the newest.
    node.SetAsLastSibling();
    node.SetAngle(m_turn ? Random::Shared().Range(0.f, 360.f) : 0);
    node.SetLocalPosition(Vec3(PlaceOf(start), 0));
    node.SetActive(true);
    // Listed before it lands, so LyingCount includes chips that are still waiting or flying, and
    // SendOff may pick one of them.
    m_goldList.push_back(chip);
    Tween::LocalMove(node, Vec3(RandomGoldsPos(*m_groupRect[area]), 0), kFlightTime).SetDelay(delay);
}

void UIMnniGoldlistView::GroupAnim(const Node& end) {
    SendOff(end, LyingCount(), kCollectGap);
}

void UIMnniGoldlistView::GroupAnim(const Node& end, int count) {
    // Clamped, because SendOff indexes m_goldList without a check of its own.
    SendOff(end, std::clamp(count, 0, LyingCount()), 0);
}

void UIMnniGoldlistView::SendOff(const Node& end, int count, float gap) {
    AudioMgr::Play(AudioConfig::Gold);
    const Vec3 goal(PlaceOf(end), 0);
    for (int i = 0; i < count; ++i) {
        const Handle<Image> chip = m_goldList[i];
        // Ends a flight into the area that may still be running, which would otherwise pull the
        // chip against the new one.
        Tween::StopAll(&chip->GetNode());
        Tween::LocalMove(chip, goal, Random::Shared().Range(0.f, kLongestReturn))
            .SetDelay(i * gap)
            .OnComplete({this, [this, chip] { Release(chip); }});
    }
    // The chips leave the list while they still fly, so a later GroupAnim or ReleaseAll does not
    // handle them again; OnComplete pools them.
    m_goldList.erase(m_goldList.begin(), m_goldList.begin() + count);
}

void UIMnniGoldlistView::ReleaseAll() {
    for (const Handle<Image>& chip : std::exchange(m_goldList, {})) {
        Tween::StopAll(&chip->GetNode());
        Release(chip);
    }
}

void UIMnniGoldlistView::Release(const Handle<Image>& chip) {
    chip->SetActive(false);
    m_goldCountPool.Add(chip);
    // The count covers lying and flying chips as well as idle ones. Past the limit the whole idle
    // stock is dropped, the chip just added included.
    if (GetNode().ChildCount() > kMostKept) m_goldCountPool.Clear();
}

Handle<Image> UIMnniGoldlistView::NewChip() const {
    return m_goldObj->GetNode().Clone(GetNode()).GetComponent<Image>();
}

void UIMnniGoldlistView::DestroyChip(Handle<Image>& chip) {
    chip->GetNode().DestroyNow();
}

// Worked out for each flight, since the window may have been resized.
Vec2 UIMnniGoldlistView::PlaceOf(const Node& node, Vec2 point) const {
    // Goes through world space, so the node may sit anywhere in the scene, under any parent or
    // scale.
    return GetNode().WorldToLocal(node.LocalToWorld(Vec3(point, 0)));
}

Vec2 UIMnniGoldlistView::RandomGoldsPos(const Node& area) const {
    const Rect box = area.LocalRect();
    if (m_landing != Vec2(0)) {
        const auto offset = [](float half) {
            // The fraction is cut off and the upper end is left out: a half of 40.7 gives whole
            // offsets from -40 to 39.
            const int reach = static_cast<int>(half);
            return static_cast<float>(Random::Shared().Range(-reach, reach));
        };
        // Drawn in a statement of its own, since C++ does not fix the order in which the two
        // arguments of a call are evaluated.
        const float x = offset(m_landing.x);
        return PlaceOf(area, box.Center() + Vec2(x, offset(m_landing.y)));
    }
    const float x = Random::Shared().Range(box.min.x, box.max.x);
    const float y = Random::Shared().Range(box.min.y, box.max.y);
    return PlaceOf(area, {x, y});
}

}  // namespace tidehall
