/*
 * Turns fish kinds and scenes into text, and fish names back into kinds. Both name tables are
 * indexed by the enumerator's number, so the position of a name decides what it stands for.
 * Conversion to text also covers numbers outside the table; parsing accepts names only.
 */
#include "fish/session/tables/fish_kind.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall {
namespace {

constexpr std::string_view kNames[] = {
    "XIAOHUANGYU", "XIAOCAOYU", "REDAIHUANGYU", "DAYANJINYU", "REDAIZIYU",   "XIAOCHOUYU",   "HETUN",   "HUTOUYU",
    "DENGLONGYU",  "HAIGUI",    "TIANSHIYU",    "HUDIEYU",    "LINGDANGYU",  "HONGBANCHIYU", "MOGUIYU", "JIANYU",
    "SHAYU",       "JINGYU",    "JINLONG",      "QIE",        "LIKUI",       "PAIBIAN",      "QIZHI",   "SHAN",
    "LongZhu",     "JinLongCS", "DASANYUAN3",   "SDWAZI",     "SDGUAIZHANG", "SDMAOZI",      "YUWANG1", "YUWANG2",
    "YUWANG3",     "YUWANG4",   "YUWANG5",      "YUWANG6",    "YUWANG7",     "YUWANG8",      "YUWANG9", "YUWANG10",
    "DUOBAOYU",    "SHEYAO",    "XUANGUI",      "SHEWANG",    "NAJIANVWANG", "FISHCOUNT"};
// Checks the count but not the order: two swapped names would still compile and mislabel both
// kinds. The extra 1 is for FISHCOUNT, which has a name too.
static_assert(std::size(kNames) == static_cast<size_t>(FishType::FISHCOUNT) + 1);

constexpr std::string_view kSceneNames[] = {"SCENE_KIND_1", "SCENE_KIND_2", "SCENE_KIND_3",    "SCENE_KIND_4",
                                            "SCENE_KIND_5", "SCENE_KIND_6", "SCENE_KIND_COUNT"};
static_assert(std::size(kSceneNames) == static_cast<size_t>(SceneKind::SCENE_KIND_COUNT) + 1);

}  // namespace

std::string FishKindName(FishType kind) {
    const int number = static_cast<int>(kind);
    return HasIndex(kNames, number) ? std::string(kNames[number]) : std::to_string(number);
}

bool ParseValue(std::string_view text, FishType& kind) {
    const auto found = std::find(std::begin(kNames), std::end(kNames), text);
    if (found == std::end(kNames)) return false;
    // SHAYU stands at index 16, so it parses to kind 16. A failed search has already returned and
    // leaves kind untouched.
    kind = static_cast<FishType>(found - std::begin(kNames));
    return true;
}

std::string SceneKindName(SceneKind kind) {
    // Number 0 gives SCENE_KIND_1, since the names count from 1.
    const int number = static_cast<int>(kind);
    return HasIndex(kSceneNames, number) ? std::string(kSceneNames[number]) : std::to_string(number);
}

}  // namespace tidehall
