/*
 * Shows the stored vibration choice on its toggle. A change takes effect in GameMgr and the
 * settings at once, while Settings::Save waits for the window to close.
 */
#include "app/settings/ui_set.h"

#include "app/boot/game_mgr.h"
#include "app/boot/stored_keys.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UISet, UIBase, tog, SetToZhenDong)

void UISet::OnCreate() {
    // Set silently, so that showing the value does not count as a change.
    tog->SetOnSilently(Settings::Instance().GetInt(StoredKey::kVibration) == 1);
}

void UISet::OnClose() {
    AudioMgr::PlayClose();
    Settings::Instance().Save();
    UIHallFeature::OnClose();
}

void UISet::SetToZhenDong(bool on) {
    GameMgr::Instance().ZhenDong = on;
    Settings::Instance().SetInt(StoredKey::kVibration, on ? 1 : 0);
}

}  // namespace tidehall
