/*
 * Finds the streams of a tide layout and draws their paths. Drawing and export both go through
 * Items, so a stream switched off below the layout is left out of both.
 */
#include "fish/session/authoring/fish_tide_info.h"

#include "engine/scene/component_type.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/fish/fish_info.h"

namespace tidehall {

DEFINE_COMPONENT(FishTideItem, Component, fishKind, path, delay, dur, count)
DEFINE_COMPONENT(FishTideInfo, Component, kind, delayEnd)

FishType FishTideItem::Kind() const {
    return fishKind ? fishKind->FishKind : FishType::FISHCOUNT;
}

std::vector<FishTideItem*> FishTideInfo::Items() const {
    return CollectActive<FishTideItem>(GetNode());
}

void FishTideInfo::DrawPath() const {
    for (const FishTideItem* item : Items()) {
        // A stream without a path is passed over here, whereas the export rejects it.
        if (item->path) item->path->DrawPath();
    }
}

}  // namespace tidehall
