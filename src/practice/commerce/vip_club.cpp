/*
 * Raises an account's VIP level as its paid total reaches the sums in a table, and tells the
 * client how far off the next level is. A payment arrives at OnPaid through the Purchases
 * callback; if it raises the level, the gifts are credited and the new status goes out at once,
 * the announcement later. The client can also ask for the status by itself.
 */
#include "practice/commerce/vip_club.h"

#include <algorithm>

#include "practice/fish/fish_record.h"
#include "practice/hall/purchases.h"

namespace tidehall::practice {
namespace {

// Fen, by level.
constexpr std::array<int64_t, MaxVipLeve> kPaidForLevel{0,       1'000,   5'000,   20'000,    50'000,
                                                        100'000, 200'000, 500'000, 1'000'000, 2'000'000};
constexpr int kTopLevel = MaxVipLeve - 1;
// Gifts, times the level reached.
constexpr int kFreezesAndLocks = 5;
constexpr int kFuries = 2;
// The skin that the fish room sends players here for, and the level that earns it.
constexpr int kVipSkin = 3;
constexpr int kVipSkinLevel = 6;
// The popup of the purchase itself has gone by then.
constexpr double kAnnounceAfter = 3.5;

}  // namespace

VipClub::VipClub(Server& server) : m_server(server) {
    server.Get<Lobby>().On(this, MDM_GP_CUSTOM, SUB_GP_VIP_GetGamerVIP_Client_Request, &VipClub::SendStatus);
    server.Get<Purchases>().OnPaid.Add(this, &VipClub::OnPaid);
}

void VipClub::SendStatus(Session& session, Account& account) {
    // Both levels index the table, so they are held between 0 and 9. At the top, next equals level
    // and both sums are 2'000'000.
    const int level = std::clamp(account.vipLevel, 0, kTopLevel);
    const int next = std::min(level + 1, kTopLevel);
    session.Send(MDM_GP_CUSTOM, SUB_GP_VIP_GetGamerVIP_Server_Response,
                 CMD_GP_VIP_GamerMessage{.nGame_GetVIP = level,
                                         .nGame_CommingVIP = next,
                                         .llGame_GetVIPMoney = kPaidForLevel[level],
                                         .llGame_CommingVIPMoney = kPaidForLevel[next],
                                         .llGame_GetSelfMoney = account.paidTotal});
}

void VipClub::OnPaid(Session& session, Account& account) {
    CMD_GP_PurchaseVIPGrade_Message rise{.n_LastGrade = account.vipLevel};
    // One payment can pass several levels, and each adds its own gifts. From level 0 with 5'000
    // paid, levels 1 and 2 give 5 + 10 = 15 freezes, as many locks, and 2 + 4 = 6 furies. The
    // top-level test comes first to keep the index inside the table.
    while (account.vipLevel < kTopLevel && account.paidTotal >= kPaidForLevel[account.vipLevel + 1]) {
        const int level = rise.n_NowGrade = ++account.vipLevel;
        rise.n_FrozenNumber += level * kFreezesAndLocks;
        rise.n_LockNumber += level * kFreezesAndLocks;
        rise.n_FuryNumber += level * kFuries;
    }
    if (account.vipLevel == rise.n_LastGrade) return;

    account.Credit(Asset::Freeze, rise.n_FrozenNumber);
    account.Credit(Asset::Lock, rise.n_LockNumber);
    account.Credit(Asset::Fury, rise.n_FuryNumber);
    // Tests the level reached, so a jump from 5 to 7 earns the skin as well.
    if (account.vipLevel >= kVipSkinLevel) account.State<FishRecord>().skinEnds[kVipSkin] = FishRecord::kForever;
    SendStatus(session, account);
    // rise is copied, but account is held by reference and has to outlive the delay.
    m_server.After(this, kAnnounceAfter, [this, &account, rise] {
        m_server.Get<Lobby>().Push(account, MDM_GP_CUSTOM, SUB_GP_Purchase_VIPUpGrade_Server_Send, rise);
    });
}

}  // namespace tidehall::practice
