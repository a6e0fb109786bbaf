// The guild shop's two dialogs: buying a gift, and giving torpedoes to another player.
#pragma once

#include "engine/scene/component.h"
#include "net/protocol/records/guild.h"

namespace tidehall {

class Graphic;
class Image;
class InputField;
class Text;
class Union;

// A count that is typed or stepped. An empty field stands for 1, which is its placeholder.
class GiftCounter : public Component {
    COMPONENT(GiftCounter)

public:
    int Count() const { return m_count; }
    void SetCount(int count);
    // Writes a count of 1 into the field as well, where otherwise only the placeholder stands for it.
    void ShowOne() { m_showsOne = true; }

    CallbackList<> onChange;

private:
    void OnCreate() override;
    void OnStep(int by);
    void OnInputYzmChange(const std::string& text);

    Handle<InputField> m_inputCount;
    int m_count = 1;
    bool m_showsOne = false;
};

class UIUnionShowBuyWindows : public Component {
    COMPONENT(UIUnionShowBuyWindows)

public:
    void OfferToBuy(const tagGuildGift& gift);
    void OfferToSend(const tagGuildGift& gift);

private:
    enum class EWindowsType { None, Buy, Send };

    void OnCreate() override;
    void OnEnable() override { Dismiss(); }

    void ChangeWindows(EWindowsType type);
    void Dismiss() { ChangeWindows(EWindowsType::None); }
    void SetShowBuyNum();
    void SetTarget(const CMD_GP_FindGuildUser_return& player);
    void OnBuy();
    void OnFindPlayer();
    void OnSend();
    void OnDeal(bool succeeded);

    Handle<Union> m_union;
    Handle<Graphic> m_mask;
    EWindowsType m_state = EWindowsType::None;
    tagGuildGift m_gift;

    Handle<Node> m_buyWindow;
    Handle<Image> m_buyIcon;
    Handle<Text> m_buyName;
    Handle<GiftCounter> m_buyCount;
    Handle<Text> m_buyMoneyText;

    Handle<Node> m_sendWindow;
    Handle<GiftCounter> m_sendCount;
    Handle<Text> m_sendNumTextLabay;
    Handle<InputField> m_sendInput;
    Handle<Text> m_sendPlayName;
    uint32_t m_sendTargetID = 0;
};

}  // namespace tidehall
