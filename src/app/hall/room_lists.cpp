/*
 * Both room windows turn their list from FishGameList into cards in OnStart and pass them to
 * InitItem, which trims them and starts a routine that clones the hidden template once per card. A
 * card's button enters its own room through GameRoom, while OnBack closes the window and opens the
 * hall again.
 */
#include "app/hall/room_lists.h"

#include "app/room/game_room.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/game_kind.h"

namespace tidehall {
namespace {

constexpr size_t kMostCards = 4;
constexpr float kPopScale = 1.2f;
constexpr float kPopOutSeconds = 0.4f;
constexpr float kPopBackSeconds = 0.15f;
constexpr float kCardGap = 0.1f;

}  // namespace

DEFINE_COMPONENT(UIRoomList, UIBase, itemTemp, listParent, OnBack)
DEFINE_COMPONENT(UINormalGame, UIRoomList)
DEFINE_COMPONENT(UIVipGame, UIRoomList)

void UIRoomList::InitItem(std::vector<Card> cards) {
    if (cards.size() > kMostCards) cards.resize(kMostCards);
    // The cards move into the routine's by-value parameter, so they outlive this call and survive
    // the waits between cards.
    StartRoutine(PlayAniBtn(std::move(cards)));
}

Routine UIRoomList::PlayAniBtn(std::vector<Card> cards) {
    for (const Card& card : cards) {
        AddCard(card);
        co_await Seconds(kCardGap);
    }
}

void UIRoomList::AddCard(const Card& card) {
    Node& item = itemTemp->Clone(*listParent);
    item.SetActive(true);
    item.Search<Text>("condition")->SetNumber(card.room.cannonMinLv);

    const Handle<Button> button = item.GetComponentInChildren<Button>();
    SpriteMgr::Set(button->GetImage(), UIResoucePath::UISource + "NormalGame/" + card.picture);
    button->onClick.Add(this, [room = card.room] { GameRoom::Instance().EnterGame(ERoomStateIng::Fishing, room); });

    Tween::Scale(item.Child(0), kPopScale, kPopOutSeconds);
    // The delay equals the length of the first tween: the card reaches 1.2 at 0.4 seconds and is
    // back at 1 by 0.55.
    Tween::Scale(item.Child(0), 1, kPopBackSeconds).SetDelay(kPopOutSeconds);
}

void UIRoomList::OnBack() {
    Close();
    WindowMgr::CreateUIByName(UIResoucePath::UIHall);
}

void UINormalGame::OnStart() {
    std::vector<Card> cards;
    for (const RoomKey& room : FishGameList::Instance().GetNormalRoom()) {
        // The size before the push numbers the picture, so the first room gets classicRoom_1.
        cards.push_back({room, "classicRoom_" + std::to_string(cards.size() + 1)});
    }
    InitItem(std::move(cards));
}

std::string UIVipGame::GetImgName(int roomLevel) {
    switch (roomLevel) {
        case 5: return "VIP_5";
        case 7: return "VIP_7";
        case 10: return "VIP_max";
        // A level without its own picture, such as 6, falls back to this one.
        default: return "VIP_2";
    }
}

void UIVipGame::OnStart() {
    std::vector<Card> cards;
    for (const RoomKey& room : FishGameList::Instance().GetVipRoom()) cards.push_back({room, GetImgName(room.roomLv)});
    InitItem(std::move(cards));
}

}  // namespace tidehall
