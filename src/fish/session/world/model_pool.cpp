/*
 * Creates hidden models under the bullet layer and takes returned ones back for reuse by name.
 */
#include "fish/session/world/model_pool.h"

#include "engine/scene/templates.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/gun_config.h"

namespace tidehall {
namespace {

Handle<Node> MakeModel(const std::string& name) {
    const Handle<Node> model = Instantiate(GunCFG::kBulletFolder + name, *SceneConst::Instance().BulletParent);
    if (model) {
        // Release files the model under this name, so renaming one in use would put it among the
        // wrong copies.
        model->SetName(name);
        model->SetActive(false);
    }
    return model;
}

}  // namespace

ModelPool::ModelPool() : m_idle(MakeModel, [](const std::string&, Handle<Node>& model) { model->DestroyNow(); }) {}

void ModelPool::Release(const Handle<Node>& model) {
    if (!model) return;
    model->SetActive(false);
    m_idle.Add(model->Name(), model);
}

}  // namespace tidehall
