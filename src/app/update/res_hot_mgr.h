// The workers that update the archive sets, by the keys of ResHotConfig. Listeners hear every set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/update/res_update.h"
#include "base/singletion.h"

namespace tidehall {

class ResHotMgr : public Singletion<ResHotMgr> {
public:
    // A key that has a worker keeps it.
    void AddUpdateThread(std::string_view key, ResUpdate::Paths paths);
    // Stops the worker and forgets it until the next login. A finished download needs no removing.
    void RemoveUpdateThread(std::string_view key);

    // A key without a worker gets no answer.
    void CheckVersion(std::string_view key, Callback<CheckAnswer> onAnswer);
    // By the time of its result the new archives are in use. After an error, calling it again fetches what failed.
    void StartUpdate(std::string_view key);

    CallbackList<std::string_view, const UpdateProgress&> onUpdatePro;
    // The error is empty for success.
    CallbackList<std::string_view, const std::string&> onUpdateResult;

private:
    std::map<std::string, std::unique_ptr<ResUpdate>, std::less<>> m_workers;
};

}  // namespace tidehall
