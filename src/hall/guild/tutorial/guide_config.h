// The tutorial's steps: which there are, of what kind, and what each says.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/config/config_manager.h"

namespace tidehall {

// The numbers are the table's ids, and step n is character n - 1 of the progress that the server keeps.
enum class GuideStep {
    None,
    QuickStart,
    // These follow the new-player tasks.
    Fire,
    Claim,
    Freeze,
    Lock,
    KeepLocking,
    RewardFish,
    // These wait for something to happen in a fish room.
    Lottery,
    RedPack,
    Relief,
    WealthGod,
    Snake,
    Skins,
};

enum class GuideKind { TaskStep = 1, RoomHint, HallHint };

struct GuideDataItem {
    GuideStep id_ = GuideStep::None;
    GuideKind guide_Type = GuideKind::RoomHint;
    std::string message;

    void ToConfig(const ConfigTool& data);
};

struct GuideConfig : ConfigTable<GuideDataItem> {};

// The rows still to be shown, in their order. Task steps count only while there are new-player tasks.
std::vector<GuideDataItem> OpenGuideSteps(std::span<const GuideDataItem> rows, std::span<const char16_t> progress,
                                          bool hasNewTasks);

}  // namespace tidehall
