#include "framework/resources/sprite_mgr.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"

namespace tidehall::SpriteMgr {

Sprite Get(std::string_view path) {
    return Assets::Instance().GetSprite(path);
}

Sprite Find(std::string_view path) {
    if (Assets::Instance().HasSprite(path)) return Get(path);
    Log::Warning("There is no picture {}", path);
    return {};
}

void Set(const Handle<Image>& image, std::string_view path) {
    image->SetSprite(Get(path));
}

void SetNative(const Handle<Image>& image, std::string_view path) {
    Set(image, path);
    image->SetNativeSize();
}

}  // namespace tidehall::SpriteMgr
