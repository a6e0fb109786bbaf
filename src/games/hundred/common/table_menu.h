// A table's drop-down menu and the panels that it opens.
#pragma once

#include "engine/scene/component.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {

class Image;
class ScrollView;

class TableMenu : public Component {
    COMPONENT(TableMenu)

private:
    void OpenOrCloseSetting(bool open);
    void ToggleMenu() { OpenOrCloseSetting(!m_dropDown->IsActiveSelf()); }
    void ShowSettingView();
    void ShowRuleView();

    Handle<Image> m_menuFace;
    Handle<Node> m_dropDown, m_settingView, m_ruleView;
    Handle<ScrollView> m_rules;
};

// A panel inside a table's window, which its own buttons hide.
class TablePanel : public Component {
    COMPONENT(TablePanel)

private:
    void Hide();

    ClipName m_sound;
};

}  // namespace tidehall
