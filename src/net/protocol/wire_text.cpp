#include "net/protocol/wire_text.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/text.h"

namespace tidehall::wire {
namespace {

constexpr uint8_t kLastAscii = 127;

bool IsHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

template <class Unit>
void ReadTerminated(PacketReader& in, Unit* units, size_t capacity) {
    if (!in.Ok()) return;
    if (in.Remaining() == 0) return in.Fail(CodecError::NoText);
    const ByteView rest = in.Rest();
    const size_t present = std::min(capacity, rest.size() / sizeof(Unit));
    for (size_t i = 0; i < present; ++i) {
        std::memcpy(&units[i], rest.data() + i * sizeof(Unit), sizeof(Unit));
        if (units[i] == 0) {
            in.Take((i + 1) * sizeof(Unit));
            return;
        }
    }
    // A text that the payload's end cuts off is kept, and the reader stays where it began; only one that fills its
    // whole room without an end is refused.
    if (present == capacity) in.Fail(CodecError::Unterminated);
}

}  // namespace

template <class Unit>
size_t TextUnits<Unit>::Length(const Unit* units, size_t capacity) {
    return std::find(units, units + capacity, Unit{}) - units;
}

template <class Unit>
bool TextUnits<Unit>::Store(std::string_view text, Unit* units, size_t capacity, TextLayout layout) {
    const std::u16string wide = ToUtf16(text);
    size_t length = std::min(wide.size(), layout == TextLayout::Terminated ? capacity - 1 : capacity);
    if (length > 0 && IsHighSurrogate(wide[length - 1])) --length;

    bool whole = length == wide.size();
    for (size_t i = 0; i < length; ++i) {
        const bool fits = wide[i] <= std::numeric_limits<Unit>::max();
        units[i] = fits ? static_cast<Unit>(wide[i]) : '?';
        whole = whole && fits;
    }
    std::fill(units + length, units + capacity, Unit{});
    return whole;
}

template <class Unit>
std::string TextUnits<Unit>::Load(const Unit* units, size_t capacity) {
    const size_t length = Length(units, capacity);
    if constexpr (std::is_same_v<Unit, char16_t>) {
        return ToUtf8(std::u16string_view(units, length));
    } else {
        std::string text(length, '\0');
        std::transform(units, units + length, text.begin(), [](Unit unit) { return unit > kLastAscii ? '?' : unit; });
        return text;
    }
}

template <class Unit>
void TextUnits<Unit>::Read(PacketReader& in, Unit* units, size_t capacity, TextLayout layout) {
    switch (layout) {
        case TextLayout::Fixed: return in.ReadEach(units, capacity);
        case TextLayout::Terminated: return ReadTerminated(in, units, capacity);
        case TextLayout::Counted: return in.ReadEach(units, in.ReadCount<uint16_t>(capacity));
    }
}

template <class Unit>
void TextUnits<Unit>::Write(PacketWriter& out, const Unit* units, size_t capacity, TextLayout layout) {
    const size_t length = Length(units, capacity);
    switch (layout) {
        case TextLayout::Fixed: return out.WriteEach(units, capacity);
        case TextLayout::Terminated:
            if (length == capacity) return out.Fail(CodecError::TextDoesNotFit);
            return out.WriteEach(units, length + 1);
        case TextLayout::Counted: out.WriteCount<uint16_t>(length, capacity); return out.WriteEach(units, length);
    }
}

template struct TextUnits<char16_t>;
template struct TextUnits<uint8_t>;

}  // namespace tidehall::wire
