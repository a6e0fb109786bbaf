/*
 * Tells whether a user is the logged-in account, and copies a change of status, table and chair
 * into the stored user record.
 */
#include "app/room/player_base.h"

#include "app/account/user_data.h"

namespace tidehall {

bool PlayerBase::IsSelf() const {
    return Id() == UserData::Instance().GlobalUserData.dwUserID;
}

void PlayerBase::SetStatus(const tagUserStatus& status) {
    userInfo.cbUserStatus = status.cbUserStatus;
    userInfo.nInoutStatus = status.nInoutStatus;
    userInfo.wTableID = status.wTableID;
    userInfo.wChairID = status.wChairID;
}

}  // namespace tidehall
