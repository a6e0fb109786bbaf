/*
 * Keeps skin ownership as end times and turns an account and its FishRecord into the update that
 * clients receive. Whether a skin is owned is worked out from the clock at each question, so a
 * loan runs out without a timer. The prop functions tie the client's five props to ledger assets
 * through lists in one shared order.
 */
#include "practice/fish/fish_record.h"

#include <algorithm>

#include "base/checked.h"
#include "base/clock.h"

namespace tidehall::practice {
namespace {

constexpr int64_t kVeteranSkinLoan = 3 * 24 * 3600;

// A time already past gives 0, never a negative count; the limit to 32 bits comes after that.
int32_t SecondsUntil(int64_t unixTime) {
    return Saturate<int32_t>(std::max<int64_t>(unixTime - Clock::Current().UnixSeconds(), 0));
}

tagUserCannon CannonOf(const Account& account, const FishRecord& record) {
    tagUserCannon cannon{.byCannonLevel = Saturate<uint8_t>(account.cannonLevel), .SkinCnt = FishRecord::kSkins};
    for (int skin = 0; skin < FishRecord::kSkins; ++skin) {
        const bool isForever = record.skinEnds[skin] == FishRecord::kForever;
        cannon.IsValids[skin] = record.OwnsSkin(skin);
        cannon.IsForevers[skin] = isForever;
        // A skin owned for good is told by its flag, and its time is sent as 0.
        cannon.SkinTimes[skin] = isForever ? 0 : SecondsUntil(record.skinEnds[skin]);
    }
    // When a loan has run out the client is shown skin 0, but skinInUse keeps the choice, so a new
    // grant brings the skin back into use.
    cannon.byCurrentUserCannon = record.OwnsSkin(record.skinInUse) ? Saturate<uint8_t>(record.skinInUse) : 0;
    return cannon;
}

}  // namespace

// A veteran has a skin of each sort: one for good, one on loan, and one still to be won.
FishRecord::FishRecord(Account& account) {
    if (account.profile != Profile::Veteran) return;
    skinEnds[1] = kForever;
    // The end is still 0 here, so the three days count from now.
    GrantSkin(2, kVeteranSkinLoan);
}

bool FishRecord::OwnsSkin(int skin) const {
    return HasIndex(skinEnds, skin) && SecondsUntil(skinEnds[skin]) > 0;
}

void FishRecord::GrantSkin(int skin, int64_t seconds) {
    // Time is added to whichever is later, the old end or now. At second 1000, a grant of 3600
    // moves an end of 1600 to 5200, and an end long past to 4600. A skin number out of range
    // changes nothing.
    if (int64_t* end = At(skinEnds, skin)) *end = AddMoney(std::max(*end, Clock::Current().UnixSeconds()), seconds);
}

Asset AssetOf(FishPropType prop) {
    // Must stand in the order of FishPropType; a value beyond the list makes at() throw.
    constexpr std::array kAssets = {Asset::Freeze, Asset::Lock, Asset::Summon, Asset::Fury, Asset::Torpedo};
    return kAssets.at(static_cast<size_t>(prop));
}

void CreditProps(Account& account, const tagUserProp& props) {
    // The same order as kAssets: the loop uses one index for both, so a new prop needs an entry in
    // each.
    const int32_t counts[] = {props.wForzen, props.wLock, props.wCall, props.wCrazy, props.Torpedo};
    for (int prop = 0; prop < kFishPropCount; ++prop) account.Credit(AssetOf(FishPropType(prop)), counts[prop]);
}

CMD_S_UpdateUserFishInfo FishInfoUpdate(Account& account, uint32_t mask) {
    const FishRecord& record = account.State<FishRecord>();
    const auto count = [&](Asset asset) { return Saturate<int32_t>(account.Balance(asset)); };

    CMD_S_UpdateUserFishInfo update;
    // The mask only travels along; the members below are filled whatever it holds.
    update.nMask = mask;
    update.nIDUser = account.userId;
    update.llDoScore = count(Asset::Diamonds);
    update.llTelFare = count(Asset::PhoneCredit);
    update.dwFishExpence = account.experience;
    update.dwMCTime = SecondsUntil(account.monthCardEnd);
    update.dwVIPExpence = account.paidTotal;
    update.vCannon = CannonOf(account, record);
    update.vProperty = {.wForzen = count(Asset::Freeze),
                        .wLock = count(Asset::Lock),
                        .wCall = count(Asset::Summon),
                        .wCrazy = count(Asset::Fury),
                        .Torpedo = count(Asset::Torpedo)};
    update.vRedPack = record.redPack;
    update.vLottery = record.lottery;
    update.vRelief = record.relief;
    update.vActivity = record.activity;
    return update;
}

}  // namespace tidehall::practice
