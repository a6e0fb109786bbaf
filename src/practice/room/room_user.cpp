/*
 * Turns an account and a seat status into the two messages that tell a client about a user.
 * SendUser carries the full record and SendStatus only the id with the new status, so the latter
 * suits users the client already knows.
 */
#include "practice/room/room_user.h"

#include "base/checked.h"
#include "net/protocol/commands.h"

namespace tidehall::practice {

void SendUser(Session& to, const Account& user, const tagUserStatus& status) {
    // The gold fills both score fields. Level and experience pass through Saturate because their
    // fields may be narrower than the account's values.
    to.Send(MDM_GR_USER, SUB_GR_USER_ENTER,
            tagMobileUserInfoHead{.dwGameID = user.gameId,
                                  .dwUserID = user.userId,
                                  .cbMemberOrder = Saturate<uint8_t>(user.vipLevel),
                                  .dwGroupID = user.guildId,
                                  .wTableID = status.wTableID,
                                  .wChairID = status.wChairID,
                                  .cbUserStatus = status.cbUserStatus,
                                  .lScore = user.Gold(),
                                  .nGold = user.Gold(),
                                  .dwExperience = Saturate<uint32_t>(user.experience),
                                  .aUserPartInfo = {.szNickName = user.nickName, .arrcHeadImage = user.headUrl}});
}

void SendStatus(Session& to, const Account& user, const tagUserStatus& status) {
    to.Send(MDM_GR_USER, SUB_GR_USER_STATUS, CMD_GR_UserStatus{.dwUserID = user.userId, .UserStatus = status});
}

}  // namespace tidehall::practice
