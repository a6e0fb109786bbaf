// How fast one gateway has answered its last four pings. Times are whole Unix seconds.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

namespace tidehall {

class NetworkSpeedInfo {
public:
    void SendCheck(uint32_t now) { m_sentAt = now; }
    void ReceiveCheck(uint32_t now) { m_answerMs[m_answers++ % m_answerMs.size()] = (now - m_sentAt) * 1000; }

    // Smaller is faster. A link that was never measured comes behind every other.
    uint32_t TimeTotal() const { return std::accumulate(m_answerMs.begin(), m_answerMs.end(), uint32_t{0}); }

private:
    static constexpr uint32_t kUnmeasured = 65535;

    std::array<uint32_t, 4> m_answerMs{kUnmeasured, kUnmeasured, kUnmeasured, kUnmeasured};
    uint32_t m_sentAt = 0;
    uint32_t m_answers = 0;
};

}  // namespace tidehall
