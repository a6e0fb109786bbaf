// The layout of one tide in the authoring scene, and its streams.
#pragma once

#include <vector>

#include "fish/session/authoring/draw_path_unit.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

class CreatePath;
class FishInfo;

class FishTideItem : public Component {
    COMPONENT(FishTideItem)

public:
    // FISHCOUNT for a stream without a model, which takes any kind.
    FishType Kind() const;

    Handle<FishInfo> fishKind;
    Handle<CreatePath> path;
    float delay = 0;
    float dur = 0;
    // The fish that the stream is laid out for, as a note to the author: the preview gives every stream 50, and in a
    // room the server decides.
    int count = 50;
};

class FishTideInfo : public DrawPathUnit {
    COMPONENT(FishTideInfo)

public:
    // The streams below this node.
    std::vector<FishTideItem*> Items() const;
    void DrawPath() const override;

    SceneKind kind{};
    float delayEnd = 0;
};

}  // namespace tidehall
