/*
 * Keeps one table of handlers per socket type and calls the one whose key matches an arriving
 * message. A message without a handler is dropped, though its time is still noted. A socket type
 * for which At finds no table is ignored.
 */
#include "net/transport/net_packet_center.h"

#include "base/checked.h"

namespace tidehall {

void NetPacketCenter::RegisterRequest(enSocketType socket, MessageKey key, Callback<ByteView> handler) {
    if (auto* table = At(m_handlers, socket)) table->insert_or_assign(key, std::move(handler));
}

void NetPacketCenter::UnRegisterRequest(const Owner* owner, enSocketType socket, MessageKey key) {
    auto* table = At(m_handlers, socket);
    if (!table) return;
    const auto found = table->find(key);
    if (found != table->end() && found->second.IsOwnedBy(owner)) table->erase(found);
}

void NetPacketCenter::UnRegisterAll(const Owner* owner) {
    for (auto& table : m_handlers)
        std::erase_if(table, [owner](const auto& entry) { return entry.second.IsOwnedBy(owner); });
}

void NetPacketCenter::MessageDispatch(const PacketInfo& packet, enSocketType socket, int32_t timeDifference) {
    // A server time of 990 and a lead of 10 give 1000. Widened first, so the sum cannot wrap at 32
    // bits.
    m_lastPacketTimestamp = int64_t{packet.nTime} + timeDifference;
    const auto* table = At(m_handlers, socket);
    if (!table) return;
    if (const auto found = table->find(packet.Key()); found != table->end()) found->second(packet.data);
}

std::vector<MessageKey> NetPacketCenter::RegisteredKeys(enSocketType socket) const {
    std::vector<MessageKey> keys;
    if (const auto* table = At(m_handlers, socket)) {
        for (const auto& [key, handler] : *table) {
            // An entry can outlast its handler, so its presence alone proves nothing.
            if (handler) keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace tidehall
