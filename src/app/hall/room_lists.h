// The two windows that list the fish rooms, classic and VIP, and let the player enter one.
#pragma once

#include <string>
#include <vector>

#include "app/room/fish_game_list.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class UIRoomList : public UIBase {
    COMPONENT(UIRoomList)

public:
    UIType GetUIType() const override { return UIType::SceneUI; }

protected:
    struct Card {
        RoomKey room;
        std::string picture;
    };

    // The first four pop up one after another.
    void InitItem(std::vector<Card> cards);

private:
    Routine PlayAniBtn(std::vector<Card> cards);
    void AddCard(const Card& card);
    void OnBack();

    // Hidden. Its first child pops, and holds the pictured button and the text "condition".
    Handle<Node> itemTemp;
    Handle<Node> listParent;
};

class UINormalGame : public UIRoomList {
    COMPONENT(UINormalGame)

private:
    void OnStart() override;
};

class UIVipGame : public UIRoomList {
    COMPONENT(UIVipGame)

public:
    static std::string GetImgName(int roomLevel);

private:
    void OnStart() override;
};

}  // namespace tidehall
