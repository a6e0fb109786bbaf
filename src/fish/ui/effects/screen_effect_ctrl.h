// Shows the full-screen banners of bosses and tides, one at a time.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace tidehall {

class ScreenEffectCtrl : public Component {
    COMPONENT(ScreenEffectCtrl)

public:
    void AddEffectToQueue(const std::string& name) { m_effectQueue.push_back(name); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine FishEffect(std::string name);

    std::deque<std::string> m_effectQueue;
    Task m_showing;
};

}  // namespace tidehall
