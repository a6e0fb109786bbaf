// The record codec: turns a record into the bytes of a payload and back. Little-endian, no padding, no tags.
//
//     struct CMD_Example : PacketBase {
//         uint32_t dwUserID{};
//         FixedText<32> szName;                      // wire_text.h
//         Grid<uint8_t, 5, 5> cbCards{};
//         CountedList<tagItem, uint8_t, 16> items;   // wire_list.h
//         PACKET_FIELDS(dwUserID, szName, cbCards, items)
//     };
//
// A field is a number, an enumeration, a std::array, or anything with FromData and ToData, such as another record.
// A layout that no field list describes writes those two itself, over PacketReader and PacketWriter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "net/protocol/constants.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "Numbers are copied to the wire as they lie in memory.");

// Lists a record's fields in wire order. Both are templates, so a record costs only the files that use it.
#define PACKET_FIELDS(...)         \
    auto FromData(auto& in) {      \
        return in(__VA_ARGS__);    \
    }                              \
    void ToData(auto& out) const { \
        out(__VA_ARGS__);          \
    }

namespace tidehall {

// Marks a record. It has no state: a record is a plain value.
struct PacketBase {};

template <class T>
concept Packet = std::is_base_of_v<PacketBase, T>;

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Travels row by row.
template <class T, size_t Rows, size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

namespace wire {

template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

constexpr size_t kVariableSize = SIZE_MAX;

template <class T>
constexpr size_t SizeOf(const T*);

template <class T, size_t N>
constexpr size_t SizeOf(const std::array<T, N>*) {
    constexpr size_t each = SizeOf(static_cast<const T*>(nullptr));
    return each == kVariableSize ? kVariableSize : each * N;
}

}  // namespace wire

// The bytes that T takes on the wire; wire::kVariableSize when that depends on its value.
template <class T>
constexpr size_t kWireSize = wire::SizeOf(static_cast<const T*>(nullptr));

namespace wire {

// Stands in for the reader to add up a field list.
struct Measure {
    template <class... Fields>
    auto operator()(const Fields&...) const {
        constexpr bool variable = ((kWireSize<Fields> == kVariableSize) || ...);
        return std::integral_constant < size_t, variable ? kVariableSize : (kWireSize<Fields> + ... + 0) > ();
    }
};

template <class T>
constexpr size_t SizeOf(const T*) {
    if constexpr (Number<T>) {
        return sizeof(T);
    } else if constexpr (requires { T::kFixedSize; }) {
        return T::kFixedSize;
    } else if constexpr (requires(T record, Measure measure) { record.FromData(measure); }) {
        return decltype(std::declval<T&>().FromData(std::declval<Measure&>()))::value;
    } else {
        return kVariableSize;
    }
}

}  // namespace wire

// CountRefused is a count above the capacity of its list, which the length check reports on its own; TooManyEntries
// is one that a record reports as a bad array length.
enum class CodecError : uint8_t {
    None,
    OutOfData,
    OutOfRoom,
    TooManyEntries,
    CountRefused,
    Unterminated,
    TextDoesNotFit,
    NoText,
};

namespace wire {

// What a negative count on the wire stands for, where the count is signed.
enum class NegativeCount : uint8_t { Fails, IsEmpty };

// How a count is read: what a negative one stands for, and how one above the capacity fails.
struct CountRule {
    NegativeCount negative = NegativeCount::Fails;
    CodecError refusal = CodecError::CountRefused;
};

}  // namespace wire

// Reads fields from a payload. After the first failure nothing more is read, and the fields keep what they held.
class PacketReader {
public:
    explicit PacketReader(ByteView data) : m_begin(data.data()), m_at(m_begin), m_end(m_begin + data.size()) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (Read(fields), ...);
    }

    // Reads as many whole items as the payload still holds, and fails if that is not all of them.
    template <class T>
    void ReadEach(T* items, size_t count) {
        if constexpr (wire::Number<T>) {
            ReadNumbers(items, count, sizeof(T));
        } else {
            for (size_t i = 0; i < count; ++i) Read(items[i]);
        }
    }

