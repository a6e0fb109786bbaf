// How a practice room tells a client about a user.
#pragma once

#include "net/protocol/records/room_user.h"
#include "practice/account/account.h"
#include "practice/core/session.h"

namespace tidehall::practice {

constexpr tagUserStatus kStanding{{}, INVALID_TABLE, INVALID_CHAIR, US_FREE};
constexpr tagUserStatus kGone{{}, INVALID_TABLE, INVALID_CHAIR, US_NULL};

void SendUser(Session& to, const Account& user, const tagUserStatus& status);
void SendStatus(Session& to, const Account& user, const tagUserStatus& status);

}  // namespace tidehall::practice
