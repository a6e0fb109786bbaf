/*
 * Keeps pictures as premultiplied RGBA8, decodes and encodes them, and scales them. Pixels() is
 * the gate to the buffer: it runs the loader if nothing is held and brings the buffer to its full
 * size, so the methods that edit, scale or encode call it first. Editing drops the loader, because
 * the buffer is then the only copy of the picture and ReleasePixels must leave it alone.
 */
#include "engine/assets/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace tidehall {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kChannels = Texture::kBytesPerPixel;
constexpr int kAlpha = 3;

uint64_t NewId() {
    // Incremented before it is returned, so the first id is 1 and 0 stays free to mean no texture.
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * height * kChannels;
}

int BigEndian16(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

// The longer side that the header claims, read before decoding so that a small file cannot ask for gigabytes.
std::optional<int> DeclaredSide(std::string_view bytes) {
    constexpr size_t kPngWidth = 16, kPngHeight = 20;
    if (bytes.starts_with("\x89PNG") && bytes.size() >= kPngHeight + 4) {
        // Width and height are 32-bit big-endian numbers. If either has a nonzero upper half, that
        // side is at least 65536 and counts as too large; otherwise the lower halves are the
        // sizes.
        if (BigEndian16(bytes, kPngWidth) || BigEndian16(bytes, kPngHeight)) return INT_MAX;
        return std::max(BigEndian16(bytes, kPngWidth + 2), BigEndian16(bytes, kPngHeight + 2));
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    constexpr size_t kFrameHeaderSize = 9;
    // Walks the JPEG segments that follow the two-byte start marker, looking for a frame header.
    // The bound leaves nine bytes to read, which covers the height at offset 5 and the width at
    // offset 7.
    for (size_t at = 2; at + kFrameHeaderSize <= bytes.size() && bytes[at] == '\xFF';) {
        const char marker = bytes[at + 1];
        if (std::string_view("\xC0\xC1\xC2\xC9\xCA").find(marker) != std::string_view::npos) {
            return std::max(BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 7));
        }
        // A segment's length includes its own two bytes but not the marker's, hence the 2: from
        // position 2, a length of 16 leads to 20. A second 0xFF is fill before the marker and is
        // passed one byte at a time.
        at += marker == '\xFF' ? 1 : 2 + BigEndian16(bytes, at + 2);
    }
    return std::nullopt;
}

template <class Save>
std::optional<std::string> Encode(std::vector<uint8_t> pixels, int width, int height, Save save) {
    // The surface borrows the buffer instead of copying it, so `pixels` has to outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return std::nullopt;
    std::string bytes;
    // An output stream that appends to `bytes`. Its write callback returns the number of items,
    // not bytes, as SDL expects.
    SDL_RWops output{};
    output.hidden.unknown.data1 = &bytes;
    output.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    output.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &output) != 0) return std::nullopt;
    return bytes;
}

// Resamples each row with a tent filter and writes the result transposed, so that two passes scale both ways.
std::vector<uint8_t> ScaleRowsTransposed(std::span<const uint8_t> from, int width, int height, int newWidth) {
    std::vector<uint8_t> to(ByteCount(height, newWidth));
    const float step = static_cast<float>(width) / newWidth;
    // When shrinking, the tent widens with the step so that every source pixel contributes; when
    // enlarging it stays at 1, which blends neighbouring pixels linearly.
    const float radius = std::max(step, 1.0f);
    for (int x = 0; x < newWidth; ++x) {
        // The centre of the new pixel in source coordinates. From 8 pixels to 4, step and radius
        // are 2; x = 1 has its centre at 2.5 and takes pixels 1 to 4 with weights 0.25, 0.75, 0.75
        // and 0.25.
        const float centre = (x + 0.5f) * step - 0.5f;
        const int first = std::max(static_cast<int>(std::ceil(centre - radius)), 0);
        const int last = std::min(static_cast<int>(centre + radius), width - 1);
        for (int y = 0; y < height; ++y) {
            float sum[kChannels] = {};
            float total = 0;
            for (int i = first; i <= last; ++i) {
                const float weight = 1 - std::abs(i - centre) / radius;
                const uint8_t* pixel = &from[ByteCount(width, y) + i * kChannels];
                for (int c = 0; c < kChannels; ++c) sum[c] += weight * pixel[c];
                total += weight;
            }
            uint8_t* pixel = &to[ByteCount(height, x) + y * kChannels];
            // Dividing by the weights actually used keeps the brightness even at the edges, where
            // part of the tent is cut off.
            for (int c = 0; c < kChannels; ++c) pixel[c] = static_cast<uint8_t>(sum[c] / total + 0.5f);
        }
    }
    return to;
}

}  // namespace

