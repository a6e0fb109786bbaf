// Walks the scene for each camera, builds the draw list and hands it to the backend.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/singletion.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"

namespace tidehall {

class Camera;
class Drawable;
class Node;

class SceneRenderer : public Singletion<SceneRenderer> {
public:
    // Until one is set, the null backend.
    void SetBackend(std::unique_ptr<Backend> backend) { m_backend = std::move(backend); }

    // Every camera: those with a target first, then the screen's. The answer holds until the next call.
    const Batcher& Render();
    // What the cameras would put on the screen, stretched over the texture. No cameras means all of the screen's.
    void RenderInto(Texture& texture, std::span<const Camera* const> cameras);

private:
    // What takes one place in a camera's order: a single drawable, or else the whole of a group's subtree.
    struct Item {
        int sortingOrder;
        float depth;
        size_t sequence;
        const Node* node;
        Drawable* single;
    };

    void RenderTargets();
    const Batcher& Build(Vec2 size, std::span<const Camera* const> cameras);
    void DrawCamera(const Camera& camera, Vec2 size);
    void Gather(const Node& node);
    void DrawInTreeOrder(const Node& node);
    void DrawOne(Drawable& drawable);

    std::unique_ptr<Backend> m_backend = std::make_unique<Backend>();
    DrawList m_list;
    Color m_clearColor;
    std::vector<const Camera*> m_screenCameras;
    // The subtrees that belong to other cameras than the one being drawn.
    std::vector<const Node*> m_foreign;
    std::vector<Item> m_items;
};

}  // namespace tidehall
