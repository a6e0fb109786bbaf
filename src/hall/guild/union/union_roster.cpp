/*
 * Keeps the guilds in a map by number and, beside it, the order in which they are listed. Rows and
 * details of a joined or created guild pass through Remember, which adds or refreshes the entry.
 * Merge rebuilds the order, while Found and Leave adjust it in place. Leave erases from both, so a
 * listed number has its guild in the map.
 */
#include "hall/guild/union/union_roster.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall {
namespace {

tagGuildList UnionDataTo(const CMD_GP_QueryGuild_return& details) {
    return {.dwGuildNumber = details.dwGuildNumber,
            .dwPlayerNumber = details.dwPlayerNumber,
            .dwGuildLeaderID = details.dwGuildLeaderID,
            .szGuildName = details.szGuildName,
            .szGuildLeaderName = details.szGuildLeaderName,
            .dwGuildID = details.dwGuildID,
            .llContribution = details.llContribution};
}

}  // namespace

void UnionRoster::Merge(std::span<const tagGuildList> rows) {
    for (const tagGuildList& row : rows) {
        if (row.dwGuildLeaderID != 0) Remember(row);
    }
    m_listed.clear();
    for (const auto& [number, guild] : m_amongstUnionData) m_listed.push_back(number);
    // The map yields rising numbers, and the stable partition moves the led guilds forward without
    // disturbing that order: 3, 5, 8 with 5 led becomes 5, 3, 8.
    std::ranges::stable_partition(m_listed, [this](uint32_t number) { return Leads(*Find(number)); });
}

bool UnionRoster::Join(const CMD_GP_QueryGuild_return& details) {
    return Remember(UnionDataTo(details));
}

void UnionRoster::Found(const CMD_GP_QueryGuild_return& details) {
    // A known guild is refreshed but not inserted, as it would then be listed twice.
    if (Join(details)) m_listed.insert(m_listed.begin(), details.dwGuildNumber);
}

void UnionRoster::Leave(uint32_t number) {
    m_amongstUnionData.erase(number);
    std::erase(m_listed, number);
}

UnionData* UnionRoster::Listed(int index) {
    const uint32_t* number = At(m_listed, index);
    return number ? Find(*number) : nullptr;
}

UnionData* UnionRoster::Find(uint32_t number) {
    const auto found = m_amongstUnionData.find(number);
    return found == m_amongstUnionData.end() ? nullptr : &found->second;
}

bool UnionRoster::Remember(const tagGuildList& row) {
    // For a known guild try_emplace keeps the entry, so its shop and records survive and only the
    // row is replaced.
    const auto [entry, isNew] = m_amongstUnionData.try_emplace(row.dwGuildNumber);
    entry->second.tagGuildData = row;
    return isNew;
}

}  // namespace tidehall
