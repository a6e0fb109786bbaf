// Who waits for the bank, as far as this client has been told. An entry is a user id or a chair, as the game has it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace tidehall {

class BankerQueue {
public:
    void Add(uint32_t who) {
        if (!PlaceOf(who)) m_waiting.push_back(who);
    }
    // False when they were not in the queue.
    bool Remove(uint32_t who) { return std::erase(m_waiting, who) > 0; }

    int Size() const { return static_cast<int>(m_waiting.size()); }
    // How many stand ahead of them.
    std::optional<int> PlaceOf(uint32_t who) const {
        const auto found = std::ranges::find(m_waiting, who);
        return found == m_waiting.end() ? std::nullopt : std::optional<int>(found - m_waiting.begin());
    }

private:
    std::vector<uint32_t> m_waiting;
};

}  // namespace tidehall
