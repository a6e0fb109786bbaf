#include "games/hundred/common/table_menu.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace tidehall {

DEFINE_COMPONENT(TableMenu, Component, m_menuFace, m_dropDown, m_settingView, m_ruleView, m_rules, OpenOrCloseSetting,
                 ToggleMenu, ShowSettingView, ShowRuleView)
DEFINE_COMPONENT(TablePanel, Component, m_sound, Hide)

void TableMenu::OpenOrCloseSetting(bool open) {
    m_dropDown->SetActive(open);
    m_menuFace->Load(open ? "Table/icon_menu_open" : "Table/icon_menu");
}

void TableMenu::ShowSettingView() {
    OpenOrCloseSetting(false);
    m_settingView->SetActive(true);
}

void TableMenu::ShowRuleView() {
    OpenOrCloseSetting(false);
    m_ruleView->SetActive(true);
    m_rules->ScrollToStart();
}

void TablePanel::Hide() {
    AudioMgr::Play(m_sound);
    SetActive(false);
}

}  // namespace tidehall
