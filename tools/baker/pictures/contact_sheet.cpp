/*
 * Draws the pictures of one sheet in labelled rows and writes them as a single PNG. The sheet is
 * loaded through a SheetLibrary, and its pictures are made as products, with the cache folder at
 * hand. Draw then embeds their PNGs in a new SVG, which RenderSvg turns into pixels. The products
 * must therefore have their bytes before Draw starts. The work runs inside Attempt, so a fault is
 * logged and comes back as false.
 */
#include "baker/pictures/contact_sheet.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "baker/fault.h"
#include "baker/pictures/bitmap.h"
#include "baker/pictures/picture.h"
#include "base/files.h"

namespace tidehall::baker {
namespace {

namespace fs = std::filesystem;

constexpr double kWidth = 1600;
constexpr double kGap = 12;
constexpr double kLabelHeight = 18;
// A rough width for one letter of a label, used to make the cell wide enough for its text.
constexpr double kLetterWidth = 6.6;
constexpr double kLongestSide = 780;  // at zoom 1; larger pictures are shown reduced

// The nearest folder above the sheet that holds the shared definitions, or else its own.
fs::path PicturesFolderOf(const fs::path& sheet) {
    // The walk needs an absolute path. It ends at the root folder, which has no relative part and
    // is not searched itself.
    for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / SheetLibrary::kSharedSheet)) return folder;
    }
    return sheet.parent_path();
}

std::string DataUrl(const std::string& png) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return fmt::format("data:image/png;base64,{}", text.get());
}

std::string Label(const Picture& picture) {
    const std::string& path = picture.paths.front();
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name. It is
    // escaped because it becomes text inside the SVG.
    const std::unique_ptr<gchar, decltype(&g_free)> name(g_markup_escape_text(path.c_str() + path.rfind('/') + 1, -1),
                                                         g_free);
    return name.get();
}

Bitmap Draw(const std::vector<Picture>& pictures, double zoom) {
    std::string body;
    double x = kGap, y = kGap, rowHeight = 0;
    for (const Picture& picture : pictures) {
        const auto [unitsWide, unitsHigh] = picture.size;
        // The smallest of three limits wins: the zoom, the longest side and the width of a row. At
        // zoom 1 a picture of 1560 x 400 units gets min(1, 0.5, 1.01) and is shown as 780 x 200.
        // The second limit grows with the zoom, the third does not.
        const double scale =
            std::min({zoom, zoom * kLongestSide / std::max(unitsWide, unitsHigh), (kWidth - 2 * kGap) / unitsWide});
        const double width = unitsWide * scale, height = unitsHigh * scale;
        const std::string label = Label(picture);
        const double cellWidth = std::ceil(std::max(width, label.size() * kLetterWidth));
        // A cell that is first in its row never starts a new one, so a very wide cell leaves no
        // empty row before it. The exchange adds the finished row's height and resets it for the
        // next.
        if (x > kGap && x + cellWidth + kGap > kWidth) {
            y += std::exchange(rowHeight, 0) + kGap;
            x = kGap;
        }
        const std::string box =
            fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y + kLabelHeight, width, height);
        body += fmt::format(R"(<text x="{}" y="{}">{}</text><rect {} fill="#2C5478"/><image {} href="{}"/>)", x,
                            y + kLabelHeight - 5, label, box, box, DataUrl(*picture.png->bytes));
        x += cellWidth + kGap;
        rowHeight = std::max(rowHeight, std::ceil(height) + kLabelHeight);
    }
    // The last row has not been added to y yet.
    const double height = y + rowHeight + kGap;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="WenQuanYi Micro Hei" )"
        R"(font-size="12" fill="#DCE8F5"><rect width="100%" height="100%" fill="#1D3A57"/>{}</svg>)",
        kWidth, height, body);
    return RenderSvg(svg, static_cast<int>(kWidth), static_cast<int>(height));
}

}  // namespace

bool WriteContactSheet(const ContactSheetOptions& options) {
    return Attempt(options.sheetFile, [&] {
        const fs::path sheet = fs::absolute(options.sheetFile).lexically_normal();
        const fs::path folder = PicturesFolderOf(sheet);
        // Joining an empty name leaves a slash at the end, which the library needs because it
        // simply puts the folder before each name.
        SheetLibrary library(folder / "");
        std::vector<Picture> pictures = PicturesOf(library.Get(sheet.lexically_relative(folder)));
        // An empty filter is found in any path, so it keeps all the pictures.
        std::erase_if(pictures, [&](const Picture& picture) {
            return picture.paths.front().find(options.only) == std::string::npos;
        });

        Products products;
        for (const Picture& picture : pictures) products.push_back(picture.png);
        Make(products, options.cacheFolder);
        if (pictures.empty()) Refuse("no pictures to show");
        // Draw reads the bytes of each picture without asking, so one that has none must end the
        // work here.
        if (!std::ranges::all_of(products, [](const auto& png) { return png->bytes.has_value(); }))
            Refuse("not all drawn");
        if (!ReplaceFile(options.pngFile, EncodePng(Draw(pictures, options.zoom))))
            Refuse("cannot write {}", options.pngFile);
    });
}

}  // namespace tidehall::baker
