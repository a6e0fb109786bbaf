// One user of a game room. GameRoom owns it until the user or the own player leaves: keep it as a Handle.
#pragma once

#include "base/owner.h"
#include "net/protocol/records/room_user.h"

namespace tidehall {

class PlayerBase : public Owner {
public:
    virtual ~PlayerBase() = default;

    virtual void InitData(const tagMobileUserInfoHead& info) { userInfo = info; }
    virtual void OnEnterGame() {}
    virtual void OnLeaveGame() {}

    uint32_t Id() const { return userInfo.dwUserID; }
    uint16_t TableId() const { return userInfo.wTableID; }
    uint16_t ChairId() const { return userInfo.wChairID; }
    uint8_t Status() const { return userInfo.cbUserStatus; }
    std::string NickName() const { return userInfo.aUserPartInfo.szNickName.ToString(); }
    std::string HeadUrl() const { return userInfo.aUserPartInfo.arrcHeadImage.ToString(); }
    bool IsSelf() const;

    void SetStatus(const tagUserStatus& status);

    tagMobileUserInfoHead userInfo;
};

}  // namespace tidehall
