// The account as the logon answer describes it, beyond names and gold.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

enum class eSignRewardType : int32_t {
    Invalid,
    Gold,
    Diamonds,
    PropLocking,
    PropFrozen,
    PropRage,
    PropCall,
    PropFee,
    PropCanon,
    Upperlimit,
};

struct SignConfigItem : PacketBase {
    int32_t Days{};
    eSignRewardType RewardType{};
    int32_t RewardCnt{};
    int32_t VipLeve{};  // the VIP multiple applies from this level
    uint8_t BtnColor{};
    PACKET_FIELDS(Days, RewardType, RewardCnt, VipLeve, BtnColor)
};

struct SignConfigDataInfo : PacketBase {
    std::array<SignConfigItem, MaxSignConfigCnt> AllSignConfigItem{};
    std::array<int32_t, MaxVipLeve> AllVipMultipleData{};  // the reward multiple of each VIP level
    PACKET_FIELDS(AllSignConfigItem, AllVipMultipleData)
};

// One switch for each game kind: 1 is open, anything else closed.
struct HundredGameSwitch : PacketBase {
    uint8_t bHundredGameSwitch{};  // the hall's small-game button
    uint8_t bHundredGame104{};
    uint8_t bHundredGame201{};
    uint8_t bHundredGame301{};
    uint8_t bHundredGame605{};
    uint8_t bHundredGame1202{};
    PACKET_FIELDS(bHundredGameSwitch, bHundredGame104, bHundredGame201, bHundredGame301, bHundredGame605,
                  bHundredGame1202)
};

struct CustomUserDataInfo : PacketBase {
    uint8_t nIDBunch{};
    int64_t active_{};        // activity points of the daily quests
    uint8_t byCannonLevel{};  // an index into LELTOMUL
    int32_t nVIPLevel{};
    int32_t nUserLevel{};
    int64_t llDiamondCount{};
    uint8_t bIsFirstPurchase{};  // 1 once the gift was bought
    uint8_t bIsMonthCardUser{};
    int64_t llFishExp{};
    int64_t llExperienceUp{};
    int64_t llExperienceDown{};  // the experience of the next level
    int32_t IsSignIn{};          // 0 while today's sign-in is open
    uint8_t bBindingId{};        // 1 once the real name is certified
    FixedText<128> MessageDetail;
    int32_t cbRenameCard{};
    uint16_t wFaceFrameID{};
    int64_t llCurPayALL{};
    SignConfigDataInfo SignConfigData;
    HundredGameSwitch HundredGameSwitchInfo;
    int32_t nMemberOrder{};
    uint32_t dwCurTime{};  // the server's clock, Unix seconds
    PACKET_FIELDS(nIDBunch, active_, byCannonLevel, nVIPLevel, nUserLevel, llDiamondCount, bIsFirstPurchase,
                  bIsMonthCardUser, llFishExp, llExperienceUp, llExperienceDown, IsSignIn, bBindingId, MessageDetail,
                  cbRenameCard, wFaceFrameID, llCurPayALL, SignConfigData, HundredGameSwitchInfo, nMemberOrder,
                  dwCurTime)
};

}  // namespace tidehall
