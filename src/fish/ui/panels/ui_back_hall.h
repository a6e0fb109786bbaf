// Before a player with reward fish leaves: how near the next draw is, and what it could bring.
#pragma once

#include <vector>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Slider;
class Text;
struct LotteryParamTrans;

class UIBackHall : public UIBase {
    COMPONENT(UIBackHall)

private:
    void OnCreate() override;

    void ShowMissingFish(const LotteryParamTrans& pool, int fish);
    void ShowPool(int64_t points);
    void ShowProgress(int64_t done, int64_t target);
    void ShowPrizes(const LotteryParamTrans& pool, bool creditInYuan);
    void GoHall();

    Handle<Text> m_silderText, m_topInfo;
    Handle<Slider> m_slider;
    Handle<Image> m_JJY;
    std::vector<Handle<Image>> m_awardImage;
    std::vector<Handle<Text>> m_awardText;
};

}  // namespace tidehall
