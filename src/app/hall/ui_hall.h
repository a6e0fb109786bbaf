// The lobby: the player's card, the red points, and the buttons that lead to everything else. It is a hub, not a
// stack: it closes when it opens a full-screen feature, and the feature opens it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Slider;
class Text;

class UIHall : public UIBase {
    COMPONENT(UIHall)

public:
    UIType GetUIType() const override { return UIType::SceneUI; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitHall();
    void ShowOffers();
    void GreetOnce();
    void PlayEntrance();
    Routine PulseButtons();

    void ReadBack();
    void OnNameChange(const std::string& nickName);
    void OnCheckCertificationInfo(uint8_t certified);
    void OnCheckFirstPayInfo(uint8_t purchased);
    void OnActivityStateChange(int type, bool open);

    // Each button of the template passes its number in the row, from 1.
    void OnClickTopBtn(int index);
    void OnClickDowmBtn(int index);
    void OnClickMidBtn(int index);
    void ShowShengDan();
    void ShowRules();

    void GoNormalGame();
    void GoVipGame();
    void GoUnion();
    void ToggleServicePanel();
    void LeaveFor(std::string_view window);

    Handle<Text> playerName_txt;
    Handle<Text> playerVip;
    Handle<Image> playerHead_Img;
    Handle<Slider> playerExp;
    Handle<Image> seriverImage_Img;
    Handle<Node> seriverInfo;
    // Top, bottom, middle, left, right.
    std::vector<Handle<Node>> entrancePanels;
    // Month card, mail, tasks, sign-in, newcomer's gift.
    std::vector<Handle<Node>> readMarks;
    // These pulse one after another when the hall has come in.
    std::vector<Handle<Node>> animator;
    Handle<Node> certification_Btn;
    Handle<Node> smaleBtn;
    Handle<Node> firstPay_Btn;
    Handle<Node> shar_Btn;
    Handle<Node> monthCard_Btn;
    Handle<Node> ticket_btn;
    Handle<Node> btn_shengdan;

    bool m_inReview = false;
};

}  // namespace tidehall
