// The hall's share window: the player's QR code, the friends it has brought in, and the reward for them.
#pragma once

#include "framework/windows/ui_base.h"
#include "net/protocol/records/share.h"

namespace tidehall {

class Button;
class Image;
class Text;
struct CMD_GP_CommonOperateComplete_Message;

class UIShareNew : public UIBase {
    COMPONENT(UIShareNew)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;

    void RequestSharInfo();
    void OnSharInfo(const CMD_GP_HallShare_Message& statistics);
    void OnGetGold(const CMD_GP_HallShareComplete_Message& claim);
    void OnShareFriendsComplete(const CMD_GP_CommonOperateComplete_Message& result);

    void OnClickGet();
    void OnClickShare();
    void SaveQRCodeImage();
    void OnClickClose();

    Handle<Button> get;
    Handle<Text> pepoleCount, getEdCount, getIngCount, n_UpgradeNeedCannonLevel;
    Handle<Image> QRImage;

    CMD_GP_HallShare_Message m_statistics;
};

}  // namespace tidehall
