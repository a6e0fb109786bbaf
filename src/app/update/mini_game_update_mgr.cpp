/*
 * Keeps roomVersion in step with ResHotMgr: CheckAll asks about the mini games and enters each
 * answer, and the listener added in Init clears an entry once its update has ended without an
 * error.
 */
#include "app/update/mini_game_update_mgr.h"

#include "app/update/res_hot_config.h"
#include "app/update/res_hot_mgr.h"

namespace tidehall {

void MiniGameUpdateMgr::Init() {
    ResHotMgr::Instance().onUpdateResult.Add(this, [this](std::string_view key, const std::string& error) {
        const auto found = roomVersion.find(key);
        // After an error the entry keeps its value, so an update that was waiting still counts as
        // waiting.
        if (found != roomVersion.end() && error.empty()) found->second = false;
    });
}

void MiniGameUpdateMgr::CheckAll() {
    for (const ResHotConfig::ArchiveSet& set : ResHotConfig::kSets) {
        if (set.key == ResHotConfig::MAINKEY || roomVersion.contains(set.key)) continue;
        const auto record = [this, key = set.key](CheckAnswer answer) {
            // An entry that is already there stays as it is, so a repeated answer changes nothing.
            roomVersion.emplace(key, answer == CheckAnswer::Update);
        };
        ResHotMgr::Instance().CheckVersion(set.key, {this, record});
    }
}

bool MiniGameUpdateMgr::IsUpdateWaiting(std::string_view key) const {
    const auto found = roomVersion.find(key);
    return found != roomVersion.end() && found->second;
}

}  // namespace tidehall
