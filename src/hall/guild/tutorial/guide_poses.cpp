/*
 * Turns a tutorial step into a place on screen. GuidePose asks GuideTarget for the control, takes
 * its middle in canvas coordinates and adds the step's offsets to lay out the hand and the bubble.
 * Nothing is kept between calls, so a step can be posed again when the screen changes.
 */
#include "hall/guild/tutorial/guide_poses.h"

#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/fish_hud.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/tasks/ui_new_task.h"

namespace tidehall {
namespace {

using enum GuideStep;
using Hand = UIGuide::Hand;
using Pose = UIGuide::Pose;
using Side = UIGuide::Side;

constexpr Vec2 kBelowTaskBar{0, 184};

template <class Holder>
Handle<Node> PartOf(const Handle<Holder>& holder, std::string_view name) {
    // A window that is not open comes as an empty handle, and gives an empty target.
    return holder ? holder->GetNode().Search(name) : nullptr;
}

}  // namespace

Handle<Node> GuideTarget(GuideStep step) {
    const FishGameMgr& room = *FishGameMgr::Instance();
    const Handle<FishHud> hud = room.Hud();
    switch (step) {
        case QuickStart: return PartOf(WindowMgr::GetUIByName(UIResoucePath::UIHall), "FastBeginGame_Btn");
        case Fire: return hud ? &hud->GetNode() : nullptr;
        case Claim: return PartOf(WindowMgr::GetUIByName(UINewTask::kName), "RootPos");
        case Freeze: return PartOf(hud, "iceSkill");
        case Lock:
        case KeepLocking: return PartOf(hud, "lockSkill");
        case Lottery: return PartOf(hud, "lottery");
        case Relief: return PartOf(hud, "clickButton");
        case Skins:
            return hud && room.My() ? PartOf(hud->SeatOfChair(room.My()->ChairId()), "gunParentButton") : nullptr;
        default: return nullptr;
    }
}

std::optional<Pose> GuidePose(GuideStep step) {
    // These have no control to point at and show a bubble alone. They are taken out first, since
    // their missing target would otherwise end as nullopt.
    if (step == RewardFish || step == RedPack || step == WealthGod || step == Snake) return Pose{};
    const Handle<Node> target = GuideTarget(step);
    if (!target) return std::nullopt;

    const Vec2 at = UIGuide::GetGuidePos(*target);
    switch (step) {
        // The bubble is set off from the hand: with the button at (300, -100) it lies at (77, 57).
        case QuickStart: return Pose{UIType::SceneUI, Hand::Down, at, Side::Right, at + Vec2(-223, 157)};
        case Fire:
        case Claim: return Pose{.hand = Hand::Up, .handPos = at, .tooltipPos = kBelowTaskBar};
        case Lottery: return Pose{.hand = Hand::Up, .handPos = at, .tooltipPos = at + Vec2(474, -15)};
        case Relief: return Pose{.hand = Hand::Up, .handPos = at, .side = Side::Right, .tooltipPos = at + Vec2(0, 212)};
        case Skins: return Pose{.hand = Hand::Down, .handPos = at, .tooltipPos = at + Vec2(0, 250)};
        // Freeze, Lock and KeepLocking leave the bubble at the middle of the screen.
        default: return Pose{.hand = Hand::Down, .handPos = at};
    }
}

}  // namespace tidehall
