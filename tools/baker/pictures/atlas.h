// Packs pictures onto texture pages.
#pragma once

#include <vector>

#include "baker/pictures/picture.h"

namespace tidehall::baker {

struct Page {
    struct Cell {
        const Picture* picture;
        int x;
        int y;
    };

    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};

// Large pictures, and those of the atlas "none", get a page each.
std::vector<Page> PackAtlas(std::vector<const Picture*> pictures);

// The page's picture file.
std::shared_ptr<Product> PageProduct(const Page& page);

}  // namespace tidehall::baker
