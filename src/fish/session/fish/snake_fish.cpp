/*
 * Ties a fish's blood to a bar borrowed from the world: spawning takes it, SetBlood moves it, and
 * leaving the screen or being released gives it back, whichever comes first.
 */
#include "fish/session/fish/snake_fish.h"

#include "fish/session/fish/fish_info.h"
#include "fish/session/fish/fish_world.h"
#include "framework/widgets/progress_bar.h"

namespace tidehall {

void SnakeFish::OnSpawned(const FishStruct& data) {
    if (!Model().hangingPoint.empty()) {
        m_hudKey = "blood_" + std::to_string(data.id);
        m_bar = World().TakeBloodBar(m_hudKey, *Model().hangingPoint.front());
    }
    // A pooled bar still shows the last snake's blood.
    if (m_bar) m_bar->SetProgress(1);
    // A total of 0 means the record carries no blood, so the bar stays full.
    if (data.totalHp != 0) SetBlood(data.hp, data.totalHp);
    World().OnSnakeAppeared();
}

void SnakeFish::SetBlood(int cur, int total) {
    if (!m_bar) return;
    if (cur == 0) m_bar->SetActive(false);
    // 40 of 200 fills a fifth of the bar; dividing as ints would give 0.
    if (cur > 0 && total > 0) m_bar->SetProgress(Clamp01(static_cast<float>(cur) / static_cast<float>(total)));
}

void SnakeFish::OnFishOver() {
    Fish::OnFishOver();
    ReleaseBar();
}

void SnakeFish::OnRelease() {
    Fish::OnRelease();
    ReleaseBar();
}

void SnakeFish::ReleaseBar() {
    // Both members are emptied as they are handed over, so a second call does nothing.
    if (!m_hudKey.empty()) World().ReleaseBloodBar(std::exchange(m_hudKey, {}), std::exchange(m_bar, nullptr));
}

}  // namespace tidehall
