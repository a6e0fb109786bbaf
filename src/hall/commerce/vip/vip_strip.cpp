/*
 * Turns a VIP status into the strip's figures: VipProgress::Of does the sums in fen, and
 * VipStrip::Show puts the result on the widgets.
 */
#include "hall/commerce/vip/vip_strip.h"

#include <algorithm>

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/common/yuan.h"
#include "net/protocol/records/vip.h"

namespace tidehall {

VipProgress VipProgress::Of(const CMD_GP_VIP_GamerMessage& status) {
    const int64_t paid = status.llGame_GetSelfMoney;
    const int64_t needed = status.llGame_CommingVIPMoney;
    // Nothing left to pay counts as the top level; the fields not named here keep their defaults.
    if (needed <= paid) return {.caption = "已经达到最大vip等级"};
    // With 30 of 100 yuan paid, 70 are to go and the fraction is 0.3. The division drops any odd
    // fen. A paid sum of 0 or less gives fraction 0, and otherwise needed is above 0, so the
    // quotient stays below 1.
    return {.nextLevel = std::clamp(status.nGame_CommingVIP, 0, kTopVipLevel),
            .yuanToGo = SubtractMoney(needed, paid) / kFenPerYuan,
            .caption = YuanText(paid) + "/" + YuanText(needed),
            .fraction = paid > 0 ? static_cast<double>(paid) / static_cast<double>(needed) : 0};
}

DEFINE_COMPONENT(VipStrip, Component, m_curVip, m_moneyCount, m_sliderText, m_vipImage, m_vipPro)

void VipStrip::Show(const CMD_GP_VIP_GamerMessage& status) {
    const VipProgress progress = VipProgress::Of(status);
    m_curVip->SetNumber(status.nGame_GetVIP);
    m_moneyCount->SetNumber(progress.yuanToGo);
    m_sliderText->SetText(progress.caption);
    m_vipPro->SetProgress(progress.fraction, 1);
    SpriteMgr::Set(m_vipImage, UIResoucePath::ShopUI + "V_" + std::to_string(progress.nextLevel));
}

}  // namespace tidehall
