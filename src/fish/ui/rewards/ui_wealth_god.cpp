/*
 * Keeps one item per player id, created, rescored and ended by room events, while OnUpdate moves
 * each item's node through Tick until it has run its course. SetStage is the one place where an
 * item's node and stage time change, and End takes it back to None. Every removal takes the item
 * out of m_itemDic before End runs, so code reached from End no longer finds it there.
 */
#include "fish/ui/rewards/ui_wealth_god.h"

#include "engine/scene/component_type.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/seat_view.h"
#include "fish/ui/rewards/cai_shen_jiang_li.h"
#include "framework/widgets/ui_num_gun.h"

namespace tidehall {
namespace {

// From the cannon towards the middle of the screen, in world units.
constexpr float kMarkOffset = 1;
constexpr float kLandingOffset = 2;
constexpr float kPanelOffset = 3;

// Hiding a node is what gives it back to the pool. The original counts as a candidate too, and a
// clone is made only when all siblings are active. The caller must activate the result before
// asking again, or the same node is handed out twice.
Handle<Node> FreeCopyOf(const Node& original) {
    for (const auto& copy : original.Parent()->Children()) {
        if (!copy->IsActiveSelf()) return *copy;
    }
    return original.Clone(*original.Parent());
}

}  // namespace

DEFINE_COMPONENT(UIWealthGod, UIBase, m_jiangLiPart, m_numGun, m_caishenzhufu, m_pos_lcs, m_laoCaiShen, m_buffGo,
                 m_ac_lcs, m_ac_zf, m_lcsTime, m_zfTime)

void UIWealthGod::OnCreate() {
    FishGameMgr& room = *FishGameMgr::Instance();
    room.OnWealthGodStart.Add(this, &UIWealthGod::AddItem);
    room.OnWealthGodScore.Add(this, &UIWealthGod::RefreshScore);
    room.OnWealthGodOver.Add(this, &UIWealthGod::OverItem);
    room.OnPlayerLeave.Add(this, &UIWealthGod::OnPlayLeave);
    room.OnRoomReset.Add(this, &UIWealthGod::ClearAll);
}

void UIWealthGod::AddItem(FishPlayer& player, const WealthGodPeriod& period) {
    if (player.IsSelf()) m_jiangLiPart->SetTotal(period.total);
    // A second start for the same player reuses the entry. Its times are overwritten, but an
    // unchanged stage keeps its node and its start.
    Item& item = m_itemDic[player.Id()];
    item.player = player;
    item.keepTime = period.seconds;
    item.overTime = Time::Now() + period.seconds;
    SetStage(item, static_cast<Stage>(period.stage));
}

void UIWealthGod::OverItem(FishPlayer& player) {
    if (!player.IsSelf()) return OnPlayLeave(player);
    if (const auto item = m_itemDic.find(player.Id()); item != m_itemDic.end()) SetStage(item->second, Stage::Blessing);
}

void UIWealthGod::RefreshScore(FishPlayer& player, int64_t total) {
    if (player.IsSelf() && m_itemDic.contains(player.Id())) m_jiangLiPart->RefreshScore(total);
}

void UIWealthGod::OnPlayLeave(FishPlayer& player) {
    // For a player without a period the extracted handle is empty, and nothing happens.
    if (const auto item = m_itemDic.extract(player.Id())) End(item.mapped());
}

void UIWealthGod::ClearAll() {
    for (auto& [id, item] : std::exchange(m_itemDic, {})) End(item);
}

void UIWealthGod::OnUpdate() {
    for (auto entry = m_itemDic.begin(); entry != m_itemDic.end();) {
        if (Tick(entry->second)) {
            ++entry;
        } else {
            // The iterator moves on before its old element leaves the map, so the loop can
            // continue from it.
            End(m_itemDic.extract(entry++).mapped());
        }
    }
}

void UIWealthGod::SetStage(Item& item, Stage stage) {
    if (std::exchange(item.stage, stage) == stage) return;
    // This also runs for None, which then returns without choosing another node.
    if (item.go) item.go->SetActive(false);
    item.stageTime = Time::Now();
    switch (stage) {
        case Stage::None: return;
        case Stage::Flight: item.go = FreeCopyOf(*m_laoCaiShen); break;
        case Stage::Mark: item.go = item.player->IsSelf() ? m_jiangLiPart->GetNode() : FreeCopyOf(*m_buffGo); break;
        case Stage::Blessing: item.go = m_caishenzhufu; break;
    }
    item.go->SetActive(true);
    if (stage == Stage::Blessing) {
        // The score must be read here, because End sets it to 0.
        m_numGun->SetData(0, item.player->WeathScore());
        m_numGun->GunDong();
    }
    // Places the node at once, instead of leaving it where its last use ended until the next
    // update.
    Tick(item);
}

bool UIWealthGod::Tick(Item& item) {
    const Handle<SeatView> gun = item.player ? item.player->Gun() : nullptr;
    if (!gun) return false;
    if (item.stage == Stage::Blessing) return Fly(item, gun->GunPos(kLandingOffset), m_ac_zf, m_zfTime);
    if (item.stage == Stage::Flight) {
        if (!Fly(item, gun->GunPos(kLandingOffset), m_ac_lcs, m_lcsTime)) SetStage(item, Stage::Mark);
        return true;
    }
    // The mark stays when the time is up: only the server ends a period.
    const bool isOwn = item.player->IsSelf();
    item.go->SetWorldPosition(gun->GunPos(isOwn ? kPanelOffset : kMarkOffset));
    if (isOwn) m_jiangLiPart->SetTime(std::max(item.overTime - Time::Now(), 0.0), item.keepTime);
    return true;
}

bool UIWealthGod::Fly(const Item& item, Vec3 target, const Curve& shape, float seconds) const {
    // A quarter of a second into a one-second flight gives 0.25, which the curve turns into the
    // position between start and target. The target is worked out anew on each tick, so the flight
    // follows a cannon that moves.
    const auto share = static_cast<float>((Time::Now() - item.stageTime) / seconds);
    item.go->SetWorldPosition(glm::mix(m_pos_lcs->WorldPosition(), target, shape.Evaluate(share)));
    return share < 1;
}

void UIWealthGod::End(Item& item) {
    SetStage(item, Stage::None);
    if (item.player) item.player->SetWeathScore(0);
}

}  // namespace tidehall
