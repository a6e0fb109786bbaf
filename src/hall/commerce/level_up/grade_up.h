// The effect that celebrates a new VIP or character level and lists what came with it. Several may show at once.
#pragma once

#include <vector>

#include "app/account/goods.h"
#include "engine/scene/component.h"
#include "hall/commerce/award/closing_clock.h"

namespace tidehall {

class Text;
struct CMD_GP_PurchaseVIPGrade_Message;
struct CMD_S_UsrLelUp;

namespace GradeUp {

std::vector<GoodsData> Rewards(const CMD_GP_PurchaseVIPGrade_Message& rise);
std::vector<GoodsData> Rewards(const CMD_S_UsrLelUp& rise);

// The effect appears on a later frame, when its template has been loaded.
void Show(const CMD_GP_PurchaseVIPGrade_Message& rise);
void Show(const CMD_S_UsrLelUp& rise);

}  // namespace GradeUp

class UIGradeUp : public Component {
    COMPONENT(UIGradeUp)

public:
    void SetData(int grade, const std::vector<GoodsData>& rewards);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnReceive();

    Handle<Text> m_grade;
    Handle<Node> m_Grid;
    Handle<Text> m_TimeClock;
    ClosingClock m_clock;
};

}  // namespace tidehall
