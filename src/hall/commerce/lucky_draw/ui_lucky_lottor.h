// The lucky draw: diamonds buy one run of the prize strip, and the server says where it stops.
#pragma once

#include <optional>
#include <vector>

#include "app/dialogs/hall_feature.h"
#include "hall/commerce/lucky_draw/lucky_prize.h"
#include "hall/commerce/lucky_draw/prize_strip.h"

namespace tidehall {

class Button;
class PrizeCard;
class Text;
class UINumBase;

class UILuckyLottor : public UIHallFeature {
    COMPONENT(UILuckyLottor)

public:
    static constexpr int64_t kPrice = 200;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnLotteryInfo(const CMD_GP_LotteryData_return& table);
    void OnClick_lottor();
    void OnLottery(const CMD_GP_Lottery_retun& result);
    void OnLotteryfailed(const CMD_GP_LotteryFail_retun& refusal);
    void AbortDraw();
    Routine Award(LuckyPrize prize);
    void SetDrawing(bool drawing);

    void ShowStrip();
    void ShowDiamonds(int64_t diamonds);
    void ShowLuck(int luck);

    void OnClickTopBtn();
    void Onclickclose();

    std::vector<Handle<PrizeCard>> m_pond;
    Handle<Node> m_Effct;
    Handle<Button> m_Back;
    Handle<Text> m_MyDiamondText;
    Handle<Text> m_diamond_txt;
    Handle<UINumBase> m_lucksum;

    std::vector<LuckyPrize> m_prizes;
    PrizeStrip m_strip;
    // From the click until the award.
    bool m_drawing = false;
    // Runs while the server's answer to a draw is due.
    Task m_answerWait;
    LuckyPrize m_drawn;
    int m_luckAfterDraw = 0;
};

}  // namespace tidehall
