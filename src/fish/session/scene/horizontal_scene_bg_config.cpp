/*
 * Finds the settings of a sea floor by id or by template name in the configuration table. Both
 * lookups share one helper and hand out a copy, so a caller may keep the record in a queue.
 */
#include "fish/session/scene/horizontal_scene_bg_config.h"

#include "base/log.h"

namespace tidehall {
namespace {

// A miss does not stop the caller: it is logged, with an empty table told apart from a missing
// row, and gives a record whose empty kind marks it as unusable.
BackgroundData Look(auto member, const auto& value) {
    if (const auto row = ConfigManager::Find<HorizontalSceneBgConfig>(member, value)) return *row;
    if (ConfigManager::Rows<HorizontalSceneBgConfig>().empty()) {
        Log::Error("HorizontalSceneBgConfig no items");
    } else {
        Log::Error("BackgroundData No:{}", value);
    }
    return {};
}

}  // namespace

void BackgroundData::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id", id);
    data.Safe2Value("kind", kind);
    data.Safe2Value("_WaveIndentity", _WaveIndentity);
    data.Safe2Value("_BgWidth", _BgWidth);
    data.Safe2Value("_MiddleWidth", _MiddleWidth);
    data.Safe2Value("_BgSpeed", _BgSpeed);
    data.Safe2Value("_CenterSpeed", _CenterSpeed);
    data.Safe2Value("_FrontSpeed", _FrontSpeed);
    data.Safe2Value("_BgColorSpeed", _BgColorSpeed);
    data.Safe2Value("_RimColor", _RimColor);
    data.Safe2Value("_MultColor", _MultColor);
}

BackgroundData HorizontalSceneBgConfig::GetItemById(int id) {
    return Look(&BackgroundData::id, id);
}

BackgroundData HorizontalSceneBgConfig::GetItemByKind(std::string_view kind) {
    return Look(&BackgroundData::kind, kind);
}

}  // namespace tidehall
