// One table of a practice fish room. It briefs each player and keeps the parts that make up the game.
//
// Another feature adds to it by becoming one more part, made for every table that opens:
//
//     struct Tips : Owner {
//         explicit Tips(FishTable& table) {
//             table.On(this, MDM_GF_GAME, SUB_C_TIP, &Tips::OnTip);
//             table.OnCatch.Add(this, [](Catch& caught) { caught.award += 5; });
//         }
//     };
//
//     server.Get<FishRooms>().AddPart<Tips>();
#pragma once

#include <memory>
#include <vector>

#include "net/protocol/records/fish_config.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/fish_scene.h"
#include "net/protocol/records/quest.h"
#include "practice/fish/fish_record.h"
#include "practice/room/table.h"

namespace tidehall::practice {

// A catch, a wound or a whole sweep, about to be paid and announced.
struct Catch {
    Player& player;
    int fishId;
    FishType kind;
    // False for a wound, which pays as well.
    bool isKill;
    // The shot's multiplier.
    int multiplier;
    // What it pays, the room level included.
    int64_t gold;

    // Listeners may change the rest.

    // Paid on top.
    int64_t award = 0;
    // The wealth god's total so far, which the client hides from the seat until the period ends.
    int64_t heldBack = 0;
    // The members of the player's record that have changed: they go out first.
    uint32_t recordMask = 0;
    // What the fish drops. Its diamonds, phone credit and props are credited; its activity items are only shown.
    CMD_S_ExtraCatch drop{};
};

class FishTable : public Table {
public:
    explicit FishTable(const TableSetup& setup);
    ~FishTable() override;

    // Makes Part(*this), which lives as long as the table.
    template <class Part>
    Part& AddPart() {
        auto part = std::make_shared<Part>(*this);
        m_parts.emplace_back(typeid(Part), part);
        return *part;
    }
    // Throws std::logic_error if there is none.
    template <class Part>
    Part& Get() const {
        return *static_cast<Part*>(FindPart(typeid(Part)));
    }

    int RoomLevel() const { return Spec().config.nLevelRoom; }

    // Tells the table those members (CMD_S_UpdateUserFishInfo::MemberType) of the player's record. Counts, diamonds
    // and skins change on the client by this alone.
    void PushRecord(const Player& player, uint32_t mask) const;
    // Credits gold and tells the table, for gold that no other message accounts for.
    void GiveGold(Player& player, int32_t amount) const;
    // A line for the marquee.
    void Announce(const std::string& text) const;

    // What each player is sent on arrival. Parts add to it in their constructors.
    CMD_S_GameConfig config;

    // An arriving player's quests and state of play, just before each is sent.
    CallbackList<Player&, CMD_Base_QuestUpdate&> OnQuests;
    CallbackList<Player&, CMD_S_GameStatus&> OnStatus;
    // The player has been sent the state of play.
    CallbackList<Player&> OnBriefed;
    // For people and robots alike. Table::OnLeave is its counterpart.
    CallbackList<Player&> OnSeated;

    // A shot has been paid, with its cost.
    CallbackList<Player&, int64_t> OnShot;
    CallbackList<Catch&> OnCatch;
    // The same, once it is paid and announced.
    CallbackList<const Catch&> OnCaught;

private:
    void OnSitDown(Player& player) override;
    void OnGameOption(Player& player) override;
    void Herald(const Player& player) const;
    void CountPlayedTime();
    void* FindPart(std::type_index type) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_parts;
};

}  // namespace tidehall::practice
