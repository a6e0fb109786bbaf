// Pixels in the baker: RGBA8 with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tidehall::baker {

struct Bitmap {
    struct Pixel {
        uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsOpaque() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

// All refuse what they cannot do.
Bitmap RenderSvg(const std::string& svg, int width, int height);
Bitmap DecodePng(const std::string& bytes);
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap);

}  // namespace tidehall::baker
