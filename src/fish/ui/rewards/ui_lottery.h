// The reward-fish lottery: the pools with their prizes, and five eggs of which one is smashed. It serves one draw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/task.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Button;
class Image;
class Slider;
class Text;
class ToggleGroup;
struct CMD_S_Lottery;

class UILottery : public UIBase {
    COMPONENT(UILottery)

public:
    // Empty for a level that does not exist.
    static std::string GetAwardPoolLevel(int level);
    // A draw's result is about to be shown.
    static CallbackList<>& OnLotteryEnd();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SelectLevel(int level);
    void OnCheange(int level);
    void InitItems(int level);
    void OnLookFish();

    void OnBeginLottery();
    void OnCloseEgg();
    void ShowEggs(bool isShown);
    void SetCountDown();
    void OnTimeUp();
    void SelectEgg(int egg);
    void OnLotteryBack(const CMD_S_Lottery& draw);
    Routine SmashEgg(int egg);

    // The level panel.
    Handle<Node> m_onePanel, m_obj_effect;
    Handle<ToggleGroup> m_toggleGroup;
    Handle<Image> m_kuang;
    Handle<Button> m_beginLottery;
    Handle<Slider> m_countSlider;
    Handle<Text> m_awardPool, m_sliderText, m_IstateIntroduce;
    std::vector<Handle<Image>> m_awardImage;
    std::vector<Handle<Text>> m_awardText;

    // The egg panel. The four lists go by egg.
    Handle<Node> m_TwoPanel, m_clickMask, m_close, m_prize;
    Handle<Text> m_Countdown, m_eggShowTimeTxt, m_awardTextTwo;
    Handle<Image> m_awardImageTwo;
    std::vector<Handle<Node>> m_egg, m_hammer, m_shell;
    std::vector<Handle<Button>> m_eggButton;

    int m_currentLevel = 0;
    // The game time at which the running count-down ends.
    std::optional<double> m_endTime;
    std::optional<int> m_selectEggIndex;
    Task m_unmask;
};

}  // namespace tidehall
