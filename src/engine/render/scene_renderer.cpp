#include "engine/render/scene_renderer.h"

#include <glm/ext/matrix_transform.hpp>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace tidehall {
namespace {

void ForEachDrawable(const Node& node, auto visit) {
    for (const auto& component : node.Components()) {
        Drawable* drawable = component->AsDrawable();
        if (drawable && drawable->IsEnabled() && drawable->IsAlive()) visit(*drawable);
    }
}

bool Holds(const std::vector<const Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

const Batcher& SceneRenderer::Render() {
    RenderTargets();
    const Vec2 size = Screen::Instance().Size();
    const Batcher& batches = Build(size, {});
    m_backend->DrawToScreen(batches, m_clearColor, size);
    return batches;
}

void SceneRenderer::RenderInto(Texture& texture, std::span<const Camera* const> cameras) {
    if (cameras.empty()) RenderTargets();
    const Batcher& batches = Build(texture.Size(), cameras);
    m_backend->DrawToTexture(batches, m_clearColor, texture);
}

void SceneRenderer::RenderTargets() {
    for (const Camera* camera : Camera::All()) {
        if (camera->Target() && camera->IsActiveAndEnabled()) RenderInto(*camera->Target(), {&camera, 1});
    }
}

const Batcher& SceneRenderer::Build(Vec2 size, std::span<const Camera* const> cameras) {
    const bool wholeScreen = cameras.empty();
    if (wholeScreen) {
        m_screenCameras.clear();
        for (const Camera* camera : Camera::All()) {
            if (!camera->Target() && camera->IsActiveAndEnabled()) m_screenCameras.push_back(camera);
        }
        cameras = m_screenCameras;
    }
    m_clearColor = cameras.empty() ? Color::Rgb(0) : cameras.front()->ClearColor();

    const auto fill = [&] {
        m_list.Begin(size);
        for (const Camera* camera : cameras) DrawCamera(*camera, size);
        if (wholeScreen && DebugDraw::Existing()) DebugDraw::Instance().Draw(m_list);
    };
    fill();
    if (Font::Existing() && Font::Instance().RecoverFromOverflow()) fill();
    return m_list.Finish();
}

void SceneRenderer::DrawCamera(const Camera& camera, Vec2 size) {
    const Node* world = camera.GetNode().Parent();
    if (!world) return;
    m_foreign.clear();
    for (const Camera* other : Camera::All()) {
        if (other->GetNode().Parent() != world) m_foreign.push_back(other->GetNode().Parent());
    }

    m_items.clear();
    Gather(*world);
    const Node& root = Scene::Instance().Root();
    if (world != &root && !Holds(m_foreign, &root) && Camera::Main().Get() == &camera) {
        m_foreign.push_back(world);
        Gather(root);
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.sortingOrder, b.depth, a.sequence) < std::tie(b.sortingOrder, a.depth, b.sequence);
    });

    m_list.SetView(glm::scale(Mat4(1), Vec3(size / camera.PixelSize(), 1)) * camera.WorldToScreenMatrix());
    for (const Item& item : m_items) {
        if (item.single) {
            DrawOne(*item.single);
        } else {
            DrawInTreeOrder(*item.node);
        }
    }
}

void SceneRenderer::Gather(const Node& node) {
    if (!node.IsActive() || Holds(m_foreign, &node)) return;
    const auto add = [&](const Drawable& drawable, Drawable* single) {
        const float depth = node.WorldPosition().z;
        m_items.push_back({drawable.SortingOrder(), std::isnan(depth) ? 0 : depth, m_items.size(), &node, single});
    };
    const Drawable* group = nullptr;
    ForEachDrawable(node, [&](Drawable& drawable) {
        if (!group && drawable.IsGroup()) group = &drawable;
    });
    if (group) return add(*group, nullptr);
    ForEachDrawable(node, [&](Drawable& drawable) { add(drawable, &drawable); });
    for (const auto& child : node.Children()) Gather(*child);
}

void SceneRenderer::DrawInTreeOrder(const Node& node) {
    if (!node.IsActive() || Holds(m_foreign, &node)) return;
    const DrawList::Scope outer = m_list.GetScope();
    ForEachDrawable(node, [&](Drawable& drawable) {
        if (!drawable.IsGroup()) return;
        m_list.SetTransform(node.WorldMatrix());
        if (DrawList::Scope scope = m_list.GetScope(); scope.restScale == 0) {
            scope.restScale = m_list.PixelScale();
            m_list.SetScope(scope);
        }
        Guarded([&] { drawable.Enclose(m_list); });
    });
    if (!m_list.IsHidden()) {
        ForEachDrawable(node, [&](Drawable& drawable) { DrawOne(drawable); });
        for (const auto& child : node.Children()) DrawInTreeOrder(*child);
    }
    m_list.SetScope(outer);
}

void SceneRenderer::DrawOne(Drawable& drawable) {
    m_list.SetTransform(drawable.GetNode().WorldMatrix());
    Guarded([&] { drawable.Draw(m_list); });
}

}  // namespace tidehall
