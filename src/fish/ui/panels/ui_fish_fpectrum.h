// The fish codex: every kind with its name and multiple, framed by rarity.
#pragma once

#include "engine/ui/list_view.h"
#include "fish/ui/panels/fish_fpectrum_config.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Text;

class UIFishItem : public ListItem<FishFpectrumItem> {
    COMPONENT(UIFishItem)

private:
    void OnRenderer() override;

    Handle<Text> m_Name, m_Rate;
    Handle<Image> m_BackGround, m_Fish;
};

class UIFishFpectrum : public UIBase {
    COMPONENT(UIFishFpectrum)

private:
    void OnCreate() override;
    void OnCloseButton();

    Handle<ListView> m_FishInfoPos;
};

}  // namespace tidehall
