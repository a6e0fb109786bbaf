/*
 * Adds the shop, reward and mail features to a server. Their constructors look up services there,
 * such as Lobby, Purchases and Accounts, so those have to be available when this runs.
 */
#include "practice/commerce/commerce.h"

#include "practice/commerce/lucky_draw.h"
#include "practice/commerce/month_cards.h"
#include "practice/commerce/post_office.h"
#include "practice/commerce/prize_exchange.h"
#include "practice/commerce/redeem_codes.h"
#include "practice/commerce/shop.h"
#include "practice/commerce/sign_in.h"
#include "practice/commerce/vip_club.h"

namespace tidehall::practice {

void AddCommerce(Server& server) {
    server.Add<Shop>();
    server.Add<VipClub>();
    server.Add<MonthCards>();
    server.Add<PostOffice>();
    server.Add<LuckyDraw>();
    server.Add<SignIn>();
    server.Add<PrizeExchange>();
    server.Add<RedeemCodes>();
}

}  // namespace tidehall::practice
