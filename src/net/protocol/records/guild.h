// Guilds: membership, search, the guild shop with its gifts, and the sales records.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_CreateGuild : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_UNION_NAME> szGuildName;
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(dwUserID, szGuildName, szPassword, szMachineID)
};

struct CMD_GP_QueryGuild : PacketBase {
    uint32_t dwUserID{};
    // A number, not a text, despite its prefix.
    uint32_t szGuilID{};
    PACKET_FIELDS(dwUserID, szGuilID)
};

// Unlike the plain queries, which hold only ids, the requests that change something also carry the
// password and the machine id.
struct CMD_GP_JoinGuild : PacketBase {
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(dwUserID, dwGuilID, szPassword, szMachineID)
};

// Leaving sends the same fields as joining, under a type of its own. A field added to
// CMD_GP_JoinGuild changes this request as well, and a function that takes a CMD_GP_JoinGuild also
// accepts this one.
struct CMD_GP_ExitGuild : CMD_GP_JoinGuild {};

struct CMD_GP_Buy_Gift : PacketBase {
    uint8_t bGiftType{};
    uint16_t wCount{};
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(bGiftType, wCount, dwUserID, dwGuilID, szPassword, szMachineID)
};

// The purchase request plus a receiver. The receiver sits between the sender and the guild, so the
// fields after it do not line up with CMD_GP_Buy_Gift.
struct CMD_GP_Send_Gift : PacketBase {
    uint8_t bGiftType{};
    uint16_t wCount{};
    uint32_t dwUserID{};
    uint32_t dwdesUserGameID{};  // despite its name, the receiver's user id
    uint32_t dwGuilID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(bGiftType, wCount, dwUserID, dwdesUserGameID, dwGuilID, szPassword, szMachineID)
};

// Looks a player up. The answer, CMD_GP_FindGuildUser_return, gives a user id with the nickname,
// and a user id is what CMD_GP_Send_Gift needs for its receiver.
struct CMD_GP_FindGuildUser : PacketBase {
    uint32_t dwUserID{};
    uint32_t dwFindUserGameID{};
    uint32_t dwGuilID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(dwUserID, dwFindUserGameID, dwGuilID, szPassword, szMachineID)
};

struct CMD_GP_SearchGift : PacketBase {
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    PACKET_FIELDS(dwUserID, dwGuilID)
};

// One switch for each gift of the shop.
struct CMD_GP_Set_Gift : PacketBase {
    // There is no mask to say which switches changed, so fill in all six: one left alone goes out
    // as 0. The six are separate members and do not follow LEN_UNION_GIFT_COUNT, which sizes the
    // gift lists in CMD_GP_QueryGuildGift_return.
    uint8_t bGift1{};
    uint8_t bGift2{};
    uint8_t bGift3{};
    uint8_t bGift4{};
    uint8_t bGift5{};
    uint8_t bGift6{};
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(bGift1, bGift2, bGift3, bGift4, bGift5, bGift6, dwUserID, dwGuilID, szPassword, szMachineID)
};

struct CMD_GP_QueryGuildlist : PacketBase {
    uint32_t dwUserID{};
    PACKET_FIELDS(dwUserID)
};

struct CMD_GP_RecordsQuery : PacketBase {
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    // The page wanted; the answer states the number of pages in dwTotalPage.
    uint32_t dwPage{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(dwUserID, dwGuilID, dwPage, szPassword, szMachineID)
};

struct CMD_GP_SearchGuild : PacketBase {
    uint32_t dwUserID{};
    uint32_t dwGuilID{};
    PACKET_FIELDS(dwUserID, dwGuilID)
};

// Details of one guild. dwGuildID and dwGuildNumber are different numbers and must not be swapped.
struct CMD_GP_QueryGuild_return : PacketBase {
    uint16_t dRatio{};
    uint32_t dwGuildLeaderID{};  // a game id
    uint32_t dwGuildID{};
    uint32_t dwGuildNumber{};  // the key under which the client keeps guilds
    int64_t llScore{};
    int64_t llMinDonationScore{};
    int64_t llMaxDonationScore{};
    FixedText<LEN_NICKNAME> szGuildLeaderName;
    FixedText<LEN_UNION_NAME> szGuildName;
    uint32_t dwPlayerNumber{};
    int64_t llContribution{};  // the guild's
    uint32_t dwNeedValue{};
    PACKET_FIELDS(dRatio, dwGuildLeaderID, dwGuildID, dwGuildNumber, llScore, llMinDonationScore, llMaxDonationScore,
                  szGuildLeaderName, szGuildName, dwPlayerNumber, llContribution, dwNeedValue)
};

// Shares many fields with CMD_GP_QueryGuild_return but in another order, so copy them by name.
struct tagGuildList : PacketBase {
    uint32_t dwGuildNumber{};
    uint32_t dwPlayerNumber{};
    uint32_t dwGuildLeaderID{};  // 0 marks an empty row
    FixedText<LEN_UNION_NAME> szGuildName;
    FixedText<LEN_NICKNAME> szGuildLeaderName;
    uint8_t bNullity{};
    uint32_t dwGuildID{};
    int64_t llContribution{};
    PACKET_FIELDS(dwGuildNumber, dwPlayerNumber, dwGuildLeaderID, szGuildName, szGuildLeaderName, bNullity, dwGuildID,
                  llContribution)
};

struct CMD_GP_QueryGuildlist_return : PacketBase {
    CMD_GP_QueryGuild_return Guildinfo;
    // Has a fixed number of rows and no count. With three guilds the other rows are empty, so test
    // dwGuildLeaderID on each row before showing it.
    std::array<tagGuildList, LEN_UNION_NAME_COUNT> Guildlist{};
    PACKET_FIELDS(Guildinfo, Guildlist)
};

struct CMD_GP_FindGuildUser_return : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_NICKNAME> szNickName;
    PACKET_FIELDS(dwUserID, szNickName)
};

