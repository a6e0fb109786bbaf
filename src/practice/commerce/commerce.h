// The practice hall's shop, rewards and mail.
#pragma once

namespace tidehall::practice {

class Server;

void AddCommerce(Server& server);

}  // namespace tidehall::practice
