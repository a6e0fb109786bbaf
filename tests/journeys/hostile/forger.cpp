/*
 * Keeps sample payloads by message key and derives damaged ones from them to fuzz a client's
 * message handlers. Learn fills the store; Forge copies a sample out of it, or takes filler where
 * the key has none, and then applies one kind of harm to that copy, so the samples stay intact.
 * Every choice comes from the caller's Random, so the results depend on its seed and on the order
 * of all draws from it.
 */
#include "journeys/hostile/forger.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace tidehall {
namespace {

using namespace std::string_view_literals;

constexpr size_t kSamplesPerKey = 24;
constexpr size_t kFillerSizes[]{8, 40, 200, 1200, SOCKET_TCP_PACKET};
// Counts, chairs and results lie at the front of most records.
constexpr size_t kFront = 24;
constexpr int kMostMutations = 4;
constexpr int kSmallNumbers = 12;

template <class T>
Bytes BytesOf(T value) {
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

template <class... T>
std::vector<Bytes> Extremes() {
    // Uses lowest and not min, which for a float is the smallest positive normal value. For int8_t
    // the bytes are 00, FF, 80 and 7F.
    return {BytesOf(T(0))..., BytesOf(T(-1))..., BytesOf(std::numeric_limits<T>::lowest())...,
            BytesOf(std::numeric_limits<T>::max())...};
}

std::vector<Bytes> AwkwardValues() {
    std::vector<Bytes> values = Extremes<int8_t, int16_t, int32_t, int64_t, float>();
    values.push_back(BytesOf(std::numeric_limits<float>::quiet_NaN()));
    values.push_back(BytesOf(std::numeric_limits<float>::infinity()));
    values.push_back(BytesOf(std::numeric_limits<double>::quiet_NaN()));
    // The sv suffix keeps the zero byte inside the first text. Each text goes in twice: as plain
    // bytes, and with a zero after each letter, as ASCII looks in little-endian UTF-16.
    for (const std::string_view text : {"../../out\0"sv, "{0}{9}{%s%n"sv, "<color=#</b><size=99999>"sv}) {
        values.emplace_back(text.begin(), text.end());
        Bytes& wide = values.emplace_back();
        for (const char letter : text) wide.insert(wide.end(), {static_cast<uint8_t>(letter), 0});
    }
    return values;
}

}  // namespace

void Forger::Learn(MessageKey key, ByteView payload) {
    std::vector<Bytes>& samples = m_samples[key];
    // Once 24 samples are held, a new one overwrites a random one, so late messages still get in
    // while the count stays bounded.
    Bytes& place = samples.size() < kSamplesPerKey ? samples.emplace_back() : m_random.Pick(samples);
    place.assign(payload.begin(), payload.end());
}

bool Forger::KnowsOnlyBlanks(MessageKey key) const {
    const auto samples = m_samples.find(key);
    // A key that was never learned gives false, not a vacuous true.
    return samples != m_samples.end() && std::ranges::all_of(samples->second, [](const Bytes& sample) {
               return std::ranges::all_of(sample, [](uint8_t byte) { return byte == 0; });
           });
}

Bytes Forger::Forge(MessageKey key, uint32_t userId) {
    // The values 4 to 7 all count as Mutated, which gives it half of the eight.
    enum Harm { None, Truncated, Oversized, Invented, Mutated, HarmCount = Mutated + 4 };

    const int harm = Below(HarmCount);
    const auto samples = m_samples.find(key);
    const bool invented = harm == Invented || samples == m_samples.end();
    Bytes payload = invented ? Filler(Below(m_random.Pick(kFillerSizes))) : m_random.Pick(samples->second);
    if (invented && payload.size() >= sizeof userId && m_random.Chance(0.3)) {
        std::memcpy(payload.data(), &userId, sizeof userId);
    }
    if (harm == Truncated) {
        payload.resize(Below(payload.size()));
    } else if (harm == Oversized) {
        const Bytes tail = Filler(m_random.Pick(kFillerSizes));
        payload.insert(payload.end(), tail.begin(), tail.end());
        payload.resize(std::min<size_t>(payload.size(), SOCKET_TCP_PACKET));
    } else if (harm >= Mutated) {
        // Runs once more than the number drawn: 0 gives one mutation, 3 gives four.
        for (int left = Below(kMostMutations); left >= 0; --left) Mutate(payload);
    }
    // With no spare room behind it, a read past the end is one that the sanitizer sees.
    payload.shrink_to_fit();
    return payload;
}

// Pure noise fails a handler's first check, so most fillers are zeros with some small numbers among them.
Bytes Forger::Filler(size_t size) {
    constexpr double kDensities[]{0, 0.05, 0.3, 1};
    const double density = m_random.Pick(kDensities);
    const int limit = m_random.Chance(0.3) ? UINT8_MAX + 1 : kSmallNumbers;
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(m_random.Chance(density) ? Below(limit) : 0);
    return bytes;
}

void Forger::Mutate(Bytes& payload) {
    static const std::vector<Bytes> kAwkward = AwkwardValues();

    if (payload.empty()) return;
    const size_t at = Below(m_random.Chance(0.5) ? std::min(kFront, payload.size()) : payload.size());
    if (m_random.Chance(0.5)) {
        const Bytes& value = m_random.Pick(kAwkward);
        // Overwrites in place and clips at the end, so the size never changes: an 8-byte value at
        // offset 6 of 10 writes only 4 bytes.
        std::copy_n(value.begin(), std::min(value.size(), payload.size() - at), payload.data() + at);
    } else {
        payload[at] = static_cast<uint8_t>(m_random.Chance(0.5) ? Below(kSmallNumbers) : m_random.Next());
    }
}

}  // namespace tidehall