    // Reads a count of the given type. It is 0, and the reader has failed as the rule says, when it is above the
    // capacity, or negative unless a negative count stands for none.
    template <class Count>
    size_t ReadCount(size_t capacity, wire::CountRule rule = {}) {
        Count count{};
        Read(count);
        if (std::cmp_less(count, 0) && rule.negative == wire::NegativeCount::IsEmpty) return 0;
        if (std::cmp_greater_equal(count, 0) && std::cmp_less_equal(count, capacity)) return count;
        Fail(rule.refusal);
        return 0;
    }

    // The next bytes as they are; none, and a failure, when there are fewer.
    ByteView Take(size_t size);
    // What is left, without moving on.
    ByteView Rest() const { return {m_at, Remaining()}; }

    void Fail(CodecError error);
    CodecError Error() const { return m_error; }
    bool Ok() const { return m_error == CodecError::None; }
    size_t Offset() const { return m_at - m_begin; }
    size_t Remaining() const { return m_end - m_at; }

private:
    template <class T>
    void Read(T& field) {
        if constexpr (wire::Number<T>) {
            if (Remaining() < sizeof(T)) return Fail(CodecError::OutOfData);
            std::memcpy(&field, m_at, sizeof(T));
            m_at += sizeof(T);
        } else {
            // A nested record of a known size is read whole or not at all.
            if constexpr (Packet<T> && kWireSize<T> != wire::kVariableSize) {
                if (Remaining() < kWireSize<T>) return Fail(CodecError::OutOfData);
            }
            field.FromData(*this);
        }
    }

    template <class T, size_t N>
    void Read(std::array<T, N>& items) {
        ReadEach(items.data(), N);
    }

    void ReadNumbers(void* numbers, size_t count, size_t width);

    const uint8_t* m_begin;
    const uint8_t* m_at;
    const uint8_t* m_end;
    CodecError m_error = CodecError::None;
};

// Writes fields into a payload. After the first failure nothing more is written.
class PacketWriter {
public:
    explicit PacketWriter(size_t limit = SOCKET_TCP_PACKET);
    ~PacketWriter();

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }

    template <class T>
    void WriteEach(const T* items, size_t count) {
        if constexpr (wire::Number<T>) {
            Append(items, count * sizeof(T));
        } else {
            for (size_t i = 0; i < count; ++i) Write(items[i]);
        }
    }

    // False, and the writer has failed, when the count is above the capacity.
    template <class Count>
    bool WriteCount(size_t count, size_t capacity) {
        if (count > capacity) Fail(CodecError::TooManyEntries);
        Write(static_cast<Count>(count));
        return Ok();
    }

    void Fail(CodecError error);
    CodecError Error() const { return m_error; }
    bool Ok() const { return m_error == CodecError::None; }
    ByteView Written() const { return m_bytes; }

    // Hands over the payload, or logs why the record has none.
    std::optional<Bytes> Finish(const std::type_info& record);

private:
    template <class T>
    void Write(const T& field) {
        if constexpr (wire::Number<T>) {
            Append(&field, sizeof(T));
        } else {
            field.ToData(*this);
        }
    }

    template <class T, size_t N>
    void Write(const std::array<T, N>& items) {
        WriteEach(items.data(), N);
    }

    void Append(const void* data, size_t size);

    Bytes m_bytes;
    size_t m_limit;
    CodecError m_error = CodecError::None;
};

namespace wire {

// Whether the reader took exactly the payload; logs a warning if not.
bool CheckConsumed(const PacketReader& in, const std::type_info& record);

}  // namespace wire

// The payload of a record; nothing, and a line in the log, when it cannot be encoded.
template <Packet T>
std::optional<Bytes> ByteArray(const T& record) {
    PacketWriter out;
    record.ToData(out);
    return out.Finish(typeid(T));
}

// Fills a new record as far as the payload allows. False, and a line in the log, unless the two matched exactly.
template <Packet T>
bool DeserializeInto(T& record, ByteView payload) {
    PacketReader in(payload);
    record.FromData(in);
    return wire::CheckConsumed(in, typeid(T));
}

// Always gives a record: servers of another version send more or less than we know, and handlers use what there is.
template <Packet T>
T Deserialize(ByteView payload) {
    T record{};
    DeserializeInto(record, payload);
    return record;
}

}  // namespace tidehall
