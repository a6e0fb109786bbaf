// Decides whether a shot of the own cannon may leave.
#pragma once

#include <cstdint>

namespace tidehall {

enum class FireVerdict { Fire, BadAngle, TooManyBullets, NoMoney };

struct ShotAttempt {
    float angle = 0;
    int liveBullets = 0;
    int bulletLimit = 0;
    int64_t money = 0;
    int64_t cost = 0;
};

FireVerdict JudgeShot(const ShotAttempt& shot);

// Sets the own cannon's pace and bullet limit in the scene's constants.
void SetRapidFire(bool on);

}  // namespace tidehall
