/*
 * Judges a shot by its angle, then the bullets in flight, then the money, and the first failure
 * names the verdict. JudgeShot works only from the values passed in, while SetRapidFire writes to
 * the shared SceneConst.
 */
#include "fish/session/players/fire_gate.h"

#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/const_config.h"

namespace tidehall {
namespace {

constexpr float kWidestAngle = 100;
constexpr float kDefaultRapidFireCD = 0.04f;
constexpr int kBulletLimit = 25;
constexpr int kRapidBulletLimit = 40;

}  // namespace

FireVerdict JudgeShot(const ShotAttempt& shot) {
    // 350 becomes -10 and passes; 250 becomes -110 and is refused.
    const float angle = shot.angle > 180 ? shot.angle - 360 : shot.angle;
    if (std::abs(angle) > kWidestAngle) return FireVerdict::BadAngle;
    if (shot.liveBullets >= shot.bulletLimit) return FireVerdict::TooManyBullets;
    // Money equal to the cost is enough.
    return shot.money < shot.cost ? FireVerdict::NoMoney : FireVerdict::Fire;
}

void SetRapidFire(bool on) {
    SceneConst& scene = SceneConst::Instance();
    scene.FireCD = on ? ConstConfig::String2Float("CrazyFireCD", kDefaultRapidFireCD)
                      : ConstConfig::String2Float("FireCD", SceneConst::kDefaultFireCD);
    scene.bulletLimit = on ? kRapidBulletLimit : kBulletLimit;
}

}  // namespace tidehall
