// The player's mails in the order in which they are shown, and what can be done with them.
#pragma once

#include <vector>

#include "app/account/goods.h"
#include "net/protocol/records/mail.h"

namespace tidehall {

using MailRow = CMD_GP_QueryMailChild_return;

// Gold, diamonds, torpedoes and phone credit: those of which there is some.
std::vector<GoodsData> Attachments(const MailRow& mail);

class MailList {
public:
    MailList() = default;
    explicit MailList(std::vector<MailRow> rows);

    // Unread before read, then not taken before taken, then older before newer.
    const std::vector<MailRow>& Rows() const { return m_rows; }
    // Null when it is not listed. Valid until the next change.
    const MailRow* Find(uint32_t id) const;

    // Both tell whether they have changed anything.
    bool MarkRead(uint32_t id) { return Mark(id, &MailRow::Lookflag); }
    bool MarkTaken(uint32_t id) { return Mark(id, &MailRow::wState); }

    // Whether an operation on all mail would do anything.
    bool Allows(MailOperation operation) const;
    // What has been taken between this list and a later one, summed by type.
    std::vector<GoodsData> TakenBy(const std::vector<MailRow>& later) const;

private:
    bool Mark(uint32_t id, uint8_t MailRow::*flag);
    void EmailSort();

    std::vector<MailRow> m_rows;
};

}  // namespace tidehall
