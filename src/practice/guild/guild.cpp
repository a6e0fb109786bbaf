#include "practice/guild/guild.h"

#include "practice/guild/guild_shop.h"
#include "practice/guild/guilds.h"
#include "practice/guild/leaderboards.h"
#include "practice/guild/welcome_gift.h"

namespace tidehall::practice {

void AddGuild(Server& server) {
    server.Add<Guilds>();
    server.Add<GuildShop>();
    server.Add<Leaderboards>();
    server.Add<WelcomeGift>();
}

}  // namespace tidehall::practice
