/*
 * Turns one spawn message into a queue of prepared fish and hands them to the world over
 * successive updates. The constructor decides once between line and cluster and fills m_fishs;
 * OnUpdate then walks it with m_next. A line waits between fish, while a cluster releases one per
 * update. A tide left without fish flags itself on its first update.
 */
#include "fish/session/tides/fish_tide_small.h"

#include "base/checked.h"
#include "base/random.h"
#include "engine/scene/frame_time.h"
#include "fish/session/fish/fish_world.h"
#include "fish/session/paths/path_group.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/tables/fish_config.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

constexpr float kLineGapSeconds = 0.5f;
constexpr float kDefaultScatter = 68;

bool DrawIsLine(int pathId) {
    const SinglePath* path = PathGroup::Instance().Get(pathId);
    const float chance = path ? path->linePro : SinglePath::kDefaultLinePro;
    // A chance of 0.25 makes draws 0 to 24 a line.
    return static_cast<float>(Random::Shared().Range(0, 100)) < chance * 100;
}

Vec3 DrawInsideUnitSphere() {
    Vec3 point;
    do {
        // Draws from the enclosing cube and retries outside the sphere: (1, 1, 1) has squared
        // length 3 and is thrown away.
        for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Shared().Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

FishTideSmall::FishTideSmall(std::span<const CMD_S_FishTrace_3DRP> spawns, float time, FishWorld& world)
    : FishTide(world), m_nextInLineAt(Time::Real()) {
    if (spawns.empty()) return;
    m_isLine = DrawIsLine(spawns.front().path_id);
    const float scatter = ConstConfig::String2Float("FishTideDis", kDefaultScatter);
    // Each draw below reseeds or follows a reseeding, so every client gives the school the same shape.
    for (const CMD_S_FishTrace_3DRP& spawn : spawns) {
        const FishData* row = FishConfig::Instance().Get(spawn.fish_kind, spawn.fish_id, true);
        if (!row) continue;
        // The path seed is the first spawn's id, so members with the same path list draw the same
        // path.
        FishStruct fish{.id = spawn.fish_id,
                        .lv = Saturate<int>(spawn.fish_score),
                        .type = spawn.fish_kind,
                        .pathId = row->paths.empty() ? spawn.path_id : row->RandomPath(spawns.front().fish_id),
                        .modelName = row->FishModel,
                        .curframe = SecondsToSteps(time)};
        // Testing m_fishs leaves the first fish kept without an offset, even if earlier spawns
        // were skipped.
        if (!m_isLine && !m_fishs.empty()) fish.pathFactor = PathFactor{.Offset = DrawInsideUnitSphere() * scatter};
        m_fishs.push_back(std::move(fish));
    }
}

void FishTideSmall::OnUpdate() {
    // Must come before m_next is used as an index. A cluster is flagged here, on the update after
    // its last fish; a line is flagged below, in the update that releases it.
    if (m_next == m_fishs.size()) SetRemove();
    if (Remove() || (m_isLine && Time::Real() < m_nextInLineAt)) return;
    m_nextInLineAt = Time::Real() + kLineGapSeconds;
    m_world.AddFish(std::move(m_fishs[m_next++]));
    if (m_isLine && m_next == m_fishs.size()) SetRemove();
}

}  // namespace tidehall
