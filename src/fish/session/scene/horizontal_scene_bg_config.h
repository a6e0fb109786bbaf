// The table of sea floors: the template of each, and how its water moves (see SeaFloor).
#pragma once

#include <string>
#include <string_view>

#include "framework/config/config_manager.h"

namespace tidehall {

struct BackgroundData {
    int id = 0;
    // The template's name; empty in the record that a failed lookup gives.
    std::string kind;
    double _WaveIndentity = 0;
    double _BgWidth = 0;
    double _MiddleWidth = 0;
    double _BgSpeed = 0;
    double _CenterSpeed = 0;
    double _FrontSpeed = 0;
    double _BgColorSpeed = 0;
    std::string _RimColor;
    std::string _MultColor;

    void ToConfig(const ConfigTool& data);
};

struct HorizontalSceneBgConfig : ConfigTable<BackgroundData> {
    static BackgroundData GetItemById(int id);
    static BackgroundData GetItemByKind(std::string_view kind);
};

}  // namespace tidehall
