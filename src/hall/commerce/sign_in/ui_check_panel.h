// The seven-day sign-in: today is free, a missed day costs gold, and streaks open boxes.
#pragma once

#include <vector>

#include "framework/windows/ui_base.h"
#include "hall/commerce/sign_in/sign_in_rules.h"

namespace tidehall {

class Button;
class Slider;
class Text;
class UICheckItem;

class UICheckPanel : public UIBase {
    COMPONENT(UICheckPanel)

private:
    void OnCreate() override;

    void RequestAllSignInfo();
    void OnRequestAllSignInfo(const CMD_GP_S_AllSignInfo& state);
    void ShowState();
    void UpdateBoxState();

    void OnRequestCheck(int day);
    void OnGetCheckAwardOK(const CMD_GP_S_SignSuccess& success);
    void OnGetCheckAwardNO(const CMD_GP_S_SignFail& refusal);

    void OnClickContinOusBox(int box);
    void OnGetBoxAward(const CMD_GP_S_Award& opened);
    void OnAwardInfoClick();

    void OnClickLookVIPBtn();
    void OnBack();

    Handle<Node> m_childs;
    std::vector<Handle<UICheckItem>> m_checkItems;
    std::vector<Handle<Button>> m_awardBox;
    Handle<Slider> m_checkProSlider;
    // Tells what a box holds, and hangs at that box's place.
    Handle<Node> m_awardInfo;
    std::vector<Handle<Node>> m_awardInfoPos;
    Handle<Text> m_goldCount;
    Handle<Text> m_diamondCount;
};

}  // namespace tidehall
