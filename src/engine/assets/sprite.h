// A rectangle of a texture, with what is needed to lay it out. Cheap to copy; may be empty.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/assets/texture.h"

namespace tidehall {

struct SpriteData {
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};      // left, top, right, bottom; v = 0 is the texture's first (top) row
    glm::vec2 size{0, 0};          // in canvas units
    glm::vec4 border{0, 0, 0, 0};  // nine-slice: left, top, right, bottom in canvas units
    glm::vec2 pivot{0.5f, 0.5f};   // (0, 0) is the bottom left, (1, 1) the top right
    std::string path;
};

class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(SpriteData data);
    // The whole texture, one canvas unit to a pixel. Empty for a null texture.
    explicit Sprite(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return m_data != nullptr; }
    // Copies of one sprite are equal.
    bool operator==(const Sprite&) const = default;

    // An empty sprite answers with a default SpriteData's values.
    const std::shared_ptr<Texture>& GetTexture() const { return Data().texture; }
    glm::vec4 Uv() const { return Data().uv; }
    glm::vec2 Size() const { return Data().size; }
    glm::vec4 Border() const { return Data().border; }
    bool HasBorder() const { return Border() != glm::vec4(0); }
    glm::vec2 Pivot() const { return Data().pivot; }
    const std::string& Path() const { return Data().path; }

    const SpriteData& Data() const { return m_data ? *m_data : kEmpty; }

private:
    static const SpriteData kEmpty;

    std::shared_ptr<const SpriteData> m_data;
};

}  // namespace tidehall
