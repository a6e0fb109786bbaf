/*
 * Owns the workers and stands between them and the rest of the game. Calls go down to a worker by
 * its key, and the worker's progress and result come back up through the two lists with that key
 * added.
 */
#include "app/update/res_hot_mgr.h"

#include "base/log.h"
#include "engine/assets/assets.h"

namespace tidehall {

void ResHotMgr::AddUpdateThread(std::string_view key, ResUpdate::Paths paths) {
    if (m_workers.contains(key)) return;
    // The callbacks outlive this call, so they hold a copy of the name and not the view.
    const std::string name(key);
    auto worker = std::make_unique<ResUpdate>(std::move(paths));
    worker->OnResUpdate = {this, [this, name](const UpdateProgress& progress) { onUpdatePro(name, progress); }};
    worker->OnUpdateResult = {this, [this, name](const std::string& error) {
                                  // Reloading comes first, so that listeners find the new
                                  // archives. It is done after an error too, since part of the run
                                  // may have arrived.
                                  Assets::Instance().Reload();
                                  onUpdateResult(name, error);
                              }};
    m_workers.emplace(name, std::move(worker));
}

void ResHotMgr::RemoveUpdateThread(std::string_view key) {
    const auto found = m_workers.find(key);
    if (found == m_workers.end()) return;
    // Must come before the erase, as it cancels the request and saves the versions.
    found->second->OnClose();
    m_workers.erase(found);
}

void ResHotMgr::CheckVersion(std::string_view key, Callback<CheckAnswer> onAnswer) {
    const auto found = m_workers.find(key);
    if (found != m_workers.end()) found->second->CheckVersion(std::move(onAnswer));
}

void ResHotMgr::StartUpdate(std::string_view key) {
    const auto found = m_workers.find(key);
    if (found == m_workers.end()) return Log::Error("no ResUpdate:{}", key);
    found->second->StartUpdate();
}

}  // namespace tidehall
