/*
 * Runs a ten-second timer that leaves the room, beside a number display given the same span, and
 * closes at the first finger or keystroke seen.
 */
#include "fish/ui/panels/ui_hint_exit.h"

#include "app/room/game_room.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "framework/widgets/ui_num_gun.h"

namespace tidehall {

DEFINE_COMPONENT(UIHintExit, UIBase, m_count)

void UIHintExit::OnStart() {
    constexpr int kGraceSeconds = 10;
    m_timer.OnOver.Add(this, [] { GameRoom::Instance().ExitGame(); });
    m_timer.SetTime(kGraceSeconds);
    m_count->SetData(kGraceSeconds, 0, kGraceSeconds);
    m_count->GunDong();
}

void UIHintExit::OnUpdate() {
    const Input& input = Input::Instance();
    // A finger still held down when the window appears closes it too.
    if (!input.Fingers().empty() || !input.Keystrokes().empty()) Close();
}

}  // namespace tidehall
