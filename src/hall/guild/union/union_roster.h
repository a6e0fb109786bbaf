// The guilds that the player belongs to, in the order in which they are listed, and what is known of each.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hall/guild/union/union_rules.h"

namespace tidehall {

struct UnionData {
    struct Shop {
        std::vector<tagGuildGift> unionShopItems;
        GiftSwitches offered{};
    };

    struct RecordPage {
        uint32_t page = 1;
        uint32_t pageCount = 0;
        std::vector<std::string> lines;
    };

    uint32_t Number() const { return tagGuildData.dwGuildNumber; }

    tagGuildList tagGuildData;
    // Both are absent until the server has been asked.
    std::optional<Shop> shop;
    std::optional<RecordPage> records;
};

// Guilds go by the number that players see. Leadership goes by game id.
class UnionRoster {
public:
    explicit UnionRoster(uint32_t playerGameId = 0) : m_playerGameId(playerGameId) {}

    // Lists every guild that is known, the player's own first. One that is missing from the rows stays.
    void Merge(std::span<const tagGuildList> rows);
    // True for a guild that was not known. It is listed from the next Merge on.
    bool Join(const CMD_GP_QueryGuild_return& details);
    // A guild that was not known is listed first.
    void Found(const CMD_GP_QueryGuild_return& details);
    void Leave(uint32_t number);

    bool Leads(const UnionData& guild) const { return guild.tagGuildData.dwGuildLeaderID == m_playerGameId; }
    int ListedCount() const { return static_cast<int>(m_listed.size()); }
    // Both give null when there is no such guild.
    UnionData* Listed(int index);
    UnionData* Find(uint32_t number);

private:
    bool Remember(const tagGuildList& row);

    uint32_t m_playerGameId;
    std::map<uint32_t, UnionData> m_amongstUnionData;
    std::vector<uint32_t> m_listed;
};

}  // namespace tidehall
