// The addresses of a socket in direct mode. A failed connect moves on to the next.
#pragma once

#include <vector>

#include "net/transport/link_settings.h"

namespace tidehall {

class AddressPool {
public:
    void Clear() { m_addresses.clear(); }
    void Add(AddressInfo address) { m_addresses.push_back(std::move(address)); }

    // Null for an empty pool.
    const AddressInfo* Current() {
        if (m_position >= m_addresses.size()) m_position = 0;
        return m_addresses.empty() ? nullptr : &m_addresses[m_position];
    }

    void ToNext() { m_position = m_position + 1 < m_addresses.size() ? m_position + 1 : 0; }

private:
    std::vector<AddressInfo> m_addresses;
    size_t m_position = 0;
};

}  // namespace tidehall
