/*
 * Gathers a frame's meshes into batches between Begin and Finish. Add notes which batch was the
 * last to draw in each cell of a coarse grid, and that tells how early a batch a new mesh may
 * join. Meshes are stored in the order they come, with runs that say where each piece belongs;
 * Finish then copies them so that each batch lies in one stretch.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tidehall {
namespace {

// Indices of 16 bits reach from 0 to 65535, which makes 65536 vertices.
constexpr size_t kMostVerticesInBatch = size_t{std::numeric_limits<uint16_t>::max()} + 1;

// What lies off the screen counts towards the nearest edge cell.
int CellAt(float position, int cells) {
    return std::clamp(static_cast<int>(position), 0, cells - 1);
}

}  // namespace

void Batcher::Begin(Vec2 screenSize) {
    m_cellsPerPixel = Vec2(kColumns, kRows) / screenSize;
    m_topBatch.assign(kColumns * kRows, 0);
    m_batches.clear();
    m_runs.clear();
    m_addedVertices.clear();
    m_addedIndices.clear();
}

void Batcher::Add(const BatchNeeds& needs, const Rect& bounds, std::span<const ScreenVertex> vertices,
                  std::span<const uint16_t> triangles) {
    const Vec2 low = bounds.min * m_cellsPerPixel, high = bounds.max * m_cellsPerPixel;
    const int left = CellAt(low.x, kColumns), width = CellAt(high.x, kColumns) - left + 1;
    const int bottom = CellAt(low.y, kRows), top = CellAt(high.y, kRows);

    // Becomes the highest batch in the touched cells: with 0, 2 and 1 there, the mesh must not go
    // below 2, or it could be drawn under something it should cover.
    int16_t lowest = 0;
    for (int row = bottom; row <= top; ++row) {
        for (const int16_t batch : std::span(&m_topBatch[row * kColumns + left], width))
            lowest = std::max(lowest, batch);
    }
    const auto [index, fromSecond] = ChooseBatch(needs, lowest, vertices.size());
    const auto chosen = static_cast<uint32_t>(index);
    for (int row = bottom; row <= top; ++row)
        std::fill_n(&m_topBatch[row * kColumns + left], width, static_cast<int16_t>(chosen));

    Batch& batch = m_batches[chosen];
    // The batch's counts, taken before this mesh is added, are where the run starts within it.
    if (m_runs.empty() || m_runs.back().batch != chosen)
        m_runs.push_back({chosen, 0, 0, batch.vertexCount, batch.indexCount});
    const auto added = m_addedVertices.insert(m_addedVertices.end(), vertices.begin(), vertices.end());
    const uint8_t picture = fromSecond ? UINT8_MAX : 0;
    std::for_each(added, m_addedVertices.end(), [&](ScreenVertex& vertex) { vertex.fromSecond = picture; });
    // Rebased onto the batch: behind 4 earlier vertices, 0 1 2 becomes 4 5 6.
    for (const uint16_t index : triangles) m_addedIndices.push_back(batch.vertexCount + index);
    m_runs.back().vertexCount += vertices.size();
    m_runs.back().indexCount += triangles.size();
    batch.vertexCount += vertices.size();
    batch.indexCount += triangles.size();
    batch.needs.effects |= needs.effects;
    batch.needs.translucent |= needs.translucent;
    batch.needs.coversScreen |= needs.coversScreen;
}

// The earliest that will do, which leaves the most room for whatever comes on top. A textured mesh may also take the
// free second texture of a batch.
std::pair<size_t, bool> Batcher::ChooseBatch(const BatchNeeds& needs, size_t lowest, size_t vertexCount) {
    for (size_t i = lowest; i < m_batches.size(); ++i) {
        BatchNeeds& batch = m_batches[i].needs;
        if (batch.mask != needs.mask || m_batches[i].vertexCount + vertexCount > kMostVerticesInBatch) continue;
        if (batch.texture == needs.texture) return {i, false};
        if (!needs.texture || !batch.texture) continue;
        // The slot stays taken until the next Begin: a batch of A that has taken in B turns C
        // away.
        if (!batch.second) batch.second = needs.texture;
        if (batch.second == needs.texture) return {i, true};
    }
    m_batches.push_back({needs});
    return {m_batches.size() - 1, false};
}

void Batcher::Finish() {
    uint32_t vertexCount = 0, indexCount = 0;
    for (Batch& batch : m_batches) {
        // Counts of 4, 8 and 4 give starts of 0, 4 and 12.
        batch.firstVertex = std::exchange(vertexCount, vertexCount + batch.vertexCount);
        batch.firstIndex = std::exchange(indexCount, indexCount + batch.indexCount);
    }
    m_vertices.reserve(m_addedVertices.capacity());
    m_indices.reserve(m_addedIndices.capacity());
    m_vertices.resize(vertexCount);
    m_indices.resize(indexCount);

    const ScreenVertex* vertices = m_addedVertices.data();
    const uint16_t* indices = m_addedIndices.data();
    // Runs are copied in the order they were added, which keeps the drawing order within a batch.
    for (const Run& run : m_runs) {
        const Batch& batch = m_batches[run.batch];
        std::copy_n(vertices, run.vertexCount, &m_vertices[batch.firstVertex + run.vertexInBatch]);
        std::copy_n(indices, run.indexCount, &m_indices[batch.firstIndex + run.indexInBatch]);
        vertices += run.vertexCount;
        indices += run.indexCount;
    }
}

}  // namespace tidehall
