// Cooldowns by key, in real time.
#pragma once

#include <map>
#include <string>

#include "base/callback.h"
#include "base/singletion.h"

namespace tidehall {

class CDMgr : public Singletion<CDMgr> {
public:
    // Starts or restarts the cooldown; 0 seconds ends a running one at once.
    static void SetCD(const std::string& key, float seconds);
    static bool HaveCD(const std::string& key) { return LeftTime(key) > 0; }
    static float LeftTime(const std::string& key);
    // The share that is left: 1 at the start, falling to 0.
    static float Percent(const std::string& key);

    // With the key, once, when a cooldown runs out or is ended. A handler may start it again.
    CallbackList<const std::string&> OnCDOver;

private:
    struct CD {
        float time = 0;
        double startTime = 0;

        float LeftTime() const;
    };

    void Init() override;
    void EndDue();
    const CD* Find(const std::string& key) const;

    std::map<std::string, CD> m_cooldowns;
};

}  // namespace tidehall
