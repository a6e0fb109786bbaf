// The idle copies of bullet and net templates, hidden in the bullet layer.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "framework/core/object_pool.h"

namespace tidehall {

class ModelPool {
public:
    ModelPool();

    // A hidden copy of "Games/Fish3D/Bullet/" + name. Nothing when there is no such template, which is logged.
    Handle<Node> Take(const std::string& name) { return m_idle.Get(name); }
    void Release(const Handle<Node>& model);
    void Clear() { m_idle.ClearAll(); }

private:
    // A copy keeps its template's name, which is the key.
    PoolManager<std::string, Handle<Node>> m_idle;
};

}  // namespace tidehall
