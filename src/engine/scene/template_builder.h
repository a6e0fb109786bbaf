// Makes the nodes and components that expanded markup describes.
#pragma once

#include <memory>

#include "engine/scene/markup.h"
#include "engine/scene/node.h"

namespace tidehall {

// The tree is outside the scene. A fault is a std::runtime_error that names the file and the line.
std::unique_ptr<Node> BuildTemplate(const Markup& top);

}  // namespace tidehall
