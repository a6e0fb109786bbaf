// A sprite in a node's box, nine-sliced if it has borders. A node given no size takes the sprite's, now and whenever
// the sprite changes; given only a width or a height, it keeps the sprite's shape.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace tidehall {

class Image : public Graphic {
    COMPONENT(Image)

public:
    // The `mode` attribute: "stretch", "contain" (keeps the shape, inside the box), "cover" (keeps the shape, cropped
    // to the box), "tile", or "plain" (the colour alone; in other modes no sprite means nothing is drawn).
    enum class Mode { Stretch, Contain, Cover, Tile, Plain };
    // The `fill` attribute says where the shown part grows from: "left", "right", "bottom", "top", or from twelve
    // o'clock "clockwise" or "anticlockwise".
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    // By its path in the assets; an empty path is no sprite.
    void Load(std::string_view path);
    void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(Sprite(std::move(texture))); }
    void SetNativeSize();

    float FillAmount() const { return m_fillAmount; }
    // Kept within 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;

private:
    void FollowSprite();

    Sprite m_sprite;
    Mode m_mode = Mode::Stretch;
    Fill m_fill = Fill::Left;
    float m_fillAmount = 1;
    bool m_additive = false;
    // 1 on the axes that follow the sprite. A template field, so that copies follow too.
    Vec2 m_native{0};
};

}  // namespace tidehall
