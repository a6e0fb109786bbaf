/*
 * Turns a string into placed characters in stages: read the characters and tags, break lines,
 * shrink or abridge what does not fit, then set the pens. Advances and line widths are kept at a
 * size of 1, so shrinking breaks the lines again without measuring characters anew. Lines are
 * index ranges into the character list, and carets are found from the pens of the last build.
 */
#include "engine/ui/text_layout.h"

#include <limits>

#include "engine/render/font.h"
#include "engine/scene/values.h"

namespace tidehall {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》】」』”’…％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《【「『“‘￥([{";
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.45f;
// Rounding must not push out what was measured to fit.
constexpr float kSlack = 0.05f;

bool MayBreakBetween(char32_t before, char32_t after) {
    // A space stays on the line it ends, so the break comes after it. Two Latin letters do not
    // part, while an ideographic neighbour on either side allows a break.
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// Takes one character off the front. Malformed bytes give the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return kReplacement;
    int more = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E4 B8 87 gives 4,
    // then 0x138, then 0x4E07. A byte that does not continue the character is left for the next
    // call.
    char32_t code = lead & (0x3F >> more);
    for (; more > 0 && !text.empty() && (text.front() & 0xC0) == 0x80; --more, text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3F);
    }
    return more == 0 ? code : kReplacement;
}

// The colours of the tags that are open.
class ColorTags {
public:
    // Takes a tag off the front, if a well-formed one is there.
    bool Take(std::string_view& text) {
        constexpr std::string_view kOpen = "<color=", kClose = "</color>";
        if (m_depth > 0 && text.starts_with(kClose)) {
            --m_depth;
            text.remove_prefix(kClose.size());
            return true;
        }
        // The depth is checked before parsing, which writes to the slot above the open tags. A
        // failed parse therefore spoils no open colour, and the tag is shown as plain text.
        if (m_depth == kDeepest || !text.starts_with(kOpen)) return false;
        const size_t end = text.find('>');
        if (end == text.npos || !ParseValue(text.substr(kOpen.size(), end - kOpen.size()), m_open[m_depth])) {
            return false;
        }
        ++m_depth;
        text.remove_prefix(end + 1);
        return true;
    }

    std::optional<Color> Current() const { return m_depth > 0 ? std::optional(m_open[m_depth - 1]) : std::nullopt; }

private:
    static constexpr int kDeepest = 8;

    Color m_open[kDeepest];
    int m_depth = 0;
};

}  // namespace

bool TextFormat::operator==(const TextFormat& other) const {
    // A field left out here would let a cached layout survive a change to it.
    return box.min == other.box.min && box.max == other.box.max && size == other.size && bold == other.bold &&
           wrap == other.wrap && rich == other.rich && lineSpacing == other.lineSpacing && overflow == other.overflow &&
           align == other.align;
}

void TextLayout::Build(std::string_view text, const TextFormat& format) {
    m_format = format;
    m_size = std::max(format.size, 1.f);
    Read(text);
    BreakLines();
    // Taken before shrinking, so that the preferred size does not depend on how far the text was
    // shrunk.
    m_preferred = BlockSize();
    if (format.overflow == Overflow::Shrink) Shrink();
    if (format.overflow != Overflow::Spill && !Fits()) Abridge();
    Place();
}

void TextLayout::Read(std::string_view text) {
    m_characters.clear();
    ColorTags tags;
    Font& font = Font::Instance();
    while (!text.empty()) {
        if (m_format.rich && tags.Take(text)) continue;
        char32_t code = TakeCharacter(text);
        if (code == '\t') code = ' ';
        if (code < ' ' && code != '\n') continue;
        m_characters.push_back({code, tags.Current(), code == '\n' ? 0 : font.Advance(code, 1, m_format.bold)});
    }
}

void TextLayout::BreakLines() {
    m_lines.clear();
    const float boxWidth = m_format.box.Size().x;
    // The box's width in units of the font size: 240 at size 24 leaves room for about 10.
    const float room = m_format.wrap && boxWidth > 0 ? (boxWidth + kSlack) / m_size : std::numeric_limits<float>::max();
    size_t begin = 0, lastChance = 0;
    float width = 0;
    for (size_t i = 0; i < m_characters.size();) {
        const Character& character = m_characters[i];
        if (i > begin && MayBreakBetween(m_characters[i - 1].code, character.code)) lastChance = i;
        // A line takes at least one character, however narrow the box, or the loop would not
        // advance. Blanks do not fill a line; they hang over its end.
        const bool full = i > begin && character.code > ' ' && width + character.advance > room;
        if (!full && character.code != '\n') {
            width += character.advance;
            ++i;
            continue;
        }
        // A newline belongs to the line it ends. A full line goes back to its last chance, or
        // splits the word if it had none: with room for 4 and advances of 1, "ab cd" overflows at
        // d and resumes at c.
        if (!full) {
            ++i;
        } else if (lastChance > begin) {
            i = lastChance;
        }
        EndLine(begin, i);
        begin = i;
        width = 0;
    }
    // Added even when empty, so there is at least one line, and a final newline opens a blank one.
    // BlockSize and Abridge rely on this.
    EndLine(begin, m_characters.size());
}

void TextLayout::EndLine(size_t begin, size_t end) {
    float pen = 0, width = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += m_characters[i].advance;
        if (m_characters[i].code > ' ') width = pen;
    }
    m_lines.push_back({begin, end, width});
}

Vec2 TextLayout::BlockSize() const {
    float width = 0;
    for (const Line& line : m_lines) width = std::max(width, line.width);
    // Spacing applies between lines only: three lines at 1.5 take 1 + 2 * 1.5 = 4 line heights.
    const float lines = 1 + static_cast<float>(m_lines.size() - 1) * m_format.lineSpacing;
    return Vec2(width, lines * Font::kLineHeight) * m_size;
}

// One line always fits the height, so that a box drawn tightly round it does not shrink it.
bool TextLayout::Fits() const {
    const Vec2 room = m_format.box.Size(), block = BlockSize();
    return (room.x <= 0 || block.x <= room.x + kSlack) &&
           (room.y <= 0 || m_lines.size() == 1 || block.y <= room.y + kSlack);
}

void TextLayout::Shrink() {
    // Size 24 has its limit at 10.8. The step that crosses it is kept, so the smallest result is
    // about 10.6, after 16 steps.
    const float smallest = m_size * kSmallestShare;
    while (!Fits() && m_size > smallest) {
        m_size *= kShrinkStep;
        BreakLines();
    }
}

// Ends the text with an ellipsis in the last line that has room, or in the first that is too wide.
void TextLayout::Abridge() {
    while (m_lines.size() > 1 && !Fits()) m_lines.pop_back();
    const Line last = m_lines.back();
    m_lines.pop_back();

    const float boxWidth = m_format.box.Size().x;
    Character dots{kEllipsis, {}, Font::Instance().Advance(kEllipsis, 1, m_format.bold)};
    size_t end = last.begin;
    // The width starts with the ellipsis to reserve its place: with room for 10 and advances of 1,
    // nine characters stay. The dots take the colour of the last one kept.
    for (float width = dots.advance; end < last.end && m_characters[end].code != '\n'; ++end) {
        width += m_characters[end].advance;
        if (boxWidth > 0 && width * m_size > boxWidth + kSlack) break;
        dots.color = m_characters[end].color;
    }
    // What is cut leaves the list too, so glyphs and carets cover only what is shown.
    m_characters.resize(end);
    m_characters.push_back(dots);
    EndLine(last.begin, m_characters.size());
}

void TextLayout::Place() {
    const Rect block = AlignedRect(m_format.box, BlockSize(), m_format.align);
    float baseline = block.max.y - Font::kAscent * m_size;
    for (const Line& line : m_lines) {
        // Each line is aligned within the block: a line of 120 in a block of 200 starts 40 in when
        // centred.
        Vec2 pen(block.min.x + (block.Size().x - line.width * m_size) * m_format.align.at.x, baseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            m_characters[i].pen = pen;
            pen.x += m_characters[i].advance * m_size;
        }
        // After the loop this is the end of the last line, where the caret behind the last
        // character stands.
        m_end = pen;
        baseline -= Font::kLineHeight * m_format.lineSpacing * m_size;
    }
}

Vec2 TextLayout::CaretPosition(size_t index) const {
    const Vec2 pen = index < m_characters.size() ? m_characters[index].pen : m_end;
    return pen + Vec2(0, (Font::kAscent - Font::kDescent) / 2 * m_size);
}

size_t TextLayout::NearestCaret(Vec2 point) const {
    // The nearest line comes first, then the nearest gap in it.
    const auto distance = [&](size_t index) {
        const Vec2 away = CaretPosition(index) - point;
        return std::pair(std::abs(away.y), std::abs(away.x));
    };
    size_t nearest = 0;
    for (size_t i = 1; i <= m_characters.size(); ++i) {
        // Index size() is the gap after the last character. On a tie the earlier index stays.
        if (distance(i) < distance(nearest)) nearest = i;
    }
    return nearest;
}

}  // namespace tidehall
