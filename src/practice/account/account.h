// One player or robot as the practice server knows them, with the ledger of all they own.
// What only one feature reads belongs in that feature's own struct: account.State<Mailbox::Letters>().
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/callback.h"
#include "practice/account/state_bag.h"

namespace tidehall::practice {

// A veteran can reach everything. A new player starts with the tutorial and locked rooms.
enum class Profile { Veteran, New };

enum class Asset { Gold, Diamonds, PhoneCredit, Freeze, Lock, Summon, Fury, Torpedo, RenameCard, Count };

// What features report of a player, for whoever counts it: quests, rankings, activities.
enum class Deed {
    Share,
    SignIn,
    Pay,             // fen
    SpendGold,       // on shots
    WinGold,         // from catches
    WinDiamonds,     // from catches
    CatchFish,       // the detail is the FishType
    CatchBoss,       // besides CatchFish
    CatchAwardFish,  // besides CatchFish
    UseProp,         // the detail is the FishPropType
    UpgradeCannon,   // the detail is the new multiplier
    DrawLottery,
    GrabRedPack,
    PlayMinute,  // in a fish room
    SitDown,     // the detail is the room's lowest multiplier; 0 outside the fish game
};

// The experience with which a level begins. Levels count from 1.
int64_t ExperienceOfLevel(int level);
int LevelOfExperience(int64_t experience);

class Account : public Owner, public StateBag<Account> {
public:
    int64_t Balance(Asset asset) const { return m_balances.at(static_cast<size_t>(asset)); }
    int64_t Gold() const { return Balance(Asset::Gold); }
    int64_t Diamonds() const { return Balance(Asset::Diamonds); }

    // None of the three tells the client: which message does that is the feature's matter.
    // A negative credit takes at most what there is.
    void Credit(Asset asset, int64_t amount);
    // False, and nothing is taken, when the amount is negative or more than there is.
    [[nodiscard]] bool Debit(Asset asset, int64_t amount);
    void SetBalance(Asset asset, int64_t balance);

    // Raised with the asset and the difference.
    CallbackList<Asset, int64_t> OnBalanceChange;

    int Level() const { return LevelOfExperience(experience); }
    bool HasMonthCard() const;

    uint32_t userId = 0;  // below 65536
    uint32_t gameId = 0;
    Profile profile = Profile::Veteran;
    bool isRobot = false;
    std::string name;        // what the player logs on with
    std::string credential;  // the password's digest
    std::string nickName;
    std::string headUrl;

    int cannonLevel = 0;  // an index into LELTOMUL
    int vipLevel = 0;
    int64_t experience = 0;
    int64_t activity = 0;      // points from today's quests
    int64_t paidTotal = 0;     // fen
    int64_t monthCardEnd = 0;  // Unix seconds
    uint16_t guildId = 0;
    bool boughtFirstGift = false;
    bool certified = false;
    // '1' for each tutorial step that is done.
    std::array<char16_t, 20> guide{};

private:
    std::array<int64_t, static_cast<size_t>(Asset::Count)> m_balances{};
};

}  // namespace tidehall::practice
