/*
 * Turns the exchange messages into rows for display, joining each entry to its prize in
 * TicketMallData, and words the question asked before an exchange.
 */
#include "hall/commerce/exchange/exchange_rules.h"

#include <fmt/core.h>

#include "framework/utils/ui_tool.h"

namespace tidehall {

std::vector<TickItemData> PrizeRows(const CMD_GP_Exchange_Open& offer) {
    std::vector<TickItemData> rows;
    // Position 0 is passed over. The type and gold arrays run in parallel, so one position serves
    // both.
    for (size_t position = 1; position < offer.n_Exchange_Type.size(); ++position) {
        const int id = offer.n_Exchange_Type[position];
        const auto prize = id != 0 ? TicketMallData::GetQuestDataById(id) : nullptr;
        // The first id that is 0 or unknown ends the list, and later positions are not read.
        if (!prize) break;
        rows.push_back({*prize, offer.dw_Exchange_Gold[position]});
    }
    return rows;
}

std::string ExchangeQuestion(const TickItemData& prize) {
    const auto red = [](const std::string& text) { return UITool::ChangeTxtColor(text, "#FF0000FF"); };
    return fmt::format("确定是否要兑换：     {}\n消耗：     {}", red(prize.data.image_name1),
                       red(std::to_string(prize.num) + "海洋之心"));
}

std::string TicketRecordItemData::TimeText() const {
    // Twelve-hour time: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{:02}:{:02}", (Time.hour + 11) % 12 + 1, Time.minute);
}

std::vector<TicketRecordItemData> RecordRows(const CMD_GP_Exchange_RecordList& list) {
    // A first record with time 0 marks a list without records.
    if (list.record.front().dw_Exchange_Time == 0) return {};
    std::vector<TicketRecordItemData> rows;
    bool anyCode = false;
    for (const CMD_GP_Exchange_Record& record : list.record) {
        const auto prize = TicketMallData::GetQuestDataById(record.w_Exchange_Item);
        // Unlike in PrizeRows, an unknown prize drops just its own record, and its code does not
        // count towards anyCode.
        if (!prize) continue;
        const bool hasCode = !record.c_Exchange_Code.empty();
        anyCode |= hasCode;
        rows.push_back({DateTime::LocalAt(record.dw_Exchange_Time), prize->PicturePath(),
                        hasCode ? record.c_Exchange_Code.ToString() : "无"});
    }
    // Needs a second pass, since a code in the last record switches copying on for the first row
    // too.
    for (TicketRecordItemData& row : rows) row.canCopy = anyCode;
    return rows;
}

}  // namespace tidehall
