// A picture in memory: RGBA8 with premultiplied alpha, rows from the top. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tidehall {

class Texture {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kLargestSide = 8192;

    // Yields the pixels, or none after logging why not.
    using Loader = std::function<std::vector<uint8_t>()>;

    // Pixels that are left out are transparent.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> pixels = {});
    // The loader runs when the pixels are first needed.
    static std::shared_ptr<Texture> Deferred(int width, int height, Loader loader);
    // Null unless the bytes are a PNG or JPEG file of at most kLargestSide each way.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    glm::vec2 Size() const { return {m_width, m_height}; }

    // Never 0 and never used twice in a process.
    uint64_t Id() const { return m_id; }
    // Starts at 1 and rises with each edit: a renderer uploads when it differs from what it last saw.
    uint32_t Revision() const { return m_revision; }

    // Always Width x Height x 4 bytes; transparent if the picture is broken.
    std::span<const uint8_t> Pixels() const;
    std::span<uint8_t> EditPixels();
    // Frees pixels that can be loaded again, as after an upload.
    void ReleasePixels() const;

    // A smoothly resampled copy.
    std::shared_ptr<Texture> Scaled(int width, int height) const;

    std::optional<std::string> EncodePng() const;
    // What is transparent becomes black.
    std::optional<std::string> EncodeJpeg(int quality = 90) const;

private:
    Texture(int width, int height);

    int m_width;
    int m_height;
    uint64_t m_id;
    uint32_t m_revision = 1;
    Loader m_loader;
    mutable std::vector<uint8_t> m_pixels;
};

}  // namespace tidehall
