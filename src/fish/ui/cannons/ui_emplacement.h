// The large window of cannon skins: use one that is owned, or go to where another is obtained.
#pragma once

#include "engine/ui/list_view.h"
#include "fish/ui/cannons/emplacement_config.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Button;
class Image;
class Text;

class EmplacementItem : public ListItem<EmplacementCfg_item> {
    COMPONENT(EmplacementItem)

private:
    void OnRenderer() override;
    void OnUse();
    void OnObtain();

    Handle<Button> m_sure;
    Handle<Text> m_des, m_time;
    Handle<Image> m_bak, m_title;
    Handle<Node> m_GoUI, m_suo, m_state, m_timeGroup;
};

class UIEmplacement : public UIBase {
    COMPONENT(UIEmplacement)

private:
    void OnCreate() override;

    Handle<ListView> m_listParent;
};

}  // namespace tidehall
