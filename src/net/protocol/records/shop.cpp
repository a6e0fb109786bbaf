#include "net/protocol/records/shop.h"

#include <algorithm>

namespace tidehall {

void CMD_GP_Shop_GamerMessage::FromData(PacketReader& in) {
    if (in.Remaining() == 0) return;
    const size_t count = in.ReadCount<int32_t>(
        MaxCount_ItemShop, {.negative = wire::NegativeCount::IsEmpty, .refusal = CodecError::TooManyEntries});
    in.ReadEach(arrvShopItemIsFirstAward.data(), count);
    nCount = std::min(count, in.Remaining() / sizeof(int32_t));
    in.ReadEach(arrvShopItemTypeFlag.data(), count);
}

void CMD_GP_Shop_GamerMessage::ToData(PacketWriter& out) const {
    if (!out.WriteCount<int32_t>(nCount, MaxCount_ItemShop)) return;
    out.WriteEach(arrvShopItemIsFirstAward.data(), nCount);
    out.WriteEach(arrvShopItemTypeFlag.data(), nCount);
}

}  // namespace tidehall
