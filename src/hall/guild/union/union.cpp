/*
 * Turns what the guild pages ask for into packets to the hall server, and the answers into stored
 * state, then fires a callback list so that the pages can redraw. Requests about one guild go
 * through SendForSelected, which fills in the selected guild's number. The answers land in the
 * roster, in the selected guild's shop and records, or in UnionItems. Some answers do not say what
 * they belong to, so inputState, m_pageAsked and m_countGiven are set with the request and read
 * when the reply comes. A successful deal is followed by delayed queries that fetch what it
 * changed.
 */
#include "hall/guild/union/union.h"

#include "app/account/game_time.h"
#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame_time.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/common/after_frames.h"
#include "hall/guild/union/union_items.h"

namespace tidehall {
namespace {

constexpr float kWaitSeconds = 5;
constexpr int kFramesBetweenShopQueries = 3;
constexpr int kFramesBeforeItems = 30;
constexpr int kFramesBeforeRecords = 60;

// CMD_GP_ST_Gift_return::bstType
constexpr uint8_t kBought = 0;
constexpr uint8_t kGiven = 1;

void SendRequest(uint16_t sub, const auto& request) {
    SendToHall(MDM_GP_USER_SERVICE, sub, request, Hint::No);
}

void ResultSUCCESS() {
    WindowMgr::ShowMessageBox("创建成功");
}

// A text that stops short of its field, or runs on past it, is shown as far as it goes, and the log notes the length.
void ResultFAILURE(ByteView payload) {
    // A payload too short to hold even the result code is logged and dropped before Deserialize
    // sees it.
    if (payload.size() < sizeof(DBO_GP_OperateFailure::lResultCode)) return Log::Warning("jiebaoshibai");
    WindowMgr::ShowMessageBox(Deserialize<DBO_GP_OperateFailure>(payload).szDescribeString.ToString());
}

}  // namespace

DEFINE_COMPONENT(Union, Component)

void Union::OnCreate() {
    // The roster compares leaders with the player's game id, so it is built anew here, once that
    // id can be read, in place of the default one with id 0.
    m_roster = UnionRoster(UserData::Instance().GlobalUserData.dwGameID);

    const auto on = [this](uint16_t sub, auto handler) {
        Listen(this, SocketType_Login, MDM_GP_USER_SERVICE, sub, handler);
    };
    ListenForAnswer(this, MDM_GP_USER_SERVICE, SUB_GP_GUILDLIST_INFO, &Union::OnUnionList);
    ListenForAnswer(this, MDM_GP_USER_SERVICE, SUB_GP_ST_GIFT_INFO, &Union::ResultBuy);
    on(SUB_GP_QUERYGUILDGIFT_INFO, &Union::GetUnionTtems);
    on(SUB_GP_RECORDSQUERY_INFO, &Union::GetSellItemRecord);
    on(SUB_GP_GUILD_INFO, &Union::InquireUnion);
    on(SUB_GP_SEARCHGUILD_INFO, &Union::ResulSearchUnion);
    on(SUB_GP_FINDGUILDUSER_INFO, [this](const CMD_GP_FindGuildUser_return& player) { onPlayerFound(player); });
    on(SUB_GP_OPERATE_SUCCESS, [] { ResultSUCCESS(); });
    on(SUB_GP_OPERATE_FAILURE, [](ByteView payload) { ResultFAILURE(payload); });
}

UnionData* Union::Selected() {
    // The selection is kept as a number and looked up on each call, so a guild that has left the
    // roster gives null here instead of a dangling pointer.
    return m_selected ? m_roster.Find(*m_selected) : nullptr;
}

void Union::Select(const UnionData& guild) {
    // This has to come first, because InquireItemList asks for whichever guild is selected.
    m_selected = guild.Number();
    // A guild without an entry starts at 0, so its first selection asks at once. Asked in frame
    // 100, it is not asked again by a selection before frame 103, which spares the server repeated
    // queries while the answer is on its way.
    int64_t& nextQuery = m_nextShopQuery[guild.Number()];
    if (guild.shop || Time::Frame() < nextQuery) return;
    nextQuery = Time::Frame() + kFramesBetweenShopQueries;
    InquireItemList();
}

void Union::waitEvent(int frames, Callback<> action) {
    StartRoutine(AfterFrames(frames, std::move(action)));
}

// --- Requests

template <Packet Request>
bool Union::SendForSelected(uint16_t sub, Request request) {
    // The request is a copy, so the guild number can be written into it. False means that nothing
    // was sent, and callers then leave inputState and the loading display alone.
    const UnionData* guild = Selected();
    if (!guild) return false;
    request.dwGuilID = guild->Number();
    SendRequest(sub, request);
    return true;
}

void Union::InquireUnionList() {
    UINetLoading::StartLoading(kWaitSeconds, {this, [this] { UINetLoading::OnQuestDaly(GetComponent<UIBase>()); }});
    SendRequest(SUB_GP_QUERYGUILDLIST_DO, CMD_GP_QueryGuildlist{});
}

void Union::SearchUnion(uint32_t number) {
    SendRequest(SUB_GP_SEARCHGUILD_DO, CMD_GP_SearchGuild{.dwGuilID = number});
}

void Union::CreateUnion(std::string_view name) {
    // InquireUnion reads this when the details arrive, to know that they describe a new guild.
    inputState = EInputState::CreateUnion;
    SendRequest(SUB_GP_CREATEGUILD_DO, CMD_GP_CreateGuild{.szGuildName = name});
}

void Union::AddUnion(uint32_t number) {
    inputState = EInputState::Apply;
    SendRequest(SUB_GP_JOINGUILD_DO, CMD_GP_JoinGuild{.dwGuilID = number});
}

void Union::ExitUnion() {
    // The state changes only if the request went out, so an attempt without a selected guild
    // cannot make a later details reply count as a leave.
    if (SendForSelected(SUB_GP_EXITGUILD_DO, CMD_GP_ExitGuild{})) inputState = EInputState::ExitUnion;
}

void Union::InquireItemList() {
    SendForSelected(SUB_GP_GUERYGUILDGIFT, CMD_GP_SearchGift{});
}

void Union::SetUnionItems(const GiftSwitches& offered) {
    // The packet's flags mean switched off, the opposite of GiftSwitches, so each one is negated:
    // offered[0] true and offered[1] false give bGift1 false and bGift2 true.
    const CMD_GP_Set_Gift switchedOff{.bGift1 = !offered[0],
                                      .bGift2 = !offered[1],
                                      .bGift3 = !offered[2],
                                      .bGift4 = !offered[3],
                                      .bGift5 = !offered[4],
                                      .bGift6 = !offered[5]};
    if (SendForSelected(SUB_GP_SETGIFT, switchedOff)) inputState = EInputState::SetUnionItem;
}

void Union::BuyItem(uint8_t giftType, int count) {
    // The cast keeps the count intact only up to 65535. Counts that have passed through
    // ClampGiftCount end at 9999.
    const CMD_GP_Buy_Gift request{.bGiftType = giftType, .wCount = static_cast<uint16_t>(count)};
    if (SendForSelected(SUB_GP_BUYGIFT, request)) UINetLoading::StartLoading(kWaitSeconds);
}

void Union::SendItem(uint8_t giftType, const GiftOrder& order) {
    // OnGiven takes this many torpedoes off the player's stock when the server confirms the gift.
    m_countGiven = order.count;
    const CMD_GP_Send_Gift request{
        .bGiftType = giftType, .wCount = static_cast<uint16_t>(order.count), .dwdesUserGameID = order.receiverId};
    if (SendForSelected(SUB_GP_SENDGIFT, request)) UINetLoading::StartLoading(kWaitSeconds);
}

void Union::FindUnionPlayer(uint32_t gameId) {
    SendForSelected(SUB_GP_FINDGUILDUSER, CMD_GP_FindGuildUser{.dwFindUserGameID = gameId});
}

void Union::InquireRecord(uint32_t page) {
    m_pageAsked = page;
    SendForSelected(SUB_GP_RECORDSQUERY_DO, CMD_GP_RecordsQuery{.dwPage = page});
}

// --- Replies

void Union::OnUnionList(const CMD_GP_QueryGuildlist_return& reply) {
    m_roster.Merge(reply.Guildlist);
    onListChange();
}

void Union::InquireUnion(const CMD_GP_QueryGuild_return& details) {
    // The branch depends on what was asked last. In any other state the details are ignored.
    if (inputState == EInputState::Apply) {
        // Join is true only for a guild new to the roster, so a repeated reply shows no second
        // message.
        if (m_roster.Join(details)) WindowMgr::ShowMessageBox("加入成功！");
    } else if (inputState == EInputState::CreateUnion) {
        m_roster.Found(details);
        onCreated();
    } else if (inputState == EInputState::ExitUnion) {
        m_roster.Leave(details.dwGuildNumber);
        onLeft();
    }
}

void Union::ResulSearchUnion(const tagGuildinfoList& reply) {
    // An empty answer leaves the earlier offers in place, yet onOffer still fires.
    if (!reply.guildinfoList.empty()) m_romdomList = reply.guildinfoList;
    onOffer();
}

void Union::GetUnionTtems(const CMD_GP_QueryGuildGift_return& reply) {
    // New switch settings are answered with the shop itself. Clearing the state keeps later shop
    // replies, such as the one after a purchase, from showing this message again.
    if (inputState == EInputState::SetUnionItem) {
        WindowMgr::ShowMessageBox("设置成功！");
        inputState = EInputState::None;
    }
    // Despite the field's name, gift rows carry the guild's other id.
    UnionData* guild = Selected();
    // The player may have selected another guild since asking, and the answer for the former one
    // must not fill this one's shop.
    if (!guild || guild->tagGuildData.dwGuildID != reply.tGiftList[1].dwGuildNumber) return;

    guild->shop = {ShopRows(reply, m_roster.Leads(*guild)), SwitchesOf(reply)};
    UnionItems::Instance().Replace(reply.tPlayerGift, static_cast<int64_t>(GameTime::Now()));
    onShopChange();
    onItemsChange();
}

void Union::GetSellItemRecord(const CMD_GP_RecordsQuery_return& reply) {
    UnionData* guild = Selected();
    if (!guild) return;
    guild->records = {m_pageAsked, reply.dwTotalPage, RecordLines(reply)};
    onRecords();
}

void Union::ResultBuy(const CMD_GP_ST_Gift_return& result) {
    if (result.bstType == kBought) {
        OnBought(result);
    } else if (result.bstType == kGiven) {
        OnGiven(result);
    } else {
        // A result that is neither a purchase nor a gift counts as a failed deal and causes no
        // further queries.
        return onDeal(false);
    }
    // After a purchase the shop query goes out at 30 frames and this one at 60, so the two do not
    // leave together.
    waitEvent(kFramesBeforeRecords, {this, [this] { InquireRecord(1); }});
    onDeal(true);
}

void Union::OnBought(const CMD_GP_ST_Gift_return& result) {
    // The reply carries the contribution that remains, so it replaces the old value and nothing is
    // subtracted here.
    if (UnionData* guild = Selected()) guild->tagGuildData.llContribution = result.llContribution;
    WindowMgr::ShowMessageBox("购买成功！");
    waitEvent(kFramesBeforeItems, {this, &Union::InquireItemList});
}

void Union::OnGiven(const CMD_GP_ST_Gift_return& result) {
    WindowMgr::ShowMessageBox("赠送成功！");
    if (result.bType != kTorpedoGift) return;
    UnionItems& items = UnionItems::Instance();
    items.SpendTorpedoes(m_countGiven);
    // The stock is reduced locally, and the server is asked again only when it is used up: giving
    // 2 of 5 leaves 3 and sends nothing, while giving 5 of 5 asks after 30 frames.
    if (items.FishTorpedoCount() == 0) waitEvent(kFramesBeforeItems, {this, &Union::InquireItemList});
    onItemsChange();
}

}  // namespace tidehall
