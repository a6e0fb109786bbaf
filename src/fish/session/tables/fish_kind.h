// The names by which tables, templates and the log speak of fish kinds and tide scenes.
#pragma once

#include <string>
#include <string_view>

#include "net/protocol/records/fish_types.h"

namespace tidehall {

// "SHAYU"; the number for a kind without a name.
std::string FishKindName(FishType kind);
bool ParseValue(std::string_view text, FishType& kind);
// "SCENE_KIND_1"; the number for a kind without a name.
std::string SceneKindName(SceneKind kind);

}  // namespace tidehall
