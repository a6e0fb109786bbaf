// The own player's panel during a wealth-god period: the time left, the bonus so far, and each increase.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tidehall {

class Image;
class SpriteText;

class CaiShenJiangLi : public Component {
    COMPONENT(CaiShenJiangLi)

public:
    void SetTotal(int64_t total);
    // As SetTotal, and shows the increase.
    void RefreshScore(int64_t total);
    // The picture changes only with the whole seconds.
    void SetTime(double secondsLeft, double period);

private:
    Handle<Image> m_img_progress;
    Handle<SpriteText> m_txt_time, m_txt_add, m_txt_leiji;
    Handle<Node> m_go_addPart;

    int64_t m_curTime = -1;
    int64_t m_curTotal = 0;
};

}  // namespace tidehall
