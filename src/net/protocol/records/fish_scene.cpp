/*
 * Reads and writes the record that starts a tide. On the wire its two lists have a fixed length of
 * MaxFishCount with one count in front; in memory they hold just the fish in use. Reading
 * therefore cuts the padding off and writing puts it back.
 */
#include "net/protocol/records/fish_scene.h"

#include <algorithm>

namespace tidehall {
namespace {

// Keeps those of the first `count` entries that the payload really holds.
template <class T>
std::vector<T> ReadPadded(PacketReader& in, size_t count) {
    // Taken before the read, which uses up the payload. With a count of 10 but 16 bytes left, four
    // int32_t entries are kept.
    const size_t present = std::min(count, in.Remaining() / sizeof(T));
    std::array<T, MaxFishCount> padded{};
    in(padded);
    return {padded.begin(), padded.begin() + present};
}

template <class T>
void WritePadded(PacketWriter& out, std::vector<T> entries) {
    // The list is a copy, so the caller's record keeps its length. New entries are zero.
    entries.resize(MaxFishCount);
    out.WriteEach(entries.data(), entries.size());
}

}  // namespace

void CMD_S_SwitchScene::FromData(PacketReader& in) {
    in(scene_kind);
    const size_t count = in.ReadCount<uint32_t>(MaxFishCount);
    fish_kind = ReadPadded<FishType>(in, count);
    fish_id = ReadPadded<int32_t>(in, count);
    // A short payload can hold all kinds but fewer ids. Cutting the kinds keeps both lists the
    // same length, so one index serves both.
    fish_kind.resize(fish_id.size());
}

void CMD_S_SwitchScene::ToData(PacketWriter& out) const {
    out(scene_kind);
    // One count stands for both lists, so the longer one decides and the shorter is filled with
    // zeros.
    out.WriteCount<uint32_t>(std::max(fish_kind.size(), fish_id.size()), MaxFishCount);
    WritePadded(out, fish_kind);
    WritePadded(out, fish_id);
}

}  // namespace tidehall
