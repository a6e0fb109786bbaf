// Shows the player's VIP level and the way to the next one, in the shop and the VIP window.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tidehall {

class Image;
class Slider;
class Text;
struct CMD_GP_VIP_GamerMessage;

constexpr int kTopVipLevel = 9;

struct VipProgress {
    static VipProgress Of(const CMD_GP_VIP_GamerMessage& status);

    // Always a level that has a picture.
    int nextLevel = kTopVipLevel;
    int64_t yuanToGo = 0;
    std::string caption;
    double fraction = 1;
};

class VipStrip : public Component {
    COMPONENT(VipStrip)

public:
    void Show(const CMD_GP_VIP_GamerMessage& status);

private:
    Handle<Text> m_curVip;
    Handle<Text> m_moneyCount;
    Handle<Text> m_sliderText;
    Handle<Image> m_vipImage;
    Handle<Slider> m_vipPro;
};

}  // namespace tidehall
