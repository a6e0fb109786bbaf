// What turns batches into pixels. This base is the null backend: it draws nothing.
#pragma once

#include "engine/render/batcher.h"

namespace tidehall {

class Backend {
public:
    virtual ~Backend() = default;

    virtual void DrawToScreen(const Batcher&, Color /*clear*/, Vec2 /*size*/) {}
    // Leaves the picture in the texture's pixels.
    virtual void DrawToTexture(const Batcher&, Color /*clear*/, Texture&) {}
};

}  // namespace tidehall
