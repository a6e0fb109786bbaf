// The guild window's model: it sends every guild request, keeps the answers, and tells the pages what has changed.
#pragma once

#include "engine/scene/component.h"
#include "hall/guild/union/union_roster.h"

namespace tidehall {

class Union : public Component {
    COMPONENT(Union)

public:
    // What the player last set about. One reply answers a creation, a join and a leave alike, and this tells which.
    enum class EInputState { None, CreateUnion, AddUnion, ExitUnion, Apply, SlelectUnionList, SetUnionItem };
    static constexpr uint32_t kAnyBatch = 0;

    EInputState inputState = EInputState::None;

    UnionRoster& Roster() { return m_roster; }
    // Null while none is selected.
    UnionData* Selected();
    // Also asks for the guild's shop, unless that is known.
    void Select(const UnionData& guild);
    // The guilds that were last offered for joining.
    const std::vector<tagGuildinfo>& Offered() const { return m_romdomList; }

    void InquireUnionList();
    void SearchUnion(uint32_t number);
    void CreateUnion(std::string_view name);
    void AddUnion(uint32_t number);

    // These concern the selected guild, and do nothing without one.
    void ExitUnion();
    void InquireItemList();
    void SetUnionItems(const GiftSwitches& offered);
    void BuyItem(uint8_t giftType, int count);
    void SendItem(uint8_t giftType, const GiftOrder& order);
    void FindUnionPlayer(uint32_t gameId);
    void InquireRecord(uint32_t page);

    CallbackList<> onListChange;
    CallbackList<> onCreated;
    CallbackList<> onLeft;
    CallbackList<> onOffer;
    CallbackList<> onShopChange;
    CallbackList<> onItemsChange;
    CallbackList<> onRecords;
    CallbackList<const CMD_GP_FindGuildUser_return&> onPlayerFound;
    // A purchase or a gift has been answered: true when it went through.
    CallbackList<bool> onDeal;

private:
    void OnCreate() override;

    template <Packet Request>
    bool SendForSelected(uint16_t sub, Request request);
    void waitEvent(int frames, Callback<> action);

    void OnUnionList(const CMD_GP_QueryGuildlist_return& reply);
    void InquireUnion(const CMD_GP_QueryGuild_return& details);
    void ResulSearchUnion(const tagGuildinfoList& reply);
    void GetUnionTtems(const CMD_GP_QueryGuildGift_return& reply);
    void GetSellItemRecord(const CMD_GP_RecordsQuery_return& reply);
    void ResultBuy(const CMD_GP_ST_Gift_return& result);
    void OnBought(const CMD_GP_ST_Gift_return& result);
    void OnGiven(const CMD_GP_ST_Gift_return& result);

    UnionRoster m_roster;
    std::optional<uint32_t> m_selected;
    std::vector<tagGuildinfo> m_romdomList;
    // By guild, the first frame in which selecting it may ask for its shop again.
    std::map<uint32_t, int64_t> m_nextShopQuery;
    // What the replies do not repeat.
    uint32_t m_pageAsked = 1;
    int m_countGiven = 0;
};

}  // namespace tidehall
