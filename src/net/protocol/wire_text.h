// Text fields of records. They are assigned from UTF-8 and read as UTF-8, whatever they hold on the wire.
#pragma once

#include <string>
#include <string_view>

#include "net/protocol/packet_base.h"

namespace tidehall {
namespace wire {

enum class TextLayout {
    Fixed,       // every unit, zero after the text
    Terminated,  // the text and one zero unit
    Counted,     // a 16-bit number of units, then those units
};

// Defined for char16_t (UTF-16) and uint8_t (one byte a character).
template <class Unit>
struct TextUnits {
    // Stores as much as fits and zeroes the rest. False when that was not the whole text.
    static bool Store(std::string_view text, Unit* units, size_t capacity, TextLayout layout);
    static size_t Length(const Unit* units, size_t capacity);
    static std::string Load(const Unit* units, size_t capacity);
    static void Read(PacketReader& in, Unit* units, size_t capacity, TextLayout layout);
    static void Write(PacketWriter& out, const Unit* units, size_t capacity, TextLayout layout);
};

// A text that was assigned more than it holds fails the encoding of its record: nobody is logged on, renamed or paid
// under half a name. Use AssignClipped where the start of the text will do.
template <class Unit, size_t Capacity, TextLayout Layout>
class Text {
public:
    using UnitType = Unit;
    static constexpr size_t kFixedSize = Layout == TextLayout::Fixed ? Capacity * sizeof(Unit) : kVariableSize;

    Text() = default;
    Text(std::string_view text) { Assign(text); }
    Text(const std::string& text) { Assign(text); }
    Text(const char* text) { Assign(text); }

    // False when the text is too long, or has a character that a unit cannot hold.
    bool Assign(std::string_view text) { return m_whole = Units::Store(text, m_units, Capacity, Layout); }
    void AssignClipped(std::string_view text) {
        Assign(text);
        m_whole = true;
    }

    // The text before the first zero unit.
    std::string ToString() const { return Units::Load(m_units, Capacity); }
    // Whether the last assignment stored all of its text.
    bool IsWhole() const { return m_whole; }
    bool empty() const { return m_units[0] == 0; }
    bool operator==(const Text&) const = default;

    // For a layout that states the length elsewhere: the units of the text alone, and reading that many.
    std::span<const Unit> Used() const { return {m_units, Units::Length(m_units, Capacity)}; }
    void ReadUnits(PacketReader& in, size_t count) {
        if (count > Capacity) return in.Fail(CodecError::TooManyEntries);
        in.ReadEach(m_units, count);
    }

    void FromData(PacketReader& in) { Units::Read(in, m_units, Capacity, Layout); }
    void ToData(PacketWriter& out) const {
        if (!m_whole) out.Fail(CodecError::TextDoesNotFit);
        Units::Write(out, m_units, Capacity, Layout);
    }

private:
    using Units = TextUnits<Unit>;

    Unit m_units[Capacity]{};
    bool m_whole = true;
};

}  // namespace wire

// UTF-16. The capacity counts units; that of a terminated text includes the terminator.
template <size_t Capacity>
using FixedText = wire::Text<char16_t, Capacity, wire::TextLayout::Fixed>;
template <size_t Capacity>
using TerminatedText = wire::Text<char16_t, Capacity, wire::TextLayout::Terminated>;
template <size_t Capacity>
using CountedText = wire::Text<char16_t, Capacity, wire::TextLayout::Counted>;

// One byte a character. Characters up to U+00FF can be sent; bytes above 127 read as "?".
template <size_t Capacity>
using FixedAscii = wire::Text<uint8_t, Capacity, wire::TextLayout::Fixed>;
template <size_t Capacity>
using TerminatedAscii = wire::Text<uint8_t, Capacity, wire::TextLayout::Terminated>;

}  // namespace tidehall
