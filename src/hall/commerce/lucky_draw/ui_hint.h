// The list of all that the lucky draw can bring.
#pragma once

#include <vector>

#include "framework/windows/ui_base.h"
#include "hall/commerce/lucky_draw/lucky_prize.h"

namespace tidehall {

class ListView;

class UIHint : public UIBase {
    COMPONENT(UIHint)

public:
    void SetLotteryInfo(const std::vector<LuckyPrize>& prizes);

private:
    Handle<ListView> m_father;
};

}  // namespace tidehall
