/*
 * Wraps sprite data in a shared constant object, so that copying a sprite copies only a pointer.
 */
#include "engine/assets/sprite.h"

namespace tidehall {

const SpriteData Sprite::kEmpty;

Sprite::Sprite(SpriteData data) : m_data(std::make_shared<const SpriteData>(std::move(data))) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    if (texture) *this = Sprite(SpriteData{.texture = texture, .size = texture->Size()});
}

}  // namespace tidehall
