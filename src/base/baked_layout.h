// The names on which the baker and the game agree.
#pragma once

#include <string_view>

namespace tidehall::baked {

// Folders of the baked folder.
constexpr std::string_view kResourceFolder = "resources/";
constexpr std::string_view kArchiveFolder = "archives/";
// In the archive folder: the name of each set's version list, one a line.
constexpr std::string_view kSetList = "sets.txt";
// Logical paths that begin so lie in archives.
constexpr std::string_view kArchivedPrefix = "Assets/";

// A sprite index has fields parted by tabs, and numbers by spaces. Each page is followed by its sprites:
//   page    logical path of the picture file    width height
//   sprite  logical path                        x y width height (pixels)  size(2)  border(4)  pivot(2)
constexpr std::string_view kSpriteIndexEnding = ".sprites";

// Sprites are known without the ending that some callers give them.
constexpr std::string_view SpriteKey(std::string_view path) {
    if (path.ends_with(".png") || path.ends_with(".jpg")) path.remove_suffix(4);
    return path;
}

}  // namespace tidehall::baked
