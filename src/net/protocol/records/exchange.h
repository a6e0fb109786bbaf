// The prize exchange.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_Exchange_Message : PacketBase {
    uint32_t dw_Exchange_UserID{};
    uint32_t dw_Exchange_Type{};  // the item to exchange, 0 in the other requests
    PACKET_FIELDS(dw_Exchange_UserID, dw_Exchange_Type)
};

struct CMD_GP_Exchange_Open : PacketBase {
    std::array<uint32_t, 8> dw_Exchange_Gold{};  // the balance, then each item's figure
    std::array<int32_t, 8> n_Exchange_Type{};    // item ids from index 1, up to the first 0
    PACKET_FIELDS(dw_Exchange_Gold, n_Exchange_Type)
};

enum ExchangeResult : uint16_t {
    ExchangeResult_Done,
    ExchangeResult_Failed,
    ExchangeResult_OutOfStock,
    ExchangeResult_Card,  // done, and the prize is the code
};

struct CMD_GP_Exchange_Item : PacketBase {
    ExchangeResult w_Exchange_Type{};
    uint32_t dw_Player_Gode{};  // the balance afterwards
    FixedText<10> c_Exchange_Code;
    PACKET_FIELDS(w_Exchange_Type, dw_Player_Gode, c_Exchange_Code)
};

struct CMD_GP_Exchange_Record : PacketBase {
    uint16_t w_Exchange_Item{};
    uint32_t dw_Exchange_Time{};  // Unix seconds
    FixedText<10> c_Exchange_Code;
    PACKET_FIELDS(w_Exchange_Item, dw_Exchange_Time, c_Exchange_Code)
};

struct CMD_GP_Exchange_RecordList : PacketBase {
    std::array<CMD_GP_Exchange_Record, 30> record{};  // there are none when the first has time 0
    PACKET_FIELDS(record)
};

}  // namespace tidehall
