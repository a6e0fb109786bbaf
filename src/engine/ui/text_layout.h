// Breaks a text into lines and places its characters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/measure.h"

namespace tidehall {

// What becomes of a text that is too large for its box.
enum class Overflow { Shrink, Ellipsis, Spill };

struct TextFormat {
    // A width or height of 0 sets no bound that way.
    Rect box;
    float size = 24;
    bool bold = false;
    bool wrap = true;
    // Whether <color=#RRGGBB[AA]>...</color> is obeyed.
    bool rich = true;
    float lineSpacing = 1;
    Overflow overflow = Overflow::Shrink;
    Alignment align;

    bool operator==(const TextFormat& other) const;
};

class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        // At a size of 1.
        float advance = 0;
        // The left end of its baseline.
        Vec2 pen{0};
    };

    // Reuses its memory.
    void Build(std::string_view text, const TextFormat& format);

    // Line ends included, tags not.
    const std::vector<Character>& Characters() const { return m_characters; }
    // After shrinking.
    float FontSize() const { return m_size; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // What the text needs at its full size, wrapped to the box's width.
    Vec2 PreferredSize() const { return m_preferred; }
    // The middle of a caret that stands before the character, or after the last.
    Vec2 CaretPosition(size_t index) const;
    size_t NearestCaret(Vec2 point) const;

private:
    struct Line {
        size_t begin, end;
        // At a size of 1, without trailing blanks.
        float width;
    };

    void Read(std::string_view text);
    void BreakLines();
    void EndLine(size_t begin, size_t end);
    Vec2 BlockSize() const;
    bool Fits() const;
    void Shrink();
    void Abridge();
    void Place();

    TextFormat m_format;
    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
    float m_size = 0;
    Vec2 m_preferred{0};
    Vec2 m_end{0};
};

}  // namespace tidehall
