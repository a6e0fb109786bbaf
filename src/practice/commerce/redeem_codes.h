// The practice hall's one redeem code, which each account may use once.
#pragma once

#include "net/protocol/records/redeem_code.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class RedeemCodes : public Owner {
public:
    static constexpr std::string_view kCode = "TIDEHALL";

    explicit RedeemCodes(Server& server);

private:
    void OnRedeem(Session& session, Account& account, const CMD_GP_C_UseRedeemCode& request);
};

}  // namespace tidehall::practice
