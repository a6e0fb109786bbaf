// Loads that answer on a later frame.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/node.h"

namespace tidehall::ResourceMgr {

// Hands over the template's own tree, for cloning; nothing if it is missing. Dropped when the callback's owner ends.
void LoadObjectByPath(std::string path, Callback<Handle<Node>> onLoaded);

}  // namespace tidehall::ResourceMgr
