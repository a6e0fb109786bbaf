// What each step of the tutorial points at, and where its bubble lies.
#pragma once

#include <optional>

#include "hall/guild/tutorial/guide_config.h"
#include "hall/guild/tutorial/ui_guide.h"

namespace tidehall {

// The control that the step's hand points at. Empty when it has none, or its window is not open.
Handle<Node> GuideTarget(GuideStep step);
// Nothing when the step's target is missing.
std::optional<UIGuide::Pose> GuidePose(GuideStep step);

}  // namespace tidehall
