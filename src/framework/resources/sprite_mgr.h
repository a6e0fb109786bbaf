// Pictures by path. Assets keeps each one after its first load.
#pragma once

#include <string_view>

#include "base/handle.h"
#include "engine/assets/sprite.h"

namespace tidehall {

class Image;

namespace SpriteMgr {

// A missing picture is logged and gives an empty sprite.
Sprite Get(std::string_view path);
// For paths made from a server's value, where a missing picture is no fault of ours: empty, with a warning.
Sprite Find(std::string_view path);

void Set(const Handle<Image>& image, std::string_view path);
// Also gives the image the picture's own size.
void SetNative(const Handle<Image>& image, std::string_view path);

}  // namespace SpriteMgr
}  // namespace tidehall
