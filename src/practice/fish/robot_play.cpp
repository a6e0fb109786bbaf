#include "practice/fish/robot_play.h"

#include <algorithm>

#include "practice/fish/props.h"

namespace tidehall::practice {
namespace {

// All in seconds.
constexpr double kTickGap = 0.07;
constexpr double kBulletFlight = 0.45;
constexpr double kReseatGap = 75;
constexpr double kEmptyChair = 8;
constexpr int64_t kSkinLoan = 7 * 24 * 3600;

// In ticks.
constexpr int kShotGap = 3;
constexpr int kLongestRest = 16;

constexpr int kShortestBurst = 8;
constexpr int kLongestBurst = 24;
// A robot keeps to this many of the room's highest levels.
constexpr int kLevelSpread = 8;
constexpr float kWidestAngle = 55;
constexpr double kPropChance = 0.02;

}  // namespace

struct RobotPlay::Mind {
    int multiplier = 0;
    int ticksToWait = 0;
    int shotsLeft = 0;
    uint32_t lastBullet = 0;
    // The server cannot aim, so it names the fish, and each client turns the cannon to it. The angle serves a
    // client that does not have the fish.
    int target = 0;
    float angle = 0;
};

RobotPlay::RobotPlay(FishTable& table) : m_table(table), m_sea(table.Get<Sea>()), m_gunnery(table.Get<Gunnery>()) {
    table.OnSeated.Add(this, [this](Player& player) {
        if (player.IsRobot()) Equip(player);
    });
    table.GetServer().Every(this, kTickGap, &RobotPlay::Tick);
    table.GetServer().Every(this, kReseatGap, &RobotPlay::Reseat);
}

void RobotPlay::Equip(Player& robot) const {
    Random& rng = m_table.Rng();
    const CMD_S_GameConfig& config = m_table.config;
    const int level = rng.Range(std::max(config.iMinLel, config.iMaxLel - kLevelSpread), config.iMaxLel + 1);
    robot.account.cannonLevel = std::max(robot.account.cannonLevel, level);
    robot.State<Mind>() = {.multiplier = LELTOMUL.at(level), .ticksToWait = rng.Range(0, kLongestRest)};

    FishRecord& record = robot.account.State<FishRecord>();
    record.skinInUse = rng.Range(0, FishRecord::kSkins);
    record.GrantSkin(record.skinInUse, kSkinLoan);
}

// A client works out each seat's gold from what it hears, so the robots hold fire until every client listens.
void RobotPlay::Tick() {
    const auto isArriving = [](const Player* player) { return !player->IsRobot() && !player->watching; };
    if (std::ranges::any_of(m_table.Players(), isArriving)) return;
    for (Player* robot : m_table.Robots()) {
        Mind& mind = robot->State<Mind>();
        if (--mind.ticksToWait > 0) continue;
        if (mind.shotsLeft > 0 && m_sea.Find(mind.target)) {
            Fire(*robot, mind);
        } else {
            Plan(*robot, mind);
        }
    }
}

void RobotPlay::Plan(Player& robot, Mind& mind) const {
    Random& rng = m_table.Rng();
    // It rests after a whole burst, but turns straight from a dead fish to the next.
    mind.ticksToWait = mind.shotsLeft > 0 ? 1 : rng.Range(kShotGap, kLongestRest);
    mind.shotsLeft = rng.Range(kShortestBurst, kLongestBurst + 1);
    mind.angle = rng.Range(-kWidestAngle, kWidestAngle);
    const std::vector<const SeaFish*> inView = m_sea.InView();
    mind.target = inView.empty() ? 0 : rng.Pick(inView)->id;

    Props& props = m_table.Get<Props>();
    if (rng.Chance(kPropChance)) props.Grant(robot, Props::Boon::Lock, Props::kLockTime);
    if (rng.Chance(kPropChance)) props.Grant(robot, Props::Boon::Crazy, Props::kCrazyTime);
}

void RobotPlay::Fire(Player& robot, Mind& mind) {
    mind.ticksToWait = kShotGap;
    --mind.shotsLeft;
    const CMD_C_UserFire_3DRP shot{.bullet_id = ++mind.lastBullet,
                                   .angle = mind.angle,
                                   .bullet_mulriple = mind.multiplier,
                                   .lock_fishid = mind.target};
    if (!m_gunnery.Fire(robot, shot)) return;
    m_table.GetServer().After(&robot, kBulletFlight, [this, &robot, shot] {
        m_gunnery.Strike(robot, shot.bullet_id, {&shot.lock_fishid, 1});
    });
}

void RobotPlay::Reseat() {
    const std::vector<Player*> robots = m_table.Robots();
    if (robots.empty()) return;
    m_table.RemoveRobot(*m_table.Rng().Pick(robots));
    m_table.GetServer().After(this, kEmptyChair, [this] { m_table.AddRobot(); });
}

}  // namespace tidehall::practice