struct tagGuildGift : PacketBase {
    uint8_t bNullity{};  // the item's switch
    uint8_t bType{};
    uint32_t dwGuildNumber{};
    int64_t llGoodsScore{};  // the price
    FixedText<LEN_UNION_GIFT_NAME> szGoodsName;
    FixedText<LEN_UNION_GIFT_DESCRIBE> szDescribe;
    PACKET_FIELDS(bNullity, bType, dwGuildNumber, llGoodsScore, szGoodsName, szDescribe)
};

struct tagPlayerGift : PacketBase {
    uint8_t bID{};       // 0 is the torpedo
    // Read it together with bID: 5 means five torpedoes when bID is 0, but a moment five seconds
    // into Unix time for another item. An entry left at its defaults reads as no torpedoes.
    uint32_t dwCount{};  // torpedoes held, or when another item ends (Unix seconds)
    PACKET_FIELDS(bID, dwCount)
};

// What the shop sells and what the player holds. Both arrays have the same size, but each entry
// names its own item through bType or bID.
struct CMD_GP_QueryGuildGift_return : PacketBase {
    std::array<tagGuildGift, LEN_UNION_GIFT_COUNT> tGiftList{};
    std::array<tagPlayerGift, LEN_UNION_GIFT_COUNT> tPlayerGift{};
    PACKET_FIELDS(tGiftList, tPlayerGift)
};

struct CMD_GP_ST_Gift_return : PacketBase {
    // The default 0 already means bought, so the value says something only once a packet has been
    // read into the record.
    uint8_t bstType{};  // 0 bought, 1 given, anything else failed
    uint8_t bType{};
    // Count and end time are separate fields here, whereas tagPlayerGift puts both into dwCount.
    uint32_t dwGiftCount{};
    uint32_t dwExpirationTime{};
    int64_t llScore{};
    int64_t llContribution{};
    PACKET_FIELDS(bstType, bType, dwGiftCount, dwExpirationTime, llScore, llContribution)
};

struct CMD_GP_RecordsQuery_return : PacketBase {
    uint32_t dwTotalPage{};
    // A fixed number of lines for each page. dwTotalPage counts pages, so it does not tell how
    // many of these lines are filled.
    std::array<FixedText<LEN_UNION_MAX_Records_DETAIL_INFO>, LEN_UNION_MAX_Records_G_Count> szRecordsDetail{};
    PACKET_FIELDS(dwTotalPage, szRecordsDetail)
};

// One search hit.
struct tagGuildinfo : PacketBase {
    uint8_t byNullity{};
    uint32_t dwGuildNumber{};
    uint32_t dwPlayerNumber{};
    uint32_t dwPlayerNumberMAX{};
    uint32_t dwGuildLeaderID{};
    FixedText<LEN_UNION_NAME> szGuildName;
    PACKET_FIELDS(byNullity, dwGuildNumber, dwPlayerNumber, dwPlayerNumberMAX, dwGuildLeaderID, szGuildName)
};

struct tagGuildinfoList : PacketBase {
    // Has neither a count nor a limit of its own, unlike a CountedList: the entries run to the end
    // of the payload, so no field can follow it.
    PayloadList<tagGuildinfo> guildinfoList;
    PACKET_FIELDS(guildinfoList)
};

struct DBO_GP_OperateFailure : PacketBase {
    int32_t lResultCode{};
    FixedText<LEN_MAX_Records_FAILUR> szDescribeString;
    PACKET_FIELDS(lResultCode, szDescribeString)
};

}  // namespace tidehall
