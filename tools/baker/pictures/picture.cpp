/*
 * Turns each symbol directly under a sheet's root into a Picture with its paths, pixel size,
 * slices and pivot. Nothing is drawn here. The symbol is extracted to SVG text of its own, and the
 * picture's product keeps that text and renders it when it is made. The product's key is a hash
 * over the same text, so the picture is the same product as long as the extracted text and the
 * code digest are.
 */
#include "baker/pictures/picture.h"

#include <cmath>

#include "baker/fault.h"
#include "baker/pictures/bitmap.h"
#include "baker/pictures/extract.h"
#include "baker/sources.h"
#include "base/baked_layout.h"
#include "base/md5.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

constexpr int kLargestSide = 4096;

template <size_t Count>
std::array<float, Count> Numbers(pugi::xml_node symbol, const char* attribute) {
    const std::string text = ReplaceAll(symbol.attribute(attribute).value(), ",", " ");
    const auto words = Words(text);
    // A single number stands for all of them: "4" for a border gives 4 4 4 4, as i % 1 is always
    // 0. A missing attribute has no words and is refused.
    if (words.size() != Count && words.size() != 1) Refuse("{} needs {} numbers", attribute, Count);
    std::array<float, Count> numbers;
    for (size_t i = 0; i < Count; ++i) numbers[i] = ReadNumber(words[i % words.size()]);
    return numbers;
}

// From the symbol, or else from the root.
const char* Setting(pugi::xml_node symbol, const char* attribute, const char* fallback = "") {
    // The fallback counts only when an attribute is absent. An empty one on the symbol therefore
    // overrides the root's.
    return symbol.attribute(attribute).as_string(symbol.parent().attribute(attribute).as_string(fallback));
}

std::vector<std::string> PathsOf(pugi::xml_node symbol) {
    auto names = Words(symbol.attribute("data-alias").value());
    // The symbol's own name must come first, because the contact sheet takes its label from the
    // first path. A data-name wins over the id.
    names.insert(names.begin(), symbol.attribute("data-name").as_string(symbol.attribute("id").value()));
    if (names.front().empty()) Refuse("a symbol needs an id or a data-name");
    std::vector<std::string> paths;
    for (std::string_view name : names) {
        paths.push_back(LogicalPath(Setting(symbol, "data-folder"), baked::SpriteKey(name)));
    }
    return paths;
}

int Pixels(float units, float scale) {
    const float pixels = std::round(units * scale);
    // The units are checked by themselves, because a negative side times a negative scale would
    // pass as positive: -10 * -2 is 20. A side of 10.4 units at scale 1.5 is 15.6 and becomes 16
    // pixels.
    if (units <= 0 || pixels < 1 || pixels > kLargestSide) Refuse("a side must be 1 to {} pixels", kLargestSide);
    return static_cast<int>(pixels);
}

Picture ReadPicture(const Sheet& sheet, pugi::xml_node symbol) {
    const auto [left, top, width, height] = Numbers<4>(symbol, "viewBox");
    const float scale = ReadNumber(Setting(symbol, "data-scale", "1"));
    Picture picture{.paths = PathsOf(symbol),
                    .atlas = Setting(symbol, "data-atlas"),
                    .width = Pixels(width, scale),
                    .height = Pixels(height, scale),
                    .size = {width, height}};
    if (symbol.attribute("data-slice")) {
        const auto& border = picture.border = Numbers<4>(symbol, "data-slice");
        // The border is in canvas units, like the viewBox. Opposite slices may meet but not cross.
        if (border[0] + border[2] > width || border[1] + border[3] > height) Refuse("the slices overlap");
    }
    if (symbol.attribute("data-pivot")) {
        const auto [x, y] = Numbers<2>(symbol, "data-pivot");
        // The pivot becomes a fraction of the picture, counted from the left and from the bottom.
        // In the viewBox "0 0 100 50" a pivot of "25 10" gives 0.25 and 1 - 0.2 = 0.8. Pixels has
        // already refused a width or height of zero, so the divisions hold.
        picture.pivot = {(x - left) / width, 1 - (y - top) / height};
    }
    const std::string svg = ExtractSymbol(sheet, symbol, picture.width, picture.height);
    picture.png =
        std::make_shared<Product>(Product{.key = PictureKey(svg),
                                          .place = sheet.PlaceOf(symbol),
                                          .make = [svg, w = picture.width, h = picture.height](const Products&) {
                                              return EncodePng(RenderSvg(svg, w, h));
                                          }});
    return picture;
}

}  // namespace

std::vector<Picture> PicturesOf(const Sheet& sheet) {
    std::vector<Picture> pictures;
    // Only direct children count, so a symbol inside a group or the definitions can be used but is
    // not exported.
    for (pugi::xml_node symbol : sheet.Root().children("symbol")) {
        // A refusal gets the symbol's line here and ends the reading of this sheet.
        pictures.push_back(At(sheet.PlaceOf(symbol), [&] { return ReadPicture(sheet, symbol); }));
    }
    return pictures;
}

std::string PictureKey(const std::string& description) {
    return Md5Hex(CODE_DIGEST + description);
}

}  // namespace tidehall::baker
