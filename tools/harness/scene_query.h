// What a player could find on the screen, for tests and scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tidehall {

// The active nodes that a path names, the nearest first. Each step may lie at any depth and is a node's name or the
// whole of its text. "step#2" keeps only the third match, counted as one reads: from the top, then from the left.
std::vector<Node*> FindActive(std::string_view path);

// What the node itself says, without colour tags.
std::optional<std::string> TextOn(const Node& node);
// Whether a text that is on the screen, and neither faded out nor clipped away, contains this.
bool IsTextShown(std::string_view part, const Node& within);

// Where a finger reaches a node, or else what is in the way.
struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
};
Aim AimAt(const Node& node);

// The active nodes, one to a line, with their texts and their places on the screen.
std::string DescribeTree(const Node& top);

}  // namespace tidehall
