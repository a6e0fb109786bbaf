/*
 * Turns the server's messages into fish states, effects, flying coins and sounds. A kill only sets
 * FishState::Die, and the world takes the fish out later. A sweep needs two messages: the notice
 * is answered with the ids within reach, and the result then kills the sweeper and the listed
 * fish. Single catches and sweep results share ShowCatch, which depends on FlyCoins to tell
 * whether the seat can receive anything.
 */
#include "fish/session/world/outcomes.h"

#include <algorithm>

#include "base/checked.h"
#include "base/random.h"
#include "engine/platform/screen.h"
#include "fish/session/fish/fish.h"
#include "fish/session/players/fish_player.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/views/fish_hud.h"
#include "fish/session/views/world_effects.h"
#include "fish/session/world/fish_game.h"
#include "fish/session/world/yu_lei_ctl.h"
#include "framework/audio/audio_mgr.h"
#include "net/protocol/records/fish_requests.h"

namespace tidehall {
namespace {

constexpr double kDialogueChance = 15.0 / 101;
constexpr int kDialogueDraws = 10;
constexpr int kTorpedoCoins = 10;
// All in pixels.
constexpr float kDefaultBombRadius = 300;
constexpr float kDefaultTorpedoRadius = 200;
constexpr int kTorpedoMargin = 200;

}  // namespace

int GetDropGlod(int multiple) {
    struct Row {
        int upTo, fewest, most;
    };
    constexpr Row kRows[] = {{5, 2, 5}, {10, 4, 6}, {25, 5, 8}, {100, 8, 10}, {INT32_MAX, 10, 15}};
    // Finds the first row whose upTo is not below the multiple: 10 takes the row of 4 to 6 coins,
    // 11 the row of 5 to 8. The INT32_MAX row makes sure that there is always one.
    const Row& row = *std::ranges::lower_bound(kRows, multiple, {}, &Row::upTo);
    return Random::Shared().Range(row.fewest, row.most + 1);
}

std::vector<int32_t> IdsOf(std::span<Fish* const> fishs) {
    std::vector<int32_t> ids;
    // A longer list is cut at MaxFishCount and keeps its first entries.
    for (const Fish* fish : fishs.first(std::min<size_t>(fishs.size(), MaxFishCount))) ids.push_back(fish->ID());
    return ids;
}

// --- Catches

void Outcomes::OnCacthFish(const CMD_S_CatchFish& caught) {
    // A fish that no longer takes hits is accepted too, so its catch is still shown.
    Fish* fish = m_world.GetFish(caught.FishID, false);
    if (!fish) return;
    const bool isKill = caught.CurHP == 0;
    if (isKill) fish->SetState(FishState::Die);
    ShowCatch(*fish, isKill ? EffectState::Die : EffectState::BeHit, caught.ChairID, caught.FishScore, caught.ExtraMul);
    fish->SetBlood(caught.CurHP, caught.TotalHP);
    RandomDialogue(*fish);
    if (const Handle<FishHud> hud = m_world.Host().Hud(); hud && IsRewardFish(caught.FishKind)) hud->CheckLottery();
}

void Outcomes::ShowCatch(Fish& fish, EffectState moment, int chairId, int64_t fishScore, int extraMul) {
    const int64_t score = MultiplyMoney(fishScore, m_world.Lv());
    WorldEffects::Instance().OnTriggerEffect({m_world, fish, moment, chairId, score, extraMul});
    // The effect above plays in any case. Without a purse to fly to, the sound and the score text
    // are left out. The number of coins follows the fish's multiple, not the score.
    if (!FlyCoins(fish.ScreenPosition(), chairId, GetDropGlod(fish.Lv()))) return;
    AudioMgr::Play(AudioConfig::GetCoin);
    if (score > 0) WorldEffects::Instance().OnScoreText(fish.ScreenPosition(), score, IsOwnChair(chairId));
}

bool Outcomes::FlyCoins(Vec3 from, int chairId, int coins) const {
    const FishPlayer* player = m_world.Host().GetPlayerByChairId(chairId);
    const std::optional<Vec3> purse = player ? player->GoldScreenPos() : std::nullopt;
    if (!purse) return false;
    const FlyItem coin[] = {player->IsSelf() ? FlyItem::jin_gold : FlyItem::yin_gold};
    WorldEffects::Instance().OnFlyGold({from, *purse, coins, coin});
    return true;
}

void Outcomes::RandomDialogue(const Fish& fish) {
    const FishInfo& model = fish.Model();
    if (model.CatchMusicCount() == 0 || !Random::Shared().Chance(kDialogueChance)) return;
    // Draws again while the clip is the one played last, whichever fish it came from. A model with
    // a single clip may repeat it. If all ten draws give the last clip, nothing plays.
    for (int draw = 0; draw < kDialogueDraws; ++draw) {
        const std::string clip = model.RandomCacthMusic();
        if (clip == m_lastDialogue && model.CatchMusicCount() > 1) continue;
        m_lastDialogue = clip;
        return AudioMgr::PlayOverlapping(clip);
    }
}

bool Outcomes::IsOwnChair(int chairId) const {
    const FishPlayer* player = m_world.Host().GetPlayerByChairId(chairId);
    return player && player->IsSelf();
}

// --- Sweeps

void Outcomes::OnCatchSweepFish(const CMD_S_CatchSweepFish_3DRP& notice) {
    const Fish* sweeper = m_world.GetFish(notice.fish_id, false);
    if (!sweeper) return;
    CMD_C_CatchSweepFish report{.chair_id = notice.chair_id, .fish_id = notice.fish_id};
    report.catch_fish_id = IdsOf(SweptBy(*sweeper));
    m_world.Host().SendCatchSweepFish(report);
}

std::vector<Fish*> Outcomes::SweptBy(const Fish& sweeper) const {
    // One kind takes every fish on the screen that takes hits, the next those within a radius of
    // itself, and the others the kind that FishKing names, where FISHCOUNT stands for none.
    if (sweeper.Type() == FishType::SHAN) return m_world.GetFishInScreen();
    if (sweeper.Type() == FishType::QIZHI) {
        const float radius = ConstConfig::String2Float("QIZHIRadius", kDefaultBombRadius);
        return m_world.GetFishInScreen(sweeper.ScreenPosition(), radius);
    }
    const FishType subjects = ConstConfig::FishKing(sweeper.Type());
    return subjects == FishType::FISHCOUNT ? std::vector<Fish*>() : m_world.GetFishInScreen(subjects);
}

void Outcomes::OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& result) {
    // Only a sweeper that still takes hits counts, so a result for one that is already dying
    // changes nothing.
    Fish* sweeper = m_world.GetFish(result.fish_id, true);
    if (!sweeper) return;
    sweeper->SetState(FishState::Die);
    // Comes before the listed fish are set to die, so the effect meets them in their former state.
    WorldEffects::Instance().OnSweep(m_world, *sweeper, result.catch_fish_id);
    ShowCatch(*sweeper, EffectState::Die, result.chair_id, result.fish_score, 0);
    for (const int id : result.catch_fish_id) {
        if (Fish* fish = m_world.GetFish(id, true)) fish->SetState(FishState::Die);
    }
    RandomDialogue(*sweeper);
}

