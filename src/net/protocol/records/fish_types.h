// The kinds of things in a fish room. A value from the wire may be none of those named.
#pragma once

#include <cstdint>

namespace tidehall {

enum class FishType : int32_t {
    XIAOHUANGYU,
    XIAOCAOYU,
    REDAIHUANGYU,
    DAYANJINYU,
    REDAIZIYU,
    XIAOCHOUYU,
    HETUN,
    HUTOUYU,
    DENGLONGYU,
    HAIGUI,
    TIANSHIYU,
    HUDIEYU,
    LINGDANGYU,
    HONGBANCHIYU,
    MOGUIYU,
    JIANYU,
    SHAYU,
    JINGYU,
    JINLONG,
    QIE,
    LIKUI,
    PAIBIAN,
    QIZHI,
    SHAN,
    LongZhu,
    JinLongCS,
    DASANYUAN3,
    SDWAZI,
    SDGUAIZHANG,
    SDMAOZI,
    YUWANG1,
    YUWANG2,
    YUWANG3,
    YUWANG4,
    YUWANG5,
    YUWANG6,
    YUWANG7,
    YUWANG8,
    YUWANG9,
    YUWANG10,
    DUOBAOYU,
    SHEYAO,
    XUANGUI,
    SHEWANG,
    NAJIANVWANG,
    FISHCOUNT,
};

// These have blood, and take several catches.
constexpr bool IsSnake(FishType kind) {
    return kind == FishType::SHEYAO || kind == FishType::SHEWANG;
}

// Catching these counts toward the lottery.
constexpr bool IsRewardFish(FishType kind) {
    return kind == FishType::JIANYU || kind == FishType::SHAYU || kind == FishType::JINGYU;
}

enum class SceneKind : int32_t {
    SCENE_KIND_1,
    SCENE_KIND_2,
    SCENE_KIND_3,
    SCENE_KIND_4,
    SCENE_KIND_5,
    SCENE_KIND_6,
    SCENE_KIND_COUNT,
};

enum class enBulletType : uint8_t {
    Normal,
    Power,
};

enum class FishPropType : uint8_t {
    PropForzen,
    PropLock,
    PropCall,
    PropCrazy,
    PropTorpedo,
    PropCnt,
};

enum class FishSkill : int32_t {
    RapidFire,
    Seal,
};

// The kind of a lottery prize.
enum class ScoreType : uint8_t {
    TelFare,
    Diamond,
    Gold,
    Cnt,
};

constexpr int kFishPropCount = static_cast<int>(FishPropType::PropCnt);
constexpr int kFishSkillCount = 2;

}  // namespace tidehall
