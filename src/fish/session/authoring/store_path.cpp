/*
 * Numbers the active paths and then bakes them into rows, in scene order.
 */
#include "fish/session/authoring/store_path.h"

#include <map>

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/paths/path_group.h"

namespace tidehall {

DEFINE_COMPONENT(StorePath, Component, IsAutoOpen)

std::vector<SinglePath> StorePath::Do() {
    if (IsAutoOpen) {
        // Reaches direct children only, so a path switched off deeper down is still left out.
        for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetActive(true);
    }
    const std::vector<CreatePath*> paths = CollectActive<CreatePath>(GetNode());
    int nextId = 0;
    // Numbering is a loop of its own because a copy's row holds the id of the path it copies,
    // which may come later.
    for (CreatePath* path : paths) {
        // Ids of 5, 1500 and 0 become 0, 1500 and 1.
        if (path->id <= PathGroup::kSpecialIds) path->id = nextId++;
    }

    std::vector<SinglePath> rows;
    std::map<int, std::string> nameOfId;
    for (CreatePath* path : paths) {
        const SinglePath& row = rows.emplace_back(path->CreatPath());
        const auto [earlier, isNew] = nameOfId.emplace(row.id, row.PathName);
        if (!isNew) Log::Error("Path Have Id:{}|name:{},{}", row.id, row.PathName, earlier->second);
    }
    Log::Info("store path done");
    return rows;
}

}  // namespace tidehall
