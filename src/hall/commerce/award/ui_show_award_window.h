// The one popup that shows what the player has been given. It changes no balance and sends nothing.
//     UIShowAwardWindow::Show({GoodsType::Gold, 5000});
#pragma once

#include <vector>

#include "app/account/goods.h"
#include "framework/windows/ui_pop_up.h"
#include "hall/commerce/award/closing_clock.h"

namespace tidehall {

class GoodsItem;
class Image;
class Text;

struct AwardOptions {
    // Titled as goods received, not as an upgrade.
    bool Get = true;
    // Shows the strip that leads from one VIP level to the next.
    bool GetVip = false;
    int CurVip = 0;
    int NextVip = 0;
    float time = ClosingClock::kUsualSeconds;
};

// Goods given while it is open join those already shown, and start its count-down again.
class UIShowAwardWindow : public UIPopUp {
    COMPONENT(UIShowAwardWindow)

public:
    // With a sound. Does nothing when there is nothing to show.
    static void Show(const std::vector<GoodsData>& datas, const AwardOptions& options = {});
    static void Show(const GoodsData& data, const AwardOptions& options = {}) { Show(std::vector{data}, options); }
    // Silent, and opens even with no goods.
    static void Chou(const std::vector<GoodsData>& datas, const AwardOptions& options = {});
    static void Chou(const GoodsData& data, const AwardOptions& options = {}) { Chou(std::vector{data}, options); }

    std::vector<GoodsData> ShownGoods() const;

    UIType GetUIType() const override { return UIType::DisplayUI; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClose() override;

    void SetData(const std::vector<GoodsData>& datas);
    void SetBackGround(bool Get);
    void SetVipUpGread(const AwardOptions& options);
    void OnReceive();

    Handle<Node> m_childs;
    Handle<Node> m_itemParent;
    Handle<Image> m_Img_BackGround;
    Handle<Node> m_upGradeTxt;
    Handle<Node> m_vipPanel;
    Handle<Text> m_vip_Grade;
    Handle<Text> m_vip_NextGrade;
    Handle<Text> m_img_mul;

    std::vector<Handle<GoodsItem>> m_items;
    ClosingClock m_clock;
    bool m_closing = false;
};

}  // namespace tidehall
