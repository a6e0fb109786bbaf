// What an account keeps between its stays in the fish rooms, beside the ledger: account.State<FishRecord>().
#pragma once

#include <array>

#include "net/protocol/records/fish_types.h"
#include "net/protocol/records/fish_user.h"
#include "practice/account/account.h"

namespace tidehall::practice {

struct FishRecord {
    static constexpr int kSkins = 4;
    static constexpr int64_t kForever = INT64_MAX;

    explicit FishRecord(Account& account);

    bool OwnsSkin(int skin) const;
    // Adds to the time that the skin has left.
    void GrantSkin(int skin, int64_t seconds);

    // The Unix second until which each skin is owned.
    std::array<int64_t, kSkins> skinEnds{kForever};
    int skinInUse = 0;
    double playedSeconds = 0;

    // These go to the client as they stand; each belongs to the feature of its name.
    tagUserRedPack redPack;
    tagUserLottery lottery;
    tagUserRelief relief;
    tagUserActivity activity;
};

// The prop must be one of the five.
Asset AssetOf(FishPropType prop);
void CreditProps(Account& account, const tagUserProp& props);

// The members of the mask, taken from the ledger and the FishRecord.
CMD_S_UpdateUserFishInfo FishInfoUpdate(Account& account, uint32_t mask);

}  // namespace tidehall::practice
