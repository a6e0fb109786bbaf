/*
 * Collects the user id, password and machine id afresh at each call, for Signed to fill in.
 */
#include "app/account/hall_request.h"

#include "app/account/user_data.h"
#include "framework/utils/device.h"

namespace tidehall {

PlayerIdentity PlayerIdentity::Current() {
    const UserData& user = UserData::Instance();
    return {user.GlobalUserData.dwUserID, user.userPassword, GameUtils::GetMachineID()};
}

}  // namespace tidehall
