#include "framework/resources/resource_mgr.h"

#include "base/log.h"
#include "engine/scene/task.h"
#include "engine/scene/templates.h"
#include "framework/core/x_debug.h"

namespace tidehall::ResourceMgr {

void LoadObjectByPath(std::string path, Callback<Handle<Node>> onLoaded) {
    if (!onLoaded.IsSet()) return Log::Info("act is null");
    const auto load = [path = std::move(path), onLoaded] {
        const bool exists = Templates::Instance().Exists(path);
        if (!exists) XDebug::LogError("{}  加载失败", path);
        onLoaded(exists ? Templates::Instance().Load(path) : nullptr);
    };
    Delay(0, {&onLoaded, load});
}

}  // namespace tidehall::ResourceMgr
