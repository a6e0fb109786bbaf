/*
 * Sorts pictures by height, packs the smaller ones in shelves onto shared pages and gives each of
 * the rest a page of its own. A page only points to its pictures, so they must stay in place until
 * its product is made up. That product takes the pictures' PNGs as inputs and, when it is made,
 * decodes them and pastes them at the corners noted here. Inputs and corners are filled in the
 * same loop, because the pasting pairs them by index.
 */
#include "baker/pictures/atlas.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/pictures/bitmap.h"

namespace tidehall::baker {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSharedArea = 512 * 1024;
// Each picture's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int kMargin = 2;

bool StandsAlone(const Picture& picture) {
    // An area of 724 x 724 (524176) may still share a page, while 725 x 725 (525625) is over the
    // limit. The longest side that can share is 2044, because 2044 + 4 fills the page exactly.
    return picture.atlas == "none" || picture.width * picture.height > kLargestSharedArea ||
           std::max(picture.width, picture.height) + 2 * kMargin > kPageSide;
}

// Fills shelves from left to right. Pictures must come tallest first.
class ShelfPacker {
public:
    void Place(const Picture& picture) {
        const int width = picture.width + 2 * kMargin, height = picture.height + 2 * kMargin;
        // Only the width is checked. As the tallest come first, a shelf that is already open is at
        // least as high as this picture. A cell 104 wide still fits where 1944 is used.
        const auto roomy =
            std::ranges::find_if(m_shelves, [&](const Shelf& shelf) { return shelf.used + width <= kPageSide; });
        Shelf& shelf = roomy == m_shelves.end() ? AddShelf(height) : *roomy;
        Page& page = pages[shelf.page];
        page.cells.push_back({&picture, shelf.used + kMargin, shelf.top + kMargin});
        shelf.used += width;
        page.width = std::max(page.width, shelf.used);
    }

    std::vector<Page> pages;

private:
    struct Shelf {
        size_t page;
        int top;
        int used = 0;
    };

    Shelf& AddShelf(int height) {
        // A page's height is the sum of its shelves, so the new shelf starts where the last one
        // ended. The reference returned is good only until the next shelf is added.
        size_t page = 0;
        while (page < pages.size() && pages[page].height + height > kPageSide) ++page;
        if (page == pages.size()) pages.emplace_back();
        m_shelves.push_back({page, pages[page].height});
        pages[page].height += height;
        return m_shelves.back();
    }

    std::vector<Shelf> m_shelves;
};

void PasteWithMargin(Bitmap& page, const Bitmap& picture, int left, int top) {
    // Coordinates outside the picture are clamped to its nearest edge pixel, which makes the
    // margin. The page's bounds cut the margin off for a picture at 0, 0 on its own page, where no
    // room was kept for it.
    for (int y = std::max(top - kMargin, 0); y < std::min(top + picture.height + kMargin, page.height); ++y) {
        for (int x = std::max(left - kMargin, 0); x < std::min(left + picture.width + kMargin, page.width); ++x) {
            page.At(x, y) =
                picture.At(std::clamp(x - left, 0, picture.width - 1), std::clamp(y - top, 0, picture.height - 1));
        }
    }
}

}  // namespace

std::vector<Page> PackAtlas(std::vector<const Picture*> pictures) {
    // A stable sort keeps pictures of equal height in the order given, so the same input packs the
    // same way.
    std::ranges::stable_sort(pictures, std::greater(), &Picture::height);
    ShelfPacker packer;
    for (const Picture* picture : pictures) {
        if (!StandsAlone(*picture)) packer.Place(*picture);
    }
    for (const Picture* picture : pictures) {
        if (StandsAlone(*picture)) packer.pages.push_back({picture->width, picture->height, {{picture, 0, 0}}});
    }
    return packer.pages;
}

std::shared_ptr<Product> PageProduct(const Page& page) {
    auto product = std::make_shared<Product>(Product{.place = page.cells.front().picture->png->place});
    std::string description = fmt::format("page {} {}", page.width, page.height);
    std::vector<std::pair<int, int>> corners;
    for (const auto& [picture, x, y] : page.cells) {
        // Keys and positions both go into the page's key, so a changed picture or a moved one
        // gives a new page.
        description += fmt::format(" {} {} {}", picture->png->key, x, y);
        product->inputs.push_back(picture->png);
        corners.emplace_back(x, y);
    }
    product->key = PictureKey(description);
    // Size and corners are captured by value, so the function does not need the page to live on.
    product->make = [width = page.width, height = page.height, corners](const Products& pictures) {
        Bitmap bitmap(width, height);
        for (size_t i = 0; i < corners.size(); ++i) {
            PasteWithMargin(bitmap, DecodePng(*pictures[i]->bytes), corners[i].first, corners[i].second);
        }
        // JPEG has no alpha, so only an opaque picture may use it. Shared pages and small pictures
        // stay PNG.
        const bool isBackdrop = corners.size() == 1 && width * height > kLargestSharedArea && bitmap.IsOpaque();
        return isBackdrop ? EncodeJpeg(bitmap) : EncodePng(bitmap);
    };
    return product;
}

}  // namespace tidehall::baker
