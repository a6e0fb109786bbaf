/*
 * Numbers the messages given to Send and puts each on up to two open links, and hands numbered
 * arrivals back in order. Outgoing messages meet the shared faults on the way, so a test can lose,
 * reorder, double or spoil them.
 */
#include "practice/core/session.h"

#include <algorithm>

#include "base/log.h"
#include "net/protocol/frame.h"
#include "practice/core/faults.h"
#include "practice/core/network.h"

namespace tidehall::practice {
namespace {

constexpr int kLinksPerMessage = 2;

// Whether any of the count was left.
bool UseOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

}  // namespace

bool Session::IsOpen() const {
    return std::any_of(m_links.begin(), m_links.end(), [](const auto& link) { return link->IsOpen(); });
}

void Session::Send(CommandId main, CommandId sub, ByteView payload) {
    if (payload.size() > kLargestPayload) {
        return Log::Error("Practice message {}/{} fits no frame: {} bytes", main.value, sub.value, payload.size());
    }
    if (m_faults.silent || !IsOpen()) return;

    // The number is used up before the message can be dropped, so a loss leaves a gap in the
    // sequence.
    PacketInfo packet = MakePacket({main, sub}, m_nextToSend++, payload);
    if (UseOne(m_faults.dropNext)) return;
    if (m_faults.reorder) return m_heldBack.push_back(std::move(packet));
    Transmit(packet);
}

void Session::Transmit(const PacketInfo& packet) {
    int used = 0;
    for (const auto& link : m_links) {
        if (!link->IsOpen()) continue;
        // Each copy counts against corruptNext by itself: at 1, only the first link's copy is
        // marked.
        link->Send(packet, UseOne(m_faults.corruptNext));
        if (m_faults.duplicate) link->Send(packet, UseOne(m_faults.corruptNext));
        if (++used == kLinksPerMessage) break;
    }
}

void Session::SendHeldBack() {
    // Taken from the back, so 5, 6, 7 leave as 7, 6, 5.
    for (; !m_heldBack.empty(); m_heldBack.pop_back()) Transmit(m_heldBack.back());
}

void Session::SendRaw(ByteView bytes) {
    for (const auto& link : m_links) link->SendRaw(bytes);
}

void Session::SendFromGateway(CommandId sub, ByteView payload) {
    const auto oldest = std::find_if(m_links.begin(), m_links.end(), [](const auto& link) { return link->IsOpen(); });
    if (oldest != m_links.end()) SendGatewayMessage(**oldest, sub.value, payload);
}

void Session::Close(CloseConnectReason reason) {
    // This must come before the exchange below, which leaves m_links empty and IsOpen false.
    SendHeldBack();
    for (const auto& link : std::exchange(m_links, {})) {
        if (!m_direct) SendGatewayMessage(*link, SUB_GW_S_CloseConnect2, CMD_GW_S_CloseConnect2{.eReason = reason});
        link->Close();
    }
}

std::vector<PacketInfo> Session::Sequence(PacketInfo packet) {
    if (m_direct) return {std::move(packet)};

    // Numbers already handled are dropped, and emplace keeps the first of two alike. With 1 due
    // next, message 2 waits and nothing is returned; then 1 arrives, 1 and 2 are returned, and 3
    // is due.
    if (const uint32_t number = packet.nIndex; number >= m_nextToHandle) m_early.emplace(number, std::move(packet));
    std::vector<PacketInfo> due;
    for (; auto entry = m_early.extract(m_nextToHandle); ++m_nextToHandle) due.push_back(std::move(entry.mapped()));
    return due;
}

}  // namespace tidehall::practice
