/*
 * Keeps fish objects by class and models by name, making new ones through the functions below when
 * a pool calls for them. The two are taken and given back separately, so a fish may get a
 * different model each time.
 */
#include "fish/session/fish/fish_pools.h"

#include "engine/scene/templates.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/fish/snake_fish.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {
namespace {

// All plain fish share one pool.
FishType Type2Key(FishType kind) {
    // FISHCOUNT stands here for every kind that needs no class of its own.
    return kind == FishType::SHEYAO || kind == FishType::SHEWANG ? kind : FishType::FISHCOUNT;
}

std::unique_ptr<Fish> MakeFish(FishType key) {
    if (key == FishType::SHEYAO) return std::make_unique<SnakeFish>();
    if (key == FishType::SHEWANG) return std::make_unique<SnakeFishKing>();
    return std::make_unique<Fish>();
}

Handle<FishInfo> MakeModel(const std::string& name) {
    const std::string path = FishPools::kModelFolder + name;
    if (Templates::Instance().Exists(path)) return Instantiate<FishInfo>(path, *SceneConst::Instance().FishParent);
    Log::Error("no fish:{}", name);
    return nullptr;
}

void DestroyModel(const std::string&, Handle<FishInfo>& model) {
    model->GetNode().DestroyNow();
}

}  // namespace

// Only models need a destroy function: a unique_ptr deletes its fish, but a handle leaves the node
// standing.
FishPools::FishPools() : m_fish(MakeFish), m_models(MakeModel, DestroyModel) {}

FishPools::~FishPools() = default;

std::unique_ptr<Fish> FishPools::TakeFish(FishType kind) {
    return m_fish.Get(Type2Key(kind));
}

void FishPools::GiveBack(std::unique_ptr<Fish> fish) {
    // Read before the fish is moved away.
    const FishType key = Type2Key(fish->Type());
    m_fish.Add(key, std::move(fish));
}

void FishPools::Clear() {
    m_fish.ClearAll();
    m_models.ClearAll();
}

}  // namespace tidehall
