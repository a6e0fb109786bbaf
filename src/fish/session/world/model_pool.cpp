#include "fish/session/world/model_pool.h"

#include "engine/scene/templates.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {

Handle<Node> ModelPool::Take(const std::string& name) {
    if (std::vector<Handle<Node>>& idle = m_idle[name]; !idle.empty()) {
        const Handle<Node> model = idle.back();
        idle.pop_back();
        return model;
    }
    const Handle<Node> model = Instantiate("Games/Fish3D/Bullet/" + name, *SceneConst::Instance().BulletParent);
    if (model) {
        model->SetName(name);
        model->SetActive(false);
    }
    return model;
}

void ModelPool::Release(const Handle<Node>& model) {
    if (!model) return;
    model->SetActive(false);
    m_idle[model->Name()].push_back(model);
}

void ModelPool::Clear() {
    for (const auto& [name, idle] : std::exchange(m_idle, {})) {
        for (const Handle<Node>& model : idle) {
            if (model) model->DestroyNow();
        }
    }
}

}  // namespace tidehall
