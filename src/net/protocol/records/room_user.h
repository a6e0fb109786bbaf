// How a room announces its users, their seats and their scores.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct tagUserGift : PacketBase {
    uint32_t dwID{};
    uint32_t dwUserID{};
    uint32_t dwGiftTypeID{};
    uint32_t dwNumber{};
    PACKET_FIELDS(dwID, dwUserID, dwGiftTypeID, dwNumber)
};

struct SYSTEMTIME : PacketBase {
    uint16_t wYear{};
    uint16_t wMonth{};
    uint16_t wDayOfWeek{};
    uint16_t wDay{};
    uint16_t wHour{};
    uint16_t wMinute{};
    uint16_t wSecond{};
    uint16_t wMilliseconds{};
    PACKET_FIELDS(wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds)
};

struct tagUserEquipment : PacketBase {
    uint32_t dwID{};
    uint32_t dwUserID{};
    uint32_t dwEquipmentTypeID{};
    uint32_t dwLeftValidTime{};
    uint8_t byState{};
    uint32_t dwKindID{};
    SYSTEMTIME tmBeginDate;
    PACKET_FIELDS(dwID, dwUserID, dwEquipmentTypeID, dwLeftValidTime, byState, dwKindID, tmBeginDate)
};

struct tagUserBackPack : PacketBase {
    CountedList<tagUserGift, uint8_t, MAX_USER_GIFT> vAUserGift;
    CountedList<tagUserEquipment, uint8_t, MAX_USER_EQUIPMENT> vAUserEquipment;
    PACKET_FIELDS(vAUserGift, vAUserEquipment)
};

struct tagDataDescribe : PacketBase {
    uint16_t wDataSize{};      // bytes of the item that follows
    uint16_t wDataDescribe{};  // a DTP_ kind
    PACKET_FIELDS(wDataSize, wDataDescribe)
};

// A user's texts, each behind a tagDataDescribe. Their order alone says which is which, and the last ones may be
// absent.
struct tagUserPartInfo : PacketBase {
    FixedText<LEN_NICKNAME> szNickName;
    FixedText<LEN_GROUP_NAME> szGroupName;
    FixedAscii<MaxLenght_HeadImageURL> arrcHeadImage;
    FixedText<LEN_UNDER_WRITE> szUnderWrite;

    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const;
};

// A user has entered the room.
struct tagMobileUserInfoHead : PacketBase {
    uint32_t dwGameID{};
    uint32_t dwUserID{};
    uint16_t wFaceID{};
    uint32_t dwCustomID{};
    uint8_t byUserTitleID{};
    uint8_t cbGender{};
    uint8_t cbMemberOrder{};  // the VIP level
    uint32_t dwGroupID{};
    double fLatitude{};
    double fLongitude{};
    uint32_t dwIp{};
    uint16_t wTableID{};
    uint16_t wChairID{};
    uint8_t cbUserStatus{};  // a US_ status
    uint8_t nInoutStatus{};
    int64_t lScore{};  // the gold balance in this room
    int64_t nGold{};
    int64_t lGrade{};
    int64_t nRoomCard{};
    int64_t lEPScore{};
    uint32_t dwWinCount{};
    uint32_t dwLostCount{};
    uint32_t dwDrawCount{};
    uint32_t dwFleeCount{};
    uint32_t dwExperience{};
    tagUserBackPack aUserBackPack;
    tagUserPartInfo aUserPartInfo;
    PACKET_FIELDS(dwGameID, dwUserID, wFaceID, dwCustomID, byUserTitleID, cbGender, cbMemberOrder, dwGroupID, fLatitude,
                  fLongitude, dwIp, wTableID, wChairID, cbUserStatus, nInoutStatus, lScore, nGold, lGrade, nRoomCard,
                  lEPScore, dwWinCount, dwLostCount, dwDrawCount, dwFleeCount, dwExperience, aUserBackPack,
                  aUserPartInfo)
};

struct tagUserStatus : PacketBase {
    uint16_t wTableID{};
    uint16_t wChairID{};
    uint8_t cbUserStatus{};  // a US_ status
    uint8_t nInoutStatus{};
    PACKET_FIELDS(wTableID, wChairID, cbUserStatus, nInoutStatus)
};

struct CMD_GR_UserStatus : PacketBase {
    uint32_t dwUserID{};
    tagUserStatus UserStatus;
    PACKET_FIELDS(dwUserID, UserStatus)
};

struct tagUserScore : PacketBase {
    int64_t lScore{};  // the gold balance
    int64_t nGold{};
    int64_t lGrade{};
    int64_t lInsure{};
    int64_t lEPScore{};
    uint32_t dwWinCount{};
    uint32_t dwLostCount{};
    uint32_t dwDrawCount{};
    uint32_t dwFleeCount{};
    uint32_t dwUserMedal{};
    uint32_t dwExperience{};
    int32_t lLoveLiness{};
    PACKET_FIELDS(lScore, nGold, lGrade, lInsure, lEPScore, dwWinCount, dwLostCount, dwDrawCount, dwFleeCount,
                  dwUserMedal, dwExperience, lLoveLiness)
};

struct CMD_GR_UserScore : PacketBase {
    uint32_t dwUserID{};
    tagUserScore UserScore;
    PACKET_FIELDS(dwUserID, UserScore)
};

}  // namespace tidehall
