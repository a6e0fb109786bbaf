// The guild window, which shows one of its three pages: the menu, the player's guilds, or creating and joining.
#pragma once

#include <vector>

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class UIUnionCreateUnionInit;
class UIUnionMyUnionDataInit;
class Union;

// The menu page. Its two big buttons grow into place each time it is shown.
class UIUnionMenusInit : public Component {
    COMPONENT(UIUnionMenusInit)

private:
    void OnEnable() override;

    std::vector<Handle<Node>> m_buttonList;
};

class UIUnionView : public UIHallFeature {
    COMPONENT(UIUnionView)

private:
    enum class EUnionViewState { Menus, MyUnionData, CreateUnion };

    void OnCreate() override;
    void OnStart() override;

    void ChangeVive(EUnionViewState state);
    void SetMyUnionInit();
    void OnMyUnions();
    void OnCreateOrJoin();
    void OnLeft();
    void ColoseEvent();

    Handle<Union> m_unionManager;
    Handle<UIUnionMenusInit> m_menus;
    Handle<UIUnionMyUnionDataInit> m_myUnionData;
    Handle<UIUnionCreateUnionInit> m_createUnion;
    EUnionViewState m_unionState = EUnionViewState::Menus;
};

}  // namespace tidehall
