/*
 * Reads tab-separated index text into entries and turns them into sprites on request. In Add, a
 * page line sets the current page, and the sprite lines after it are stored under that page with
 * their numbers still as text. Get parses those numbers and keeps the sprite if they are valid,
 * while the page's pixels wait for the texture's loader. Sprites listed under one page line share
 * one Texture.
 */
#include "engine/assets/sprite_index.h"

#include <array>
#include <cmath>

#include "base/baked_layout.h"
#include "base/log.h"
#include "base/text.h"

namespace tidehall {
namespace {

// All or nothing: the text must hold exactly Count words, each a finite number.
template <class T, size_t Count>
std::optional<std::array<T, Count>> ParseNumbers(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != Count) return std::nullopt;
    std::array<T, Count> numbers;
    for (size_t i = 0; i < Count; ++i) {
        const auto number = ParseNumber<T>(words[i]);
        if (!number || !std::isfinite(*number)) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// The size comes from the index, so UVs can be worked out before the picture is read. The loader
// holds its own reference to the store, which keeps the store alive until the pixels are needed.
std::shared_ptr<Texture> MakePage(std::shared_ptr<FileStore> store, std::string path, std::string_view sizeText) {
    const auto size = ParseNumbers<int, 2>(sizeText);
    if (!size) return nullptr;
    const auto [width, height] = *size;
    return Texture::Deferred(width, height, [=]() -> std::vector<uint8_t> {
        const auto bytes = store->Read(path);
        if (!bytes) return {};
        const auto page = Texture::Decode(*bytes);
        // UVs are fractions of the size in the index, so a picture of another size would show the
        // wrong rectangles. It is refused, and the page stays transparent.
        if (page && page->Width() == width && page->Height() == height) {
            return {page->Pixels().begin(), page->Pixels().end()};
        }
        Log::Error("{}: not a picture of {} by {} pixels", path, width, height);
        return {};
    });
}

Sprite MakeSprite(const std::string& path, const std::shared_ptr<Texture>& page, std::string_view numbers) {
    const auto parsed = ParseNumbers<float, 12>(numbers);
    if (!parsed) return {};
    const auto& n = *parsed;
    // The first four numbers are pixels on the page. On a page of 512 by 256, corner (128, 64) and
    // extent (256, 128) give the UVs 0.25, 0.25, 0.75, 0.75.
    const glm::vec2 corner(n[0], n[1]), extent(n[2], n[3]);
    return Sprite(SpriteData{.texture = page,
                             .uv = {corner / page->Size(), (corner + extent) / page->Size()},
                             .size = {n[4], n[5]},
                             .border = {n[6], n[7], n[8], n[9]},
                             .pivot = {n[10], n[11]},
                             .path = path});
}

}  // namespace

void SpriteIndex::Add(const std::shared_ptr<FileStore>& store, const std::string& indexPath) {
    const std::string text = store->Read(indexPath).value_or("");
    std::shared_ptr<const Page> page;
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        if (line.empty()) continue;
        const auto fields = Split(line, '\t');
        const std::string_view kind = fields.size() == 3 ? fields[0] : "";
        if (kind == "sprite" && page) {
            m_entries[std::string(fields[1])] = {page, std::string(fields[2]), {}};
            continue;
        }
        // Whatever is not a sprite below a page has to be a valid page line. Otherwise reading
        // ends here, and the entries already added stay.
        std::shared_ptr<Texture> texture =
            kind == "page" ? MakePage(store, std::string(fields[1]), fields[2]) : nullptr;
        page = texture ? std::make_shared<const Page>(store, std::string(fields[1]), std::move(texture)) : nullptr;
        if (!page) return Log::Error("{}:{}: neither a page nor a sprite", indexPath, lineNumber);
    }
}

bool SpriteIndex::Has(std::string_view path) const {
    return m_entries.contains(baked::SpriteKey(path));
}

Sprite SpriteIndex::Get(std::string_view path) {
    const auto found = m_entries.find(baked::SpriteKey(path));
    if (found == m_entries.end()) {
        Log::Error("no picture: {}", path);
        return {};
    }
    Entry& entry = found->second;
    // A line that fails to parse leaves the sprite empty, so it is parsed and logged again at the
    // next request.
    if (!entry.sprite) entry.sprite = MakeSprite(found->first, entry.page->texture, entry.numbers);
    if (!entry.sprite) Log::Error("{}: broken line in its sprite index", path);
    return entry.sprite;
}

std::optional<std::string> SpriteIndex::ReadAlone(std::string_view path) {
    const Sprite sprite = Get(path);
    if (!sprite || sprite.Uv() != glm::vec4(0, 0, 1, 1)) return std::nullopt;
    // The key is certain to be found, since Get has just returned a sprite for it.
    const Page& page = *m_entries.find(baked::SpriteKey(path))->second.page;
    return page.store->Read(page.file);
}

std::vector<std::string> SpriteIndex::List(std::string_view prefix) const {
    return KeysWithPrefix(m_entries, prefix);
}

}  // namespace tidehall
