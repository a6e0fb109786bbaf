// The fruit slot's window: takes the bet, turns the reels to the server's grid, and then shows what was won.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/press_listener.h"
#include "framework/windows/ui_base.h"
#include "games/hundred/slot/slot_rules.h"
#include "net/protocol/games/fruit_slot.h"

namespace tidehall {

class MinGameSGLBButtonData;
class MinGameSGLBListRenderer;
class Text;
class UIMinEndView;
class UIMiniNumberAnim;

class UIMiniSGLBView : public UIBase {
    COMPONENT(UIMiniSGLBView)

public:
    void ShowScene(const slot::CMD_S_StatusPlay& scene);
    // Nothing of the result but the free spins shows until the last reel has stopped.
    void StartAnim(const slot::CMD_S_StartGame_End& result, int64_t earned);

    bool IsSpinning() const { return m_spinning; }

    CallbackList<const slot::Bet&> OnRequestStart;

private:
    enum class Face { Start, Stop, Auto };

    void OnCreate() override;

    void OnPledgeLine();
    void OnPledgeMax();
    void OnPledgeMoney();
    void SetBet(const slot::Bet& bet);
    void ShowBetLines();

    void OnStartButton();
    void OnPress(PressState state);
    void SetAuto(bool isAuto);
    Routine LoopAnim();
    Face CurrentFace() const;
    void ShowFace();

    void SetSpinning(bool spinning);
    void UpdataEnd();
    void ShowMoney(int64_t gold);
    void SetHitResult();

    void SetLeftSettingAnim(bool isOpen);
    void ShowRules(bool show);
    void ShowSettings(bool show);
    void OnExitGame();

    std::vector<Handle<MinGameSGLBListRenderer>> m_fruitsListData;
    std::vector<Handle<Node>> m_lineList;
    std::vector<Handle<MinGameSGLBButtonData>> m_buttonList;
    // The start button's pictures, by Face.
    std::vector<Handle<Node>> m_imageState;
    std::vector<Handle<Node>> m_multipleDataList;
    Handle<Text> m_lineNum, m_pledgeNum, m_myMoney, m_pledgeMoney, m_earnMoney, m_freeCountText;
    Handle<UIMiniNumberAnim> m_jackpotScore;
    Handle<UIMinEndView> m_endViewCode;
    Handle<Node> m_freeView, m_ruleView, m_settingView;
    Handle<Node> m_leftSetting, m_openMenu, m_colseMenu, m_maskColseMenu;

    slot::Bet m_bet;
    int64_t m_baseScore = 1;
    int64_t m_myMoneyNum = 0;
    slot::CMD_S_StartGame_End m_result;
    int64_t m_earned = 0;
    bool m_spinning = false;
    bool m_isAuto = false;
    // The present hold has switched auto-play on, so its release is no click.
    bool m_isPress = false;
    float m_heldSeconds = 0;
    Tween m_leftSettingAnim;
};

}  // namespace tidehall
