// Finds the hits of one step. Circles are sorted into a grid of screen cells, and only those that share one are
// compared.
#pragma once

#include <span>
#include <vector>

#include "fish/session/fish/f_collider.h"

namespace tidehall {

// Depth is ignored, and circles that only touch do not overlap.
inline bool Intersect(const FCollider3D& a, const FCollider3D& b) {
    const Vec2 gap = Vec2(a.point) - Vec2(b.point);
    const float reach = a.radius + b.radius;
    return glm::dot(gap, gap) < reach * reach;
}

// Bullets and nets go by the caller's own numbers, which count from 0; fish go by their ids.
class ScreenRegion {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;

    struct BulletHit {
        int bullet;
        int fishId;
    };
    struct NetCover {
        int net;
        std::vector<int> fishIds;
    };

    ScreenRegion(int screenWidth, int screenHeight);

    // The circles that are entered afterwards are sorted by the new size.
    void Resize(int screenWidth, int screenHeight);

    void AddFish(int fishId, const FCollider3D& circle);
    // A bullet with a `lockFish` of 0 or more passes through all other fish.
    void AddBullet(int bullet, const FCollider3D& circle, int lockFish);
    void AddNet(int net, const FCollider3D& circle);

    // Visits the cells column by column, and leaves them empty. A bullet hits the first fish found, and a net counts
    // each fish once.
    void JudgeCollide();
    // Of the last test, in the order found.
    std::span<const BulletHit> BulletHits() const { return m_hits; }
    std::span<const NetCover> NetCovers() const { return {m_covers.data(), m_coverCount}; }

private:
    struct Shape {
        FCollider3D circle;
        int owner;
        int lockFish = -1;
    };
    using Shapes = std::vector<Shape>;
    struct Cell {
        Shapes bullets, fishs, nets;
    };

    void Enter(Shapes Cell::*list, const Shape& shape);
    void RunItemCollide(const Cell& cell);
    void Cover(int net, int fishId);

    std::vector<Cell> m_cells;
    Vec2 m_cellSize{1};
    std::vector<uint8_t> m_isSpent;
    std::vector<BulletHit> m_hits;
    // Only the first m_coverCount are in use; the others keep their memory for later tests.
    std::vector<NetCover> m_covers;
    size_t m_coverCount = 0;
};

}  // namespace tidehall
