// Knows which mini games have a download waiting. It follows ResHotMgr's results itself, whichever window is open.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/singletion.h"

namespace tidehall {

class MiniGameUpdateMgr : public Singletion<MiniGameUpdateMgr> {
public:
    // Checks each mini game's set that has not answered yet.
    void CheckAll();
    bool IsUpdateWaiting(std::string_view key) const;

    // Holds a key once its check has answered: true while an update is waiting.
    std::map<std::string, bool, std::less<>> roomVersion;

private:
    void Init() override;
};

}  // namespace tidehall
