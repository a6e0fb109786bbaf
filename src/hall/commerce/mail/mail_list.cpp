/*
 * Holds the mails in display order and works out what an operation on them changes. The
 * constructor sorts the rows, and each mark that changes a flag sorts them again, so a pointer got
 * from Find before a mark may show another mail afterwards. TakenBy compares the held rows with a
 * later list and changes neither.
 */
#include "hall/commerce/mail/mail_list.h"

#include <algorithm>
#include <tuple>

#include "hall/commerce/award/goods_list.h"

namespace tidehall {
namespace {

bool Affects(MailOperation operation, const MailRow& mail) {
    switch (operation) {
        case MailOperation::TakeAll: return mail.HaveAward();
        case MailOperation::ReadAll: return mail.Lookflag == 0;
        case MailOperation::DeleteAll: return mail.Lookflag == 1 && !mail.HaveAward();
        default: return false;
    }
}

// Keeps one entry per type: 100 gold from one mail and 50 from another become a single entry of
// 150.
void AddTo(std::vector<GoodsData>& sums, const GoodsData& goods) {
    const auto sum = std::ranges::find(sums, goods.type, &GoodsData::type);
    if (sum == sums.end()) return sums.push_back(goods);
    sum->num += goods.num;
}

}  // namespace

std::vector<GoodsData> Attachments(const MailRow& mail) {
    using enum GoodsType;
    return GoodsPresent(
        {{Gold, mail.SwapGold}, {Diamond, mail.SwapDiamond}, {YuLei, mail.SwapYuLei}, {HuaFei, mail.SwapHuaFei}});
}

MailList::MailList(std::vector<MailRow> rows) : m_rows(std::move(rows)) {
    EmailSort();
}

const MailRow* MailList::Find(uint32_t id) const {
    const auto mail = std::ranges::find(m_rows, id, &MailRow::Recordid);
    return mail == m_rows.end() ? nullptr : &*mail;
}

bool MailList::Allows(MailOperation operation) const {
    return std::ranges::any_of(m_rows, [operation](const MailRow& mail) { return Affects(operation, mail); });
}

std::vector<GoodsData> MailList::TakenBy(const std::vector<MailRow>& later) const {
    std::vector<GoodsData> sums;
    for (const MailRow& mail : later) {
        const MailRow* before = Find(mail.Recordid);
        // Counts a mail that is taken now and still had its award before; one missing from the
        // held list counts too if it arrives already taken.
        if (mail.wState != 1 || (before && !before->HaveAward())) continue;
        for (const GoodsData& goods : Attachments(mail)) AddTo(sums, goods);
    }
    return sums;
}

bool MailList::Mark(uint32_t id, uint8_t MailRow::*flag) {
    const auto mail = std::ranges::find(m_rows, id, &MailRow::Recordid);
    // A flag only goes from 0 to 1, and a repeat returns false without sorting, so callers can act
    // on the first change alone.
    if (mail == m_rows.end() || (*mail).*flag != 0) return false;
    (*mail).*flag = 1;
    EmailSort();
    return true;
}

void MailList::EmailSort() {
    std::ranges::stable_sort(
        m_rows, {}, [](const MailRow& mail) { return std::tuple(mail.Lookflag, mail.wState, mail.CollectDate); });
}

}  // namespace tidehall
