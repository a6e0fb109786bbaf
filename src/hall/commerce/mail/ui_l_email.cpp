/*
 * Shows the mail list, opens single mails and sends operations on one mail or on all. A list
 * arrives in parts that gather in m_arriving, and only the finishing message turns them into
 * m_mails and redraws. Answers about one mail change m_mails in place instead. Texts are kept in
 * CommerceCache by mail id, and an open message is brought up to date with each RefreshUI.
 */
#include "hall/commerce/mail/ui_l_email.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/time/date_time.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/common/after_frames.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/mail/ui_emial_message.h"

namespace tidehall {
namespace {

constexpr int kFramesBeforeRefresh = 15;

std::map<uint32_t, std::string>& MailTexts() {
    return CommerceCache::Instance().mailTexts;
}

// The picture name ends in 1 for a set flag and 0 otherwise, so "bg_" with flag 1 gives "bg_1".
std::string FlagPicture(const char* stem, uint8_t flag) {
    return UIResoucePath::EmailUI + stem + (flag != 0 ? "1" : "0");
}

}  // namespace

DEFINE_COMPONENT(UIEmailItem, ListRow, m_BackGround, m_type_img, m_Name, m_ID, m_Day, m_Time, m_active_Text,
                 m_readColor, m_unreadColor, OnClickItem)

void UIEmailItem::OnRenderer() {
    const MailRow& mail = Item();
    // A source user id of 0 means that no player sent the mail; it then shows the guild name and
    // hides the ID line.
    const bool fromPlayer = mail.SourceUserID != 0;
    SpriteMgr::Set(m_BackGround, FlagPicture("bg_", mail.Lookflag));
    SpriteMgr::SetNative(m_type_img, FlagPicture(fromPlayer ? "typebox_" : "type_", mail.wState));
    m_Name->SetText(fromPlayer ? mail.NickName.ToString() : mail.GuildName.ToString());
    m_active_Text->SetActive(fromPlayer);
    m_ID->SetActive(fromPlayer);
    m_ID->SetText("ID:" + std::to_string(mail.SourceUserID));

    const DateTime sent = DateTime::LocalAt(mail.CollectDate);
    m_Day->SetText(sent.DateText());
    m_Time->SetText(sent.TimeText());
    for (const Handle<Text>& text : {m_active_Text, m_Name, m_ID, m_Day, m_Time}) {
        text->SetColor(mail.Lookflag != 0 ? m_readColor : m_unreadColor);
    }
}

void UIEmailItem::OnClickItem() {
    AudioMgr::PlayClick();
    // The row keeps no link to the mailbox but finds it among its parents, so it has to be placed
    // beneath a UILEmail.
    GetNode().GetComponentInParent<UILEmail>()->RequestMessage(Item().Recordid);
}

DEFINE_COMPONENT(UILEmail, UIBase, m_childs, m_nothingImage, m_dl, ToReceiveAKey, ReadAKey, DeleteAKey, OnBack)

void UILEmail::OnCreate() {
    // Hidden until RefreshUI has a list to show, so that the player does not see an empty mailbox
    // while the answer is due.
    m_childs->SetActive(false);
    Listen(this, SocketType_Login, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY_RETURN, &UILEmail::OnEmialback);
    ListenForAnswer(this, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY_RETURN_finish, &UILEmail::OnEmialbackFinish);
    ListenForAnswer(this, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL_RETURN, &UILEmail::OnEmialCheckReturn);
    AskWithRetry(kLongWait, {this, &UILEmail::RequestEmailInfo}, {this, &UIBase::Close});
}

void UILEmail::OnClose() {
    // The message's onTake calls back into this mailbox, so it is closed along with it.
    if (m_message) m_message->Close();
    UIHallFeature::OnClose();
}

void UILEmail::RequestEmailInfo() {
    // A retry begins from nothing; otherwise parts left from an unfinished attempt would appear
    // twice in the list.
    m_arriving.clear();
    SendToHall(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY, CMD_GP_QueryMail{});
}

void UILEmail::OnEmialback(const CMD_GP_QueryMail_return& part) {
    m_arriving.insert(m_arriving.end(), part.cmdMailList.begin(), part.cmdMailList.end());
}

void UILEmail::OnEmialbackFinish(const CMD_GP_QueryMail_return& lastPart) {
    OnEmialback(lastPart);
    // Has to run while m_mails still holds the old list, as the award is the difference between
    // the two. The exchange clears the flag, so a later list shows no award window unless another
    // take-all was asked for.
    if (std::exchange(m_isReceive, false)) UIShowAwardWindow::Show(m_mails.TakenBy(m_arriving));
    m_mails = MailList(std::exchange(m_arriving, {}));
    // Drops the texts of mails that are gone from the new list, so the cache does not grow with
    // each deleted mail.
    std::erase_if(MailTexts(), [this](const auto& entry) { return !m_mails.Find(entry.first); });
    RefreshUI();
}

void UILEmail::RefreshUI() {
    m_childs->SetActive(true);
    m_dl->SetItems(m_mails.Rows());
    m_nothingImage->SetActive(m_mails.Rows().empty());
    if (m_message) m_message->SetState(m_mails);
}

void UILEmail::RequestMessage(uint32_t id) {
    const auto known = MailTexts().find(id);
    // With no text stored, only the request goes out here; OnEmialCheckReturn opens the message
    // once the answer brings the text.
    if (known == MailTexts().end()) return RequestOperation(MailOperation::Read, id);
    ShowMessage(id, known->second);
}

void UILEmail::RequestOperation(MailOperation operation, uint32_t id) {
    UINetLoading::StartLoading(kShortWait);
    SendToHall(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL,
               CMD_GP_QueryMailDetail{.bType = operation, .Recordid = id});
}

void UILEmail::OnEmialCheckReturn(const CMD_GP_QueryMailDetail_return& answer) {
    const uint32_t id = answer.Recordid;
    const std::string text = answer.szRemark.ToString();
    // The first text stored for an id stays, so the answer to a later Take does not replace the
    // text from reading.
    MailTexts().try_emplace(id, text);
    // MarkTaken is true only for the first change, so a repeated answer shows no second award.
    // Find cannot return null here, because MarkTaken has just found the same id.
    if (answer.bType == MailOperation::Take && m_mails.MarkTaken(id)) {
        UIShowAwardWindow::Show(Attachments(*m_mails.Find(id)));
    } else if (answer.bType == MailOperation::Read) {
        // Marking sorts the rows, so it comes before ShowMessage looks up its pointer to the mail.
        m_mails.MarkRead(id);
        ShowMessage(id, text);
    }
    RefreshUI();
}

void UILEmail::ShowMessage(uint32_t id, const std::string& text) {
    const MailRow* mail = m_mails.Find(id);
    if (!mail) return;
    m_message = WindowMgr::CreateUIByName<UIEmialMessage>(UIResoucePath::UIEmailMessage);
    if (!m_message) return;
    m_message->onTake = {this, [this](uint32_t taken) { RequestOperation(MailOperation::Take, taken); }};
    m_message->SetData(*mail, text);
    // Needs the id and the items that SetData has just set.
    m_message->SetState(m_mails);
}

void UILEmail::ToReceiveAKey() {
    OperateOnAll(MailOperation::TakeAll, AudioConfig::OneKeyCollect);
}

void UILEmail::ReadAKey() {
    OperateOnAll(MailOperation::ReadAll, AudioConfig::OneKeyRead);
}

void UILEmail::DeleteAKey() {
    OperateOnAll(MailOperation::DeleteAll, AudioConfig::OneKeyDelete);
}

void UILEmail::OperateOnAll(MailOperation operation, const char* sound) {
    AudioMgr::Play(sound);
    if (!m_mails.Allows(operation)) return;
    // The server will send a whole new list after the operation, and its parts must not be added
    // to older ones.
    m_arriving.clear();
    m_isReceive = operation == MailOperation::TakeAll;
    // The id is 0 because the operation concerns no single mail. OnEmialCheckReturn shows nothing
    // for these operations; their result is seen when the new list ends.
    RequestOperation(operation, 0);
}

void UILEmail::OnBack() {
    AudioMgr::PlayClose();
    UserData* user = &UserData::Instance();
    // The routine belongs to UserData and not to this window, which closes on the next line, so
    // the refresh of the account does not depend on the mailbox.
    tidehall::StartRoutine(user, AfterFrames(kFramesBeforeRefresh, {user, &UserData::UserInfoRequest}));
    Close();
}

}  // namespace tidehall
