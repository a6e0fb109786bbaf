/*
 * Checks a typed code before it is sent and turns the server's grant into goods with ready display
 * texts. Amounts and skin times take separate paths, since a time is given in seconds and may also
 * be unlimited.
 */
#include "hall/commerce/redeem/redeem_rules.h"

#include "framework/utils/text_checks.h"
#include "hall/commerce/award/goods_list.h"

namespace tidehall {
namespace {

constexpr int32_t kForever = -1;
constexpr int32_t kSecondsPerHour = 3600;

GoodsData Amount(GoodsType type, int64_t amount) {
    // An amount of 0 gets an empty text instead of "0".
    return {.type = type, .str = amount != 0 ? std::to_string(amount) : ""};
}

GoodsData SkinTime(GoodsType type, int32_t seconds) {
    // Tested before the sign, because -1 would otherwise end up with the empty text of a skin not
    // granted. 7200 seconds become "2小时", and part of an hour is dropped, so 9000 give the same.
    if (seconds == kForever) return {.type = type, .str = "永久"};
    return {.type = type, .str = seconds > 0 ? std::to_string(seconds / kSecondsPerHour) + "小时" : ""};
}

}  // namespace

std::string_view RedeemCodeFault(std::string_view code) {
    if (code.empty()) return "请输入兑换码";
    // A code of exactly LEN_REDEEMCODE still passes.
    return GameUtils::GetStringLength(code) > LEN_REDEEMCODE ? "兑换码长度过长" : "";
}

std::vector<GoodsData> RedeemedGoods(const CMD_GP_S_UseRedeemCodeSuccess& grant) {
    using enum GoodsType;
    return GoodsPresent({Amount(Gold, grant.llGoldCnt), Amount(Diamond, grant.llDiamondCnt),
                         Amount(Freeze, grant.lFrozenCnt), Amount(Lock, grant.lLockCnt), Amount(Summon, grant.lCallCnt),
                         Amount(Fury, grant.lCrazyCnt), Amount(HuaFei, grant.lTelFareCnt),
                         Amount(YuLei, grant.dwTorpedoCnt), SkinTime(pao, grant.nOneCanonTime),
                         SkinTime(pao2, grant.nTwoCanonTime)});
}

}  // namespace tidehall
