// The idle fish objects and fish models, kept for the next spawn.
#pragma once

#include <memory>
#include <string>

#include "base/handle.h"
#include "base/singletion.h"
#include "framework/core/object_pool.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

class Fish;
class FishInfo;

class FishPools : public Singletion<FishPools> {
public:
    static constexpr const char* kModelFolder = "Games/Fish3D/Fish/";

    FishPools();
    ~FishPools() override;

    // Of the class that the kind needs.
    std::unique_ptr<Fish> TakeFish(FishType kind);
    void GiveBack(std::unique_ptr<Fish> fish);
    // Under the scene's fish layer. A missing template is logged and gives nothing.
    Handle<FishInfo> TakeModel(const std::string& name) { return m_models.Get(name); }
    void GiveBack(const std::string& name, Handle<FishInfo> model) { m_models.Add(name, model); }
    void Clear();

private:
    PoolManager<FishType, std::unique_ptr<Fish>> m_fish;
    PoolManager<std::string, Handle<FishInfo>> m_models;
};

}  // namespace tidehall
