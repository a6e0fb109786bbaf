// List fields of records. They are vectors that hold only the entries really decoded, whatever count the wire states.
#pragma once

#include <vector>

#include "net/protocol/packet_base.h"

namespace tidehall {
namespace wire {

template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> entries) : std::vector<T>(std::move(entries)) {}

    // Reads one more entry. One that is cut off or refused is not kept.
    void ReadEntry(PacketReader& in) {
        in(this->emplace_back());
        if (!in.Ok()) this->pop_back();
    }
};

}  // namespace wire

// A count of type Count, then that many entries. More than Capacity are refused, in both directions.
template <class T, class Count, size_t Capacity, wire::CountRule Rule = wire::CountRule{}>
struct CountedList : wire::List<T> {
    static_assert(std::in_range<Count>(Capacity));

    using wire::List<T>::List;

    void FromData(PacketReader& in) {
        const size_t count = in.ReadCount<Count>(Capacity, Rule);
        this->clear();
        this->reserve(count);
        while (this->size() < count && in.Ok()) this->ReadEntry(in);
    }

    void ToData(PacketWriter& out) const {
        if (out.WriteCount<Count>(this->size(), Capacity)) out.WriteEach(this->data(), this->size());
    }
};

// Rows of a fixed size up to the end of the payload, with no count.
template <class T>
struct PayloadList : wire::List<T> {
    using wire::List<T>::List;

    // A longer answer takes several messages.
    static constexpr size_t RowsPerMessage() { return SOCKET_TCP_PACKET / kWireSize<T>; }

    void FromData(PacketReader& in) {
        static_assert(kWireSize<T> > 0 && kWireSize<T> != wire::kVariableSize);
        this->clear();
        this->reserve(in.Remaining() / kWireSize<T>);
        while (in.Remaining() > 0) this->ReadEntry(in);
    }

    void ToData(PacketWriter& out) const { out.WriteEach(this->data(), this->size()); }
};

// For a fixed array that travels whole beside a count of the entries in use: those entries, and never more than exist.
template <class T, size_t N>
constexpr std::span<const T> FirstEntries(const std::array<T, N>& entries, int64_t count) {
    return {entries.data(), count < 0 ? 0 : std::cmp_less(count, N) ? static_cast<size_t>(count) : N};
}

}  // namespace tidehall
