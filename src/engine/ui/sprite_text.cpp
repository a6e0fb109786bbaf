/*
 * Draws a string as a row of sprites. Setters only mark the row stale; measuring or drawing
 * rebuilds it, looking up each character's sprite through a cache that outlives text changes. Size
 * and spacing are kept in the pictures' own units and scaled at the end.
 */
#include "engine/ui/sprite_text.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(SpriteText, Graphic, m_text, m_font, m_symbols, m_height, m_spacing, m_align)

namespace {

constexpr std::string_view kUsualSymbols[] = {"+ plus",  "- minus",   ". dot", ", comma", ": colon",
                                              "/ slash", "% percent", "x x",   "万 wan",  "亿 yi"};

std::string EndingOf(char32_t code, const std::vector<std::string>& symbols) {
    const std::string character = ToUtf8(std::u32string(1, code));
    // The space belongs to the key, so the whole character must match. The component's own symbols
    // are searched first and so override the usual ones; a digit normally matches neither and is
    // its own ending.
    const std::string key = character + ' ';
    for (const std::string& symbol : symbols) {
        if (symbol.starts_with(key)) return symbol.substr(key.size());
    }
    for (const std::string_view symbol : kUsualSymbols) {
        if (symbol.starts_with(key)) return std::string(symbol.substr(key.size()));
    }
    return character;
}

}  // namespace

void SpriteText::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    m_stale = true;
}

void SpriteText::SetNumber(int64_t number) {
    SetText(std::to_string(number));
}

void SpriteText::SetFont(std::string_view prefix) {
    if (m_font == prefix) return;
    m_font = prefix;
    // The cache is keyed by character alone, so its sprites would be wrong for another font.
    m_known.clear();
    m_stale = true;
}

// A missing picture is cached as an empty sprite, so it is looked up once. The reference points
// into a vector that later lookups may grow: use it before the next call.
const Sprite& SpriteText::PictureOf(char32_t code) {
    for (const auto& [known, picture] : m_known) {
        if (known == code) return picture;
    }
    Assets& assets = Assets::Instance();
    const std::string path = m_font + EndingOf(code, m_symbols);
    // A font may lack symbols, but one that lacks a digit is broken, and GetSprite says so.
    const bool wanted = (code >= '0' && code <= '9') || assets.HasSprite(path);
    return m_known.emplace_back(code, wanted ? assets.GetSprite(path) : Sprite()).second;
}

const std::vector<Sprite>& SpriteText::Pictures() {
    if (!std::exchange(m_stale, false)) return m_pictures;
    m_pictures.clear();
    for (const char32_t code : ToUtf32(m_text)) {
        if (const Sprite& picture = PictureOf(code)) m_pictures.push_back(picture);
    }
    return m_pictures;
}

float SpriteText::Scale() {
    if (m_height <= 0) return 1;
    // The zero stands for all digits: if it is 32 high, a height of 48 scales everything by 1.5.
    return m_height / std::max(PictureOf('0').Size().y, 1.f);
}

Vec2 SpriteText::PreferredSize() {
    if (Pictures().empty()) return Vec2(0);
    // Starting at minus one spacing cancels the one added after the last picture: widths 20 and 30
    // with spacing 4 give -4 + 24 + 34 = 54.
    Vec2 size(-m_spacing, 0);
    for (const Sprite& picture : m_pictures) {
        size = {size.x + picture.Size().x + m_spacing, std::max(size.y, picture.Size().y)};
    }
    return size * Scale();
}

void SpriteText::Draw(DrawList& list) {
    if (Alpha() <= 0 || Pictures().empty()) return;
    const Rect box = GetNode().LocalRect();
    const Vec2 preferred = PreferredSize();
    // A row of 125 in a box of 100 is drawn at 0.8, in height too. A box without width sets no
    // limit.
    const float shrink = box.Size().x > 0 && preferred.x > box.Size().x ? box.Size().x / preferred.x : 1;
    const float scale = Scale() * shrink;
    Vec2 pen = AlignedRect(box, preferred * shrink, m_align).min;
    for (const Sprite& picture : m_pictures) {
        Paint paint(picture);
        paint.grey = IsGrey();
        list.AddRect(paint, {pen, pen + picture.Size() * scale}, picture.Uv(), GetColor());
        pen.x += (picture.Size().x + m_spacing) * scale;
    }
}

}  // namespace tidehall
