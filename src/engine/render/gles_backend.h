// Draws with OpenGL ES 2.0. A context must be current for as long as it lives.
#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/backend.h"

namespace tidehall {

class GlesBackend : public Backend {
public:
    GlesBackend();
    ~GlesBackend() override;

    void DrawToScreen(const Batcher& batches, Color clear, Vec2 size) override;
    void DrawToTexture(const Batcher& batches, Color clear, Texture& target) override;

private:
    // Filling pixels is what a frame costs, so each batch gets a shader with only the features that it uses.
    enum Feature { kTextured = 1, kMasked = 2, kEffects = 4, kPaired = 8, kFeatureSets = 16 };

    struct Program {
        unsigned name = 0;
        int view = -1;
    };

    struct Upload {
        unsigned name = 0;
        uint32_t revision = 0;
        size_t bytes = 0;
        uint64_t lastUse = 0;
        bool opaque = false;
    };

    void Draw(const Batcher& batches, Color clear, Vec2 size, bool topRowFirst);
    void DrawBatch(const Batch& batch, const Vec4& view);
    const Program& ProgramFor(int features);
    const Upload& Bind(const Texture& texture, int unit);
    // Binds the batch's pictures.
    bool IsPictureOpaque(const BatchNeeds& needs);
    void EvictOldUploads();

    std::array<Program, kFeatureSets> m_programs;
    std::array<unsigned, 2> m_buffers{};
    std::unordered_map<uint64_t, Upload> m_uploads;
    size_t m_uploadedBytes = 0;
    uint64_t m_pass = 0;
};

}  // namespace tidehall
