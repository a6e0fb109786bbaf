#include "framework/time/cd_mgr.h"

#include "base/clock.h"
#include "engine/scene/scene.h"

namespace tidehall {

float CDMgr::CD::LeftTime() const {
    return static_cast<float>(std::max(0.0, time - (Clock::Current().Monotonic() - startTime)));
}

void CDMgr::Init() {
    Scene::Instance().OnFrameBegin.Add(this, &CDMgr::EndDue);
}

void CDMgr::SetCD(const std::string& key, float seconds) {
    CDMgr& self = Instance();
    if (seconds != 0) {
        self.m_cooldowns[key] = {seconds, Clock::Current().Monotonic()};
    } else if (self.m_cooldowns.erase(key)) {
        self.OnCDOver(key);
    }
}

float CDMgr::LeftTime(const std::string& key) {
    const CD* cd = Instance().Find(key);
    return cd ? cd->LeftTime() : 0;
}

float CDMgr::Percent(const std::string& key) {
    const CD* cd = Instance().Find(key);
    return cd && cd->time > 0 ? cd->LeftTime() / cd->time : 0;
}

const CDMgr::CD* CDMgr::Find(const std::string& key) const {
    const auto found = m_cooldowns.find(key);
    return found == m_cooldowns.end() ? nullptr : &found->second;
}

void CDMgr::EndDue() {
    std::vector<std::string> due;
    for (const auto& [key, cd] : m_cooldowns) {
        if (cd.LeftTime() <= 0) due.push_back(key);
    }
    for (const std::string& key : due) {
        // An earlier handler may have restarted it.
        if (!HaveCD(key)) SetCD(key, 0);
    }
}

}  // namespace tidehall