// --- Drops and props

void Outcomes::OnExtraDrop(const CMD_S_ExtraCatch& drop) {
    // Accepts a dying fish, as the drop may arrive after the catch that killed it.
    const Fish* fish = m_world.GetFish(drop.iFishID, false);
    const FishPlayer* player = m_world.Host().GetPlayerByChairId(drop.wChair);
    const std::optional<Vec3> purse = player ? player->GoldScreenPos() : std::nullopt;
    if (!fish || !purse) return;

    const auto fly = [&](int64_t count, std::initializer_list<FlyItem> types, std::string_view sound = {}) {
        // A count of zero means that nothing of this sort was dropped, so there is neither flight
        // nor sound.
        if (count <= 0) return;
        WorldEffects::Instance().OnFlyGold({fish->ScreenPosition(), *purse, count, types});
        AudioMgr::Play(sound);
    };
    const bool isOwn = player->IsSelf();
    fly(drop.llDoScore, {FlyItem::diamond}, isOwn ? AudioConfig::ZuanShi : "");
    fly(drop.llTelFare, {FlyItem::huafen}, AudioConfig::SeaHearts);
    fly(drop.vUserProp.wForzen, {FlyItem::Forzen});
    fly(drop.vUserProp.wLock, {FlyItem::Lock});
    fly(drop.vUserProp.wCall, {FlyItem::Call});
    fly(drop.nActivityPropCnt.front(),
        {FlyItem::ChristmaActivitie1, FlyItem::ChristmaActivitie2, FlyItem::ChristmaActivitie3},
        isOwn ? AudioConfig::ShengDanWuPin : "");
}

void Outcomes::OnFrozenFish(const CMD_S_FishFrozen& freeze) {
    // Any time other than 0 freezes and 0 releases. This reaches only the fish present now, not
    // those still in the queue.
    m_world.ExecuteFunForFish([&](Fish& fish) { fish.OnFrozenFish(freeze.dwTime != 0); });
}

void Outcomes::CallFish(const CMD_S_CallFish& summon) {
    WorldEffects::Instance().OnSummon();
    // A positive CallPath replaces the server's path, while 0 or a missing entry keeps it. The
    // final `true` below stops the kind's own paths from taking over.
    const int tunedPath = ConstConfig::String2Int("CallPath", -1);
    m_world.AddFish(summon.iFishID, summon.eFK, tunedPath > 0 ? tunedPath : summon.iPathID, 0, 0, true);
}

void Outcomes::OnUseTorpedo(const CMD_S_UseTorpedo& torpedo) {
    const Screen& screen = Screen::Instance();
    Vec3 point(0);
    // On a screen 1920 wide the bounds are 200 and 1720. The message names no point, so this
    // client draws its own.
    point.x = static_cast<float>(Random::Shared().Range(kTorpedoMargin, screen.Width() - kTorpedoMargin));
    point.y = static_cast<float>(Random::Shared().Range(kTorpedoMargin, screen.Height() - kTorpedoMargin));
    // The callback keeps its own copies of the message and the point, because it runs after this
    // call has returned.
    YuLeiCTL::Creat(torpedo.wCnt > 1, point, {this, [=, this] { OnTorpedoArrived(torpedo, point); }});
}

// The server has settled the torpedo already: the fish die on this client alone.
void Outcomes::OnTorpedoArrived(const CMD_S_UseTorpedo& torpedo, Vec3 point) {
    // For an empty seat no coins or score appear, but the sound and the deaths below still follow.
    if (FlyCoins(point, torpedo.wChair, kTorpedoCoins)) {
        WorldEffects::Instance().OnScoreText(point, torpedo.llScore, IsOwnChair(torpedo.wChair));
    }
    AudioMgr::Play(torpedo.wCnt > 1 ? AudioConfig::DuoYuLei : AudioConfig::ShaoYuLei);
    const float radius = ConstConfig::String2Float("YuLeiRaduis", kDefaultTorpedoRadius);
    const auto isVulnerable = [](const Fish& fish) { return ConstConfig::GetYuLei(fish.Type()); };
    // The list is complete before the first state changes, so one death cannot affect which others
    // are chosen.
    for (Fish* fish : m_world.GetFishInScreen(point, radius, isVulnerable)) fish->SetState(FishState::Die);
}

}  // namespace tidehall
