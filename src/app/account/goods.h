// One rewarded item.
#pragma once

#include <cstdint>
#include <string>

namespace tidehall {

enum class GoodsType { None, Gold, Diamond, Lock, Freeze, Fury, Summon, HuaFei, pao, nameCard, YuLei, pao2 };

struct GoodsData {
    GoodsType type = GoodsType::None;
    int64_t num = 0;
    std::string str{};  // shown in place of the amount, when given

    bool operator==(const GoodsData&) const = default;
};

}  // namespace tidehall
