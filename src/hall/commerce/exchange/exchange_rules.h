// The rows of the prize exchange and of its record.
#pragma once

#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "hall/commerce/exchange/ticket_mall_data.h"
#include "net/protocol/records/exchange.h"

namespace tidehall {

struct TickItemData {
    TicketMallDataItem data;
    uint32_t num = 0;  // the price
};

// Up to the first position that is empty or unknown to the table.
std::vector<TickItemData> PrizeRows(const CMD_GP_Exchange_Open& offer);
std::string ExchangeQuestion(const TickItemData& prize);

struct TicketRecordItemData {
    DateTime Time;  // local
    std::string picture;
    std::string Code;
    // False when no record of the list has a code.
    bool canCopy = false;

    // On a twelve-hour clock: "01:05".
    std::string TimeText() const;
};

// Records of prizes that the table does not know are left out.
std::vector<TicketRecordItemData> RecordRows(const CMD_GP_Exchange_RecordList& list);

}  // namespace tidehall
