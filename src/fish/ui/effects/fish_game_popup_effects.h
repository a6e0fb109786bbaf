// Turns the moments of a fish's life into the feedback that the effect table gives its kind. It lives for one stay,
// above the HUD and below the dialogs, and brings the other effects with it.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "net/protocol/constants.h"

namespace tidehall {

class FishPlayer;
class PlayEffect;
class UIEffect;
struct AStateConfig;
struct FishMoment;

class FishGamePopupEffects : public Component {
    COMPONENT(FishGamePopupEffects)

public:
    // For WorldEffects::OnWorldOpen.
    static void Open();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnTriggerEffect(const FishMoment& moment);
    void OnCatch(const FishMoment& moment, const AStateConfig& config);
    void ShowPopup(const FishMoment& moment, const AStateConfig& config, const FishPlayer& player);
    static void OfferShare(const FishMoment& moment, const AStateConfig& config);

    Handle<PlayEffect> m_playEffect;
    // The one wheel of each chair, and the one big banner.
    std::array<Handle<UIEffect>, GAME_PLAYER> m_currUIE;
    Handle<UIEffect> m_currBaoFu;
};

}  // namespace tidehall
