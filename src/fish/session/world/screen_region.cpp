/*
 * Copies each entered circle into the grid cells it reaches, then lets JudgeCollide compare fish
 * with bullets and nets cell by cell. Everything for a step has to be entered before that call,
 * which empties the cells and leaves its results to be read until the next one. A pair that shares
 * several cells meets several times, so m_isSpent and Cover keep its result single.
 */
#include "fish/session/world/screen_region.h"

#include <algorithm>
#include <optional>

namespace tidehall {
namespace {

// Room for the most crowded scenes, so that a step need not allocate.
constexpr size_t kFishPerCell = 256;
constexpr size_t kBulletsPerCell = 160;

struct Span {
    int first, last;
};

// The cells along one axis that a circle reaches. Fractions are dropped toward zero, so the first cell also takes what
// lies less than a cell outside the screen.
std::optional<Span> CellsReached(float centre, float radius, float cellSize, int cells) {
    const float low = (centre - radius) / cellSize;
    const float high = (centre + radius) / cellSize;
    const auto end = static_cast<float>(cells);
    // Asked as a negation so that a NaN also ends here, before the casts to int, which have no
    // valid result for it.
    if (!(high > -1 && low < end)) return std::nullopt;
    // With cells of 100 and 8 columns, a centre of 790 and a radius of 30 give 7.6 and 8.2, so
    // only column 7 is reached.
    return Span{static_cast<int>(std::max(low, 0.f)), static_cast<int>(std::min(high, end - 1))};
}

}  // namespace

ScreenRegion::ScreenRegion(int screenWidth, int screenHeight) : m_cells(kColumns * kRows) {
    Resize(screenWidth, screenHeight);
    for (Cell& cell : m_cells) {
        cell.fishs.reserve(kFishPerCell);
        cell.bullets.reserve(kBulletsPerCell);
    }
}

void ScreenRegion::Resize(int screenWidth, int screenHeight) {
    m_cellSize = {std::max(screenWidth / kColumns, 1), std::max(screenHeight / kRows, 1)};
}

void ScreenRegion::AddFish(int fishId, const FCollider3D& circle) {
    Enter(&Cell::fishs, {circle, fishId});
}

void ScreenRegion::AddBullet(int bullet, const FCollider3D& circle, int lockFish) {
    // Grows to the highest bullet number of the step, in whatever order they come; the added flags
    // start as unspent.
    m_isSpent.resize(std::max<size_t>(m_isSpent.size(), bullet + 1));
    Enter(&Cell::bullets, {circle, bullet, lockFish});
}

void ScreenRegion::AddNet(int net, const FCollider3D& circle) {
    Enter(&Cell::nets, {circle, net});
}

void ScreenRegion::Enter(Shapes Cell::*list, const Shape& shape) {
    const FCollider3D& circle = shape.circle;
    const auto columns = CellsReached(circle.point.x, circle.radius, m_cellSize.x, kColumns);
    const auto rows = CellsReached(circle.point.y, circle.radius, m_cellSize.y, kRows);
    if (!columns || !rows) return;
    for (int column = columns->first; column <= columns->last; ++column) {
        for (int row = rows->first; row <= rows->last; ++row) (m_cells[column * kRows + row].*list).push_back(shape);
    }
}

void ScreenRegion::JudgeCollide() {
    m_hits.clear();
    m_coverCount = 0;
    for (Cell& cell : m_cells) {
        if (!cell.bullets.empty() || !cell.nets.empty()) RunItemCollide(cell);
        cell.bullets.clear();
        cell.fishs.clear();
        cell.nets.clear();
    }
    // Kept until all cells are done, because a bullet that reaches several cells may be spent only
    // once.
    m_isSpent.clear();
}

void ScreenRegion::RunItemCollide(const Cell& cell) {
    for (const Shape& fish : cell.fishs) {
        for (const Shape& bullet : cell.bullets) {
            if (!Intersect(bullet.circle, fish.circle) || m_isSpent[bullet.owner]) continue;
            if (bullet.lockFish >= 0 && bullet.lockFish != fish.owner) continue;
            m_isSpent[bullet.owner] = true;
            m_hits.push_back({bullet.owner, fish.owner});
        }
        for (const Shape& net : cell.nets) {
            if (Intersect(net.circle, fish.circle)) Cover(net.owner, fish.owner);
        }
    }
}

void ScreenRegion::Cover(int net, int fishId) {
    const std::span<const NetCover> inUse = NetCovers();
    const auto index = static_cast<size_t>(std::ranges::find(inUse, net, &NetCover::net) - inUse.begin());
    if (index == m_coverCount) {
        // May move the list, so inUse is not read from here on. The entry can be left over from an
        // earlier test, hence the two resets below.
        m_covers.resize(std::max(m_covers.size(), ++m_coverCount));
        m_covers[index].net = net;
        m_covers[index].fishIds.clear();
    }
    std::vector<int>& ids = m_covers[index].fishIds;
    if (std::ranges::find(ids, fishId) == ids.end()) ids.push_back(fishId);
}

}  // namespace tidehall
