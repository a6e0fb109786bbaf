// The mailbox.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_QueryMail : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(dwUserID, szPassword, szMachineID)
};

struct CMD_GP_QueryMailChild_return : PacketBase {
    uint8_t wState{};    // 0 until the attachment is taken
    uint8_t Lookflag{};  // 0 until read
    uint32_t Recordid{};
    uint32_t GuildID{};
    uint32_t SourceUserID{};  // 0 from the system or a guild
    uint32_t GameID{};
    uint32_t SwapYuLei{};  // torpedoes
    uint32_t SwapGold{};
    uint32_t SwapDiamond{};
    uint32_t SwapHuaFei{};                // phone credit
    uint32_t CollectDate{};               // Unix seconds
    FixedText<LEN_UNION_NAME> GuildName;  // the sender when SourceUserID is 0
    FixedText<LEN_NICKNAME> NickName;
    PACKET_FIELDS(wState, Lookflag, Recordid, GuildID, SourceUserID, GameID, SwapYuLei, SwapGold, SwapDiamond,
                  SwapHuaFei, CollectDate, GuildName, NickName)

    bool HaveAwardData() const { return (SwapYuLei | SwapGold | SwapDiamond | SwapHuaFei) != 0; }
    bool HaveAward() const { return wState == 0 && HaveAwardData(); }
};

struct CMD_GP_QueryMail_return : PacketBase {
    PayloadList<CMD_GP_QueryMailChild_return> cmdMailList;
    PACKET_FIELDS(cmdMailList)
};

enum class MailOperation : uint8_t {
    Read = 0,
    Take = 1,
    ReadAll = 3,
    TakeAll = 4,
    DeleteAll = 5,
};

struct CMD_GP_QueryMailDetail : PacketBase {
    MailOperation bType{};
    uint32_t dwUserID{};
    uint32_t Recordid{};  // 0 for an operation on all mail
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    PACKET_FIELDS(bType, dwUserID, Recordid, szPassword, szMachineID)
};

struct MailDetailGiftchild : PacketBase {
    uint8_t bGiftType{};
    int64_t llGetCount{};
    PACKET_FIELDS(bGiftType, llGetCount)
};

struct CMD_GP_QueryMailDetail_return : PacketBase {
    MailOperation bType{};
    uint32_t Recordid{};
    FixedText<MAX_MAIL_DETAIL_INFO> szRemark;
    std::array<MailDetailGiftchild, MAX_MAILGIFT_COUNT> giftinfo{};
    PACKET_FIELDS(bType, Recordid, szRemark, giftinfo)
};

}  // namespace tidehall
