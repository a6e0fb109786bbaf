#include "net/protocol/records/fish_user.h"

namespace tidehall {
namespace {

using Update = CMD_S_UpdateUserFishInfo;

// Visits the bit and the member of each part that the mask selects, in wire order.
void ForEachSelected(uint32_t mask, auto visit) {
    const auto select = [&](uint32_t bit, auto member) {
        if (mask & bit) visit(bit, member);
    };
    select(Update::kDoScore, &UserFishInfo::llDoScore);
    select(Update::kTelFare, &UserFishInfo::llTelFare);
    select(Update::kFishExpence, &UserFishInfo::dwFishExpence);
    select(Update::kMCTime, &UserFishInfo::dwMCTime);
    select(Update::kVIPExpence, &UserFishInfo::dwVIPExpence);
    select(Update::kCannon, &UserFishInfo::vCannon);
    select(Update::kProperty, &UserFishInfo::vProperty);
    select(Update::kRedPack, &UserFishInfo::vRedPack);
    select(Update::kLottery, &UserFishInfo::vLottery);
    select(Update::kRelief, &UserFishInfo::vRelief);
    select(Update::kActivity, &UserFishInfo::vActivity);
}

}  // namespace

void CMD_S_UpdateUserFishInfo::FromData(PacketReader& in) {
    in(nMask, nIDUser);
    ForEachSelected(nMask, [&](uint32_t bit, auto member) {
        in(this->*member);
        // A member that never arrived must not wipe what the player has.
        if (!in.Ok()) nMask &= ~bit;
    });
}

void CMD_S_UpdateUserFishInfo::ToData(PacketWriter& out) const {
    out(nMask, nIDUser);
    ForEachSelected(nMask, [&](uint32_t, auto member) { out(this->*member); });
}

void CMD_S_UpdateUserFishInfo::UpdateInfo(UserFishInfo& vInfo) const {
    ForEachSelected(nMask, [&](uint32_t, auto member) { vInfo.*member = this->*member; });
}

}  // namespace tidehall
