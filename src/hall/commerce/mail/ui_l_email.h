// The mailbox. After an operation on all mail, the server sends the whole list again of its own accord.
#pragma once

#include "app/dialogs/hall_feature.h"
#include "engine/ui/list_view.h"
#include "hall/commerce/mail/mail_list.h"

namespace tidehall {

class Image;
class Text;
class UIEmialMessage;

class UIEmailItem : public ListItem<MailRow> {
    COMPONENT(UIEmailItem)

private:
    void OnRenderer() override;
    void OnClickItem();

    Handle<Image> m_BackGround;
    Handle<Image> m_type_img;
    Handle<Text> m_Name;
    Handle<Text> m_ID;
    Handle<Text> m_Day;
    Handle<Text> m_Time;
    Handle<Text> m_active_Text;
    Color m_readColor;
    Color m_unreadColor;
};

class UILEmail : public UIHallFeature {
    COMPONENT(UILEmail)

public:
    // Opens that mail, asking for its text only the first time.
    void RequestMessage(uint32_t id);

private:
    void OnCreate() override;
    void OnClose() override;

    void RequestEmailInfo();
    void OnEmialback(const CMD_GP_QueryMail_return& part);
    void OnEmialbackFinish(const CMD_GP_QueryMail_return& lastPart);
    void RefreshUI();

    void RequestOperation(MailOperation operation, uint32_t id);
    void OnEmialCheckReturn(const CMD_GP_QueryMailDetail_return& answer);
    void ShowMessage(uint32_t id, const std::string& text);

    void ToReceiveAKey();
    void ReadAKey();
    void DeleteAKey();
    void OperateOnAll(MailOperation operation, const char* sound);
    void OnBack();

    Handle<Node> m_childs;
    Handle<Node> m_nothingImage;
    Handle<ListView> m_dl;

    MailList m_mails;
    // The parts of a list that has not ended yet.
    std::vector<MailRow> m_arriving;
    // A take-all is waiting for the list that tells what it has brought.
    bool m_isReceive = false;
    Handle<UIEmialMessage> m_message;
};

}  // namespace tidehall
