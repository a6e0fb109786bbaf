// Sorts meshes into as few draw calls as it can without changing the picture: a mesh joins an earlier batch of its
// texture when nothing drawn since then lies under it. A batch may draw from two textures, so that text among sprites
// of one atlas does not split them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace tidehall {

class Texture;

struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    Vec2 maskUv;
    // Premultiplied. Additive light has an alpha of 0, so that both kinds of blending share a batch.
    std::array<uint8_t, 4> color;
    // The flash's red, green and blue, then how grey.
    std::array<uint8_t, 4> effect;
    // 255 where the vertex takes its colour from the batch's second texture, else 0.
    uint8_t fromSecond = 0;
};

// What a mesh or a batch asks of the backend, which picks the cheapest way to draw it.
struct BatchNeeds {
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;
    bool effects = false;
    // Some vertex lets what is behind it through.
    bool translucent = false;
    // Given an opaque texture, nothing drawn earlier shows.
    bool coversScreen = false;
    // Only of a batch, and only beside a texture: what its meshes of another texture draw from.
    const Texture* second = nullptr;
};

struct Batch {
    BatchNeeds needs;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

class Batcher {
public:
    void Begin(Vec2 screenSize);
    void Add(const BatchNeeds& needs, const Rect& bounds, std::span<const ScreenVertex> vertices,
             std::span<const uint16_t> triangles);
    void Finish();

    // These hold from Finish to the next Begin. A batch's indices count from its first vertex.
    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const ScreenVertex> Vertices() const { return m_vertices; }
    std::span<const uint16_t> Indices() const { return m_indices; }

private:
    static constexpr int kColumns = 192;
    static constexpr int kRows = 108;

    // Meshes that came one after another and went into the same batch.
    struct Run {
        uint32_t batch;
        uint32_t vertexCount, indexCount;
        uint32_t vertexInBatch, indexInBatch;
    };

    // The batch, and whether the mesh draws from its second texture.
    std::pair<size_t, bool> ChooseBatch(const BatchNeeds& needs, size_t lowest, size_t vertexCount);

    Vec2 m_cellsPerPixel{0};
    // For each cell of the screen, the last batch that draws there.
    std::vector<int16_t> m_topBatch;
    std::vector<Batch> m_batches;
    std::vector<Run> m_runs;
    std::vector<ScreenVertex> m_addedVertices, m_vertices;
    std::vector<uint16_t> m_addedIndices, m_indices;
};

}  // namespace tidehall
