// The fish room's HUD. It lies over the sea for the whole stay, and passes what the session tells it to its parts.
#pragma once

#include <vector>

#include "fish/session/views/fish_hud.h"

namespace tidehall {

class GunLevelUpPart;
class HUDMgr;
class HuaFenPart;
class LotteryPart;
class SkillBar;
class SkillItem_Quick;
class SlideMenu;
class Text;
class UIGameViveDole;
class UIGun;
class UILianJi;

class UIGame : public FishHud {
    COMPONENT(UIGame)

public:
    // The entries of the menu and of the edges; templates name them by number.
    enum class Entry { Menu = 1, Lottery, LevelUp, Shop, Skins, Settings, Leave, Tasks, Codex, ChangeTable };

    UIType GetUIType() const override { return UIType::SceneUI; }

    // Nothing for a chair that no table has.
    Handle<UIGun> SortAndGetGun(int chair) const;

    Handle<LotteryPart> LotteryInfo() const { return m_lotteryInfo; }
    Handle<UIGameViveDole> Relief() const { return m_reliefCode; }

    Handle<SeatView> SeatOfChair(int chair) const override;
    void OnGunEnter(FishPlayer& player) override;
    void OnGunLeave(FishPlayer& player) override;
    void ResetData() override;

    void OnBulletInfo(const CMD_S_BulletInfo& crazy) override;
    void OnFrozenFish(const CMD_S_FishFrozen& freeze) override;
    void OnExtraDrop(const CMD_S_ExtraCatch& drop) override;
    void OnBuyProp(const CMD_S_BuyProp& purchase) override;
    void OnFishTide() override;
    void CheckLottery() override;

    void OnOwnShot() override;
    void OnRapidFire(float seconds) override;
    bool ShowRelief() override;
    SkillRepeat RepeatOf(FishPropType prop) const override;
    void PlayButtonEffect(ButtonEffect effect, Vec3 position, int64_t amount) override;

    void SetLockMarker(const FishPlayer& player, Node* target) override;
    void RemoveLockMarker(const FishPlayer& player) override;
    Handle<ProgressBar> TakeBloodBar(const std::string& key, Node& hangingPoint) override;
    void ReleaseBloodBar(const std::string& key, Handle<ProgressBar> bar) override;

    // The own player has enough reward fish for a draw.
    CallbackList<> OnheckLottery;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitPlayInfo(FishPlayer& me);
    void OnSealStateChange(bool sealed);
    void OnClickLiftBtn(Entry entry);
    void OnShengDan();
    void OnExit();
    void ChangeTable();

    // By the position at which a seat is shown.
    std::vector<Handle<UIGun>> m_guns;
    Handle<SkillBar> m_skills;
    Handle<SkillItem_Quick> m_quickSkill;
    Handle<GunLevelUpPart> m_levelUpPart;
    Handle<LotteryPart> m_lotteryInfo;
    Handle<HuaFenPart> m_huafenPart;
    Handle<UIGameViveDole> m_reliefCode;
    Handle<UILianJi> m_lianjiPart;
    Handle<HUDMgr> m_followers;
    Handle<SlideMenu> m_menu;
    Handle<Text> m_changeTableCD;
    Handle<Node> m_liftBtnScene, m_frozenParent, m_sealPart, m_shengdan, m_lotteryEffect;

    Handle<Node> m_frozenEffect;
    // Owns the subscriptions to the own player, who is forgotten before the HUD is reset.
    Owner m_ownSeat;
    bool m_inited = false;
};

}  // namespace tidehall
