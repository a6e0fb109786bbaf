/*
 * Turns SVG text and PNG bytes into bitmaps, and bitmaps into PNG or JPEG bytes. SVG is drawn by
 * librsvg through Cairo straight into the bitmap's memory, and then converted in place from
 * Cairo's premultiplied words to straight alpha. PNG goes through libpng's simplified interface
 * and JPEG through GdkPixbuf. When one of these libraries reports a failure, its message is passed
 * on as a refusal.
 */
#include "baker/pictures/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "baker/fault.h"

namespace tidehall::baker {
namespace {

template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

[[noreturn]] void RefuseFor(GError* error) {
    // The text is copied first, because clearing the error frees it, and Refuse does not return.
    const std::string message = error ? error->message : "the picture library failed";
    g_clear_error(&error);
    Refuse("{}", message);
}

// Cairo keeps a pixel as one premultiplied ARGB word.
Bitmap::Pixel FromCairo(Bitmap::Pixel stored) {
    // Until this conversion the pixel's fields hold Cairo's bytes, not the colours they are named
    // for. Shifting the whole word gives the channels whatever the byte order.
    const auto word = std::bit_cast<uint32_t>(stored);
    const uint32_t alpha = word >> 24;
    // Nothing can be recovered from a fully transparent pixel, and the division below needs an
    // alpha above zero.
    if (alpha == 0) return {};
    // Rounded up, because the game rounds down when it multiplies again.
    const auto channel = [&](int shift) -> uint8_t {
        // With a stored 100 and alpha 128 this gives 25627 / 128 = 200, and 200 * 128 / 255 rounds
        // down to 100 again. Rounding down here would give 199, which comes back as 99.
        return std::min(((word >> shift & 255) * 255 + alpha - 1) / alpha, 255u);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

bool Bitmap::IsOpaque() const {
    // Seams between abutting shapes leave a trace of transparency that nobody means.
    constexpr int kNearlyOpaque = 250;
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha >= kNearlyOpaque; });
}

Bitmap RenderSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    // The stream reads the string's memory without copying it, so the string must outlive the
    // stream.
    const Object<GInputStream> input(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr),
                                     g_object_unref);
    const Object<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(input.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) RefuseFor(error);

    // New pixels are zero, which Cairo reads as transparent. It draws into this memory, four bytes
    // to a pixel with no padding between rows.
    Bitmap bitmap(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the result is looked at, so that Cairo is done with the pixels and
    // a refusal leaks neither.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) RefuseFor(error);
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), FromCairo);
    return bitmap;
}

Bitmap DecodePng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) Refuse("{}", image.message);
    // The first call has read the size from the header. The format set between the two calls makes
    // libpng convert any kind of PNG to the four bytes of a Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) Refuse("{}", image.message);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    // Without row filters: a little larger, and much quicker both to write and to read.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer. The write replaces it with the real length, to which
    // the string is cut at the end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        Refuse("{}", image.message);
    }
    return bytes.substr(0, size);
}

std::string EncodeJpeg(const Bitmap& bitmap) {
    // The pixbuf borrows the bitmap's pixels and has no function to free them, so the bitmap stays
    // their owner.
    const Object<GdkPixbuf> pixbuf(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(bitmap.pixels.data()), GDK_COLORSPACE_RGB, TRUE, 8,
                                 bitmap.width, bitmap.height, bitmap.width * 4, nullptr, nullptr),
        g_object_unref);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", &error, "quality", "95", nullptr))
        RefuseFor(error);
    // The buffer belongs to GLib, so it is copied and then given back with g_free.
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

}  // namespace tidehall::baker