// Sizes are clamped, so a texture has at least one pixel and may differ from the size asked for.
Texture::Texture(int width, int height)
    : m_width(std::clamp(width, 1, kLargestSide)), m_height(std::clamp(height, 1, kLargestSide)), m_id(NewId()) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->m_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Loader loader) {
    auto texture = FromPixels(width, height);
    texture->m_loader = std::move(loader);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    // An unrecognised header counts as INT_MAX, so anything but PNG or JPEG is turned away before
    // SDL_image sees it. The first test keeps the cast to int below in range.
    if (bytes.size() > INT_MAX || DeclaredSide(bytes).value_or(INT_MAX) > kLargestSide) return nullptr;
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;

    // SDL premultiplies only ARGB8888, but treats the three colours alike, and alpha is the same byte in both.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    std::vector<uint8_t> pixels(ByteCount(rgba->w, rgba->h));
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), rgba->w * kChannels);
    return FromPixels(rgba->w, rgba->h, std::move(pixels));
}

std::span<const uint8_t> Texture::Pixels() const {
    if (m_pixels.empty() && m_loader) m_pixels = m_loader();
    // Missing bytes are filled with zeros, which is transparent. The buffer is then no longer
    // empty, so a loader that failed is not run again until the pixels are released.
    m_pixels.resize(ByteCount(m_width, m_height));
    return m_pixels;
}

std::span<uint8_t> Texture::EditPixels() {
    Pixels();
    m_loader = nullptr;
    // The revision rises when the span is handed out, not when it is written to, so later writes
    // through a kept span need another call to be noticed.
    ++m_revision;
    return m_pixels;
}

void Texture::ReleasePixels() const {
    // Assigning a new vector gives the memory back, whereas clear() would keep the capacity.
    if (m_loader) m_pixels = std::vector<uint8_t>();
}

std::shared_ptr<Texture> Texture::Scaled(int width, int height) const {
    auto scaled = FromPixels(width, height);
    // Scaling 100 by 50 to 20 by 10 passes through a transposed picture of 50 by 20, which the
    // second pass turns upright. The sizes are taken from `scaled`, as its constructor may have
    // clamped them. Premultiplied colours can be averaged directly, without transparent pixels
    // tinting their neighbours.
    const auto columns = ScaleRowsTransposed(Pixels(), m_width, m_height, scaled->m_width);
    scaled->m_pixels = ScaleRowsTransposed(columns, m_height, scaled->m_width, scaled->m_height);
    return scaled;
}

// Without row filters and with light compression: larger files, written several times as quickly. The game's own
// PNG files are caches and pictures of the screen, which are read back rather than sent out.
std::optional<std::string> Texture::EncodePng() const {
    Pixels();
    std::vector<uint8_t> straight = m_pixels;
    for (uint8_t *pixel = straight.data(), *end = pixel + straight.size(); pixel != end; pixel += kChannels) {
        const int alpha = pixel[kAlpha];
        // Alpha 0 would divide by zero, and at 255 the colours are already straight.
        if (alpha == 0 || alpha == 255) continue;
        // PNG stores straight alpha, so the multiplication is undone, rounding up: colour 64 at
        // alpha 128 gives (16320 + 127) / 128 = 128. The cap holds colours that exceed their
        // alpha.
        for (int c = 0; c < kAlpha; ++c) pixel[c] = std::min((pixel[c] * 255 + alpha - 1) / alpha, 255);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_width),
                    .height = static_cast<png_uint_32>(m_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the file. The write call replaces it with the bytes used, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr);
    png_image_free(&image);
    if (!written) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> Texture::EncodeJpeg(int quality) const {
    Pixels();
    // JPEG has no alpha. Premultiplied colours without it look as if laid over black.
    return Encode(m_pixels, m_width, m_height, [quality](SDL_Surface* surface, SDL_RWops* output) {
        return IMG_SaveJPG_RW(surface, output, SDL_FALSE, quality);
    });
}

}  // namespace tidehall
