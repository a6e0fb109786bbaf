// The bake's step from sound recipes to clips.
#pragma once

#include <string>

#include "baker/plan.h"

namespace tidehall::baker {

// False after any fault, each of which is logged.
bool PlanSounds(Plan& plan, const std::string& folder);

}  // namespace tidehall::baker
