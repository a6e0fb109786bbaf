// Shows each seat's wealth-god period: the god flies to the cannon and stays there while the time runs. The own period
// ends with a blessing, after which the bonus that was held back reaches the seat.
#pragma once

#include <map>

#include "engine/animation/curve.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class CaiShenJiangLi;
class FishPlayer;
class UINumGun;
struct WealthGodPeriod;

class UIWealthGod : public UIBase {
    COMPONENT(UIWealthGod)

private:
    enum class Stage { None = -1, Flight, Mark, Blessing };

    struct Item {
        Handle<FishPlayer> player;
        Stage stage = Stage::None;
        // The figure, mark or panel of the stage.
        Handle<Node> go;
        // The period's length, and the game times at which it ends and at which the stage began.
        double keepTime = 0, overTime = 0, stageTime = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void AddItem(FishPlayer& player, const WealthGodPeriod& period);
    void OverItem(FishPlayer& player);
    void RefreshScore(FishPlayer& player, int64_t total);
    void OnPlayLeave(FishPlayer& player);
    void ClearAll();

    void SetStage(Item& item, Stage stage);
    // False when the item has run its course.
    bool Tick(Item& item);
    // False once the flight is over.
    bool Fly(const Item& item, Vec3 target, const Curve& shape, float seconds) const;
    void End(Item& item);

    Handle<CaiShenJiangLi> m_jiangLiPart;
    Handle<UINumGun> m_numGun;
    Handle<Node> m_caishenzhufu, m_pos_lcs;
    // Each is the first child of a node that pools its copies.
    Handle<Node> m_laoCaiShen, m_buffGo;
    // The flights of the god and of the blessing.
    Curve m_ac_lcs, m_ac_zf;
    float m_lcsTime = 1;
    float m_zfTime = 1;

    // By player id.
    std::map<uint32_t, Item> m_itemDic;
};

}  // namespace tidehall
