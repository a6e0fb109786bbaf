// Showing off a boss catch: the badge that a fish room offers, and the card behind it, which is its own poster.
#pragma once

#include "framework/windows/ui_base.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

class Image;
class Text;
struct CMD_GP_CommonOperateComplete_Message;

struct BossCatch {
    FishType type{};
    int64_t money = 0;
    int ratio = 0;
};

class UIshareQiE : public UIBase {
    COMPONENT(UIshareQiE)

public:
    void Init(const BossCatch& caught);

private:
    void OpenCard();

    Handle<Image> fishType;
    Handle<Text> textMoney;

    BossCatch m_catch;
};

class UIShareWithFriendsQiE : public UIBase {
    COMPONENT(UIShareWithFriendsQiE)

public:
    void Init(const BossCatch& caught);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClickShare();
    void OnShared();
    void OnClickReceive();
    void OnShareFriendsComplete(const CMD_GP_CommonOperateComplete_Message& result);

    // The card's picture, which is stretched over the screen for the poster.
    Handle<Image> imageTran;
    Handle<Image> fishType, head, QRImage;
    Handle<Text> textMoney, textBei, playerName;
    // The second takes the place of the first once the card has been shared.
    Handle<Node> shareButten, receiveButten;
};

}  // namespace tidehall
