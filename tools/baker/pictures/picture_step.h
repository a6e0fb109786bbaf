// The bake's step from SVG sheets to atlas pages and sprite indexes.
#pragma once

#include <string>

#include "baker/plan.h"

namespace tidehall::baker {

// False after any fault, each of which is logged.
bool PlanPictures(Plan& plan, const std::string& folder);

}  // namespace tidehall::baker
