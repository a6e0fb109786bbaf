// The idle copies of bullet and net templates, hidden in the bullet layer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tidehall {

class ModelPool {
public:
    // A hidden copy of "Games/Fish3D/Bullet/" + name. Nothing when there is no such template, which is logged.
    Handle<Node> Take(const std::string& name);
    void Release(const Handle<Node>& model);
    void Clear();

private:
    // A copy keeps its template's name, which is the key.
    std::map<std::string, std::vector<Handle<Node>>> m_idle;
};

}  // namespace tidehall
