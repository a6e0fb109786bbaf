/*
 * Compares the code that a player enters with the one that exists and pays out a fixed gift once
 * per account. The same kGift supplies the credited amounts and the success message, so the two
 * match.
 */
#include "practice/commerce/redeem_codes.h"

#include "practice/commerce/calendar.h"
#include "practice/fish/fish_record.h"

namespace tidehall::practice {
namespace {

const CMD_GP_S_UseRedeemCodeSuccess kGift{.llGoldCnt = 100'000,
                                          .llDiamondCnt = 200,
                                          .lFrozenCnt = 10,
                                          .lLockCnt = 10,
                                          .dwTorpedoCnt = 1,
                                          .nOneCanonTime = kDaySeconds};

struct Redeemed {
    bool done = false;
};

void Refuse(Session& session, const char* why) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE_FAIL, CMD_GP_S_UseRedeemCodeFail{.arrc = why});
}

}  // namespace

RedeemCodes::RedeemCodes(Server& server) {
    server.Get<Lobby>().On(this, MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE, &RedeemCodes::OnRedeem);
}

void RedeemCodes::OnRedeem(Session& session, Account& account, const CMD_GP_C_UseRedeemCode& request) {
    if (request.szRedeemCode.ToString() != kCode) return Refuse(session, "兑换码不存在");
    // Marks the gift as used and reads the earlier mark in one step. This comes after the code
    // check, so a mistyped code doesn't use up the gift.
    if (std::exchange(account.State<Redeemed>().done, true)) return Refuse(session, "该兑换码已经使用过了");
    account.Credit(Asset::Gold, kGift.llGoldCnt);
    account.Credit(Asset::Diamonds, kGift.llDiamondCnt);
    account.Credit(Asset::Freeze, kGift.lFrozenCnt);
    account.Credit(Asset::Lock, kGift.lLockCnt);
    account.Credit(Asset::Torpedo, kGift.dwTorpedoCnt);
    // The time is in seconds, here one day.
    account.State<FishRecord>().GrantSkin(1, kGift.nOneCanonTime);
    session.Send(MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE_SUCCESS, kGift);
}

}  // namespace tidehall::practice
