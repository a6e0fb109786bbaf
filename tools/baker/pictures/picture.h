// The pictures that a sheet exports.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "baker/pictures/sheet.h"
#include "baker/product.h"

namespace tidehall::baker {

struct Picture {
    std::vector<std::string> paths;  // its own, then its aliases
    std::string atlas;               // empty for the sheet's own
    int width = 0;                   // pixels
    int height = 0;
    std::array<float, 2> size{};  // canvas units
    std::array<float, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::shared_ptr<Product> png;
};

std::vector<Picture> PicturesOf(const Sheet& sheet);

// A key for a product of the picture code: it changes with that code too.
std::string PictureKey(const std::string& description);

}  // namespace tidehall::baker
