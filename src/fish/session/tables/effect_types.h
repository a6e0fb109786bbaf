// The moments of a fish's life and the kinds of feedback that the tables attach to them.
#pragma once

#include "engine/scene/values.h"

namespace tidehall {

enum class EffectState { None, Coming, BeHit, Attack, Die, Leave };
ENUM_NAMES(EffectState, "None", "Coming", "BeHit", "Attack", "Die", "Leave")

// The kind of a kill popup.
enum class UIEffectType { None, LunPan, BaoFu, CaiShen, FenXiang, TeShu };
ENUM_NAMES(UIEffectType, "None", "LunPan", "BaoFu", "CaiShen", "FenXiang", "TeShu")

// The size of an explosion.
enum class EffectType { None, Small, Big };
ENUM_NAMES(EffectType, "None", "Small", "Big")

}  // namespace tidehall
