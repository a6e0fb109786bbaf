// The practice hall's guilds, ranking boards and activity reward.
#pragma once

namespace tidehall::practice {

class Server;

// After AddCommerce: gifts travel by mail.
void AddGuild(Server& server);

}  // namespace tidehall::practice
