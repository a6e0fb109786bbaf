// The player's own profile. It stays hidden until the hall server has said when the month card ends.
#pragma once

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class Image;
class Slider;
class Text;
struct CMD_GP_MonthCard_AllMessage;

class UIPlayerInfo : public UIHallPopUp {
    COMPONENT(UIPlayerInfo)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;

    void OnMonthCardInfo(const CMD_GP_MonthCard_AllMessage& card);
    void ShowName();
    void ShowLevel();
    void OpenChangeName();

    Handle<Text> playerName_txt, playerID, vipTime, nowLevel, nextLevel, playerExp;
    Handle<Slider> playerGrade;
    Handle<Image> playerHead_Img, playerVip, certification_Img;
};

}  // namespace tidehall
