// The authoring scene, from which the path, fish, tide and skin tables and the server's XML are made.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tidehall {

constexpr const char* kAuthoringScene = "Authoring/FishAuthoring";

struct ExportedFile {
    std::string path;
    std::string text;
};

// All the files, or none if the scene has a fault, which is logged.
std::vector<ExportedFile> ExportFishTables(Node& scene);

// Every T at or below `top` that is not switched off, in scene order. The tree need not be in the scene.
template <class T>
void CollectActive(const Node& top, std::vector<T*>& found) {
    if (T* component = top.FindComponent<T>()) found.push_back(component);
    for (const auto& child : top.Children()) {
        if (child->IsActiveSelf()) CollectActive(*child, found);
    }
}

template <class T>
std::vector<T*> CollectActive(const Node& top) {
    std::vector<T*> found;
    CollectActive(top, found);
    return found;
}

}  // namespace tidehall
