/*
 * Switches the guild window between its pages and follows what the Union reports. The guild list
 * is requested at the start, and ChangeVive then keeps one page active and sets up a guild page
 * each time it is entered. Opening the player's guilds, or having created one, passes through
 * SetMyUnionInit, which falls back to the menu if the list is empty.
 */
#include "hall/guild/union/ui_union_view.h"

#include "app/account/user_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/union/ui_union_create_union_init.h"
#include "hall/guild/union/ui_union_my_union_data_init.h"
#include "hall/guild/union/union.h"

namespace tidehall {
namespace {

constexpr float kEntranceScale = 0.6f;
constexpr float kEntranceSeconds = 0.5f;

}  // namespace

DEFINE_COMPONENT(UIUnionMenusInit, Component, m_buttonList)

void UIUnionMenusInit::OnEnable() {
    for (const Handle<Node>& button : m_buttonList) {
        // After an earlier showing the scale is already 1, so without this reset the tween would
        // have no way to go. OutBack overshoots 1 a little before it settles.
        button->SetLocalScale(kEntranceScale);
        Tween::Scale(button, 1, kEntranceSeconds).SetEase(Ease::OutBack);
    }
}

DEFINE_COMPONENT(UIUnionView, UIBase, m_unionManager, m_menus, m_myUnionData, m_createUnion, OnMyUnions, OnCreateOrJoin,
                 ColoseEvent)

void UIUnionView::OnCreate() {
    m_unionManager->onCreated.Add(this, &UIUnionView::SetMyUnionInit);
    m_unionManager->onLeft.Add(this, &UIUnionView::OnLeft);
}

void UIUnionView::OnStart() {
    m_unionManager->InquireUnionList();
}

void UIUnionView::ChangeVive(EUnionViewState state) {
    // The pages are switched before InitView is called, so that it works on an active page.
    m_unionState = state;
    m_menus->SetActive(state == EUnionViewState::Menus);
    m_myUnionData->SetActive(state == EUnionViewState::MyUnionData);
    m_createUnion->SetActive(state == EUnionViewState::CreateUnion);
    if (state == EUnionViewState::MyUnionData) m_myUnionData->InitView();
    if (state == EUnionViewState::CreateUnion) m_createUnion->InitView();
}

void UIUnionView::SetMyUnionInit() {
    if (m_unionManager->Roster().ListedCount() > 0) return ChangeVive(EUnionViewState::MyUnionData);
    WindowMgr::ShowMessageBox("暂无公会！请先添加公会！");
    ChangeVive(EUnionViewState::Menus);
}

void UIUnionView::OnMyUnions() {
    AudioMgr::PlayClick();
    SetMyUnionInit();
}

void UIUnionView::OnCreateOrJoin() {
    AudioMgr::PlayClick();
    ChangeVive(EUnionViewState::CreateUnion);
}

void UIUnionView::OnLeft() {
    // After the last guild is left, the message about having no guilds takes the place of the one
    // about success. If guilds remain, a player on another page is told nothing.
    if (m_unionManager->Roster().ListedCount() == 0) return SetMyUnionInit();
    if (m_unionState != EUnionViewState::MyUnionData) return;
    m_myUnionData->ShowGuilds();
    WindowMgr::ShowMessageBox("退出成功！");
}

void UIUnionView::ColoseEvent() {
    AudioMgr::PlayClose();
    // Closing works in two steps: a guild page goes back to the menu, and only the menu closes the
    // window, after requesting the user's info.
    if (m_unionState == EUnionViewState::Menus) {
        UserData::Instance().UserInfoRequest();
        return Close();
    }

    using enum Union::EInputState;
    // This is worked out before ChangeVive, which overwrites m_unionState with Menus. Merely
    // browsing the offers leaves inputState at AddUnion and causes no new request.
    const bool mayHaveNewGuild = m_unionState == EUnionViewState::CreateUnion &&
                                 (m_unionManager->inputState == Apply || m_unionManager->inputState == CreateUnion);
    ChangeVive(EUnionViewState::Menus);
    if (mayHaveNewGuild) {
        m_unionManager->StopAllRoutines();
        m_unionManager->InquireUnionList();
    }
}

}  // namespace tidehall
