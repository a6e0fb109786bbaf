// The practice shop: packs of gold and diamonds, props, and the first-purchase gift.
#pragma once

#include "net/protocol/records/shop.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class Shop : public Owner {
public:
    explicit Shop(Server& server);

private:
    void OnCatalogue(Session& session, Account& account);
    void OnFlags(Session& session, Account& account);
    void OnBuyProp(Session& session, Account& account, const CMD_GP_PurchaseShopProp_RequestStruct& request);
    void OnFirstGift(Session& session, Account& account);
};

}  // namespace tidehall::practice
