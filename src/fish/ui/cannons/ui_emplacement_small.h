// The strip of cannon skins that opens above the own cannon.
#pragma once

#include "engine/ui/list_view.h"
#include "fish/ui/cannons/emplacement_config.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;

class EmplacementItemSmall : public ListItem<EmplacementCfg_item> {
    COMPONENT(EmplacementItemSmall)

private:
    void OnRenderer() override;
    void OnUse();

    Handle<Image> m_image;
    Handle<Node> m_outlineImg, m_usingImg;
};

class UIEmplacementSmall : public UIBase {
    COMPONENT(UIEmplacementSmall)

public:
    void MoveTo(Vec3 worldPoint) { m_strip->SetWorldPosition(worldPoint); }

private:
    enum class Tab { Owned, NotOwned };

    void OnCreate() override;
    void OnTab(Tab tab);
    void Split();
    void FitStrip();

    Handle<Node> m_strip;
    Handle<ListView> m_listParent;

    Tab m_curUIState = Tab::Owned;
    // The template's width of the strip and of its margin beside the cells.
    float m_widest = 0;
    float m_edge = 0;
};

}  // namespace tidehall
