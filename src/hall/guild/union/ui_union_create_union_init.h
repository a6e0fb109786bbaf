// The guild window's page for creating a guild, or for finding one to join.
#pragma once

#include "engine/ui/list_view.h"
#include "net/protocol/records/guild.h"

namespace tidehall {

class Image;
class InputField;
class SpriteText;
class Text;
class ToggleGroup;
class Union;

// A guild that is offered for joining.
class UIUnionShowDataAddLabelList : public ListItem<tagGuildinfo> {
    COMPONENT(UIUnionShowDataAddLabelList)

private:
    void OnRenderer() override;
    void ApplyButtonEvent();

    Handle<Image> m_crest;
    Handle<Text> m_unionName;
    Handle<Text> m_unionID;
    Handle<Text> m_unionNumber;
};

class UIUnionCreateUnionInit : public Component {
    COMPONENT(UIUnionCreateUnionInit)

public:
    // Each time the page is shown.
    void InitView();

private:
    // In the order of the tabs.
    enum class Tab { CreateView, AddView };

    void OnCreate() override;

    void OnTab(int index);
    void ChangeView(Tab tab);
    void ShowOffered();
    void OnCreateClick();
    void OnSeek();
    void OnChangeBatch();

    Handle<Union> m_union;
    Handle<ToggleGroup> m_tabs;
    Handle<Node> m_createView;
    Handle<Node> m_addView;
    Handle<InputField> m_createInput;
    Handle<InputField> m_addInput;
    Handle<ListView> m_unionList;
    Handle<SpriteText> m_price;
};

}  // namespace tidehall
