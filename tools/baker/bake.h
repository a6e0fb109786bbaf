// Turns the content folder into the baked folder that the game reads (docs/content.md).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tidehall::baker {

struct GeneratedFile {
    std::string path;  // logical
    std::string bytes;
};

// Makes files by program. It is given the content folder, ending with "/", and reports a fault with Refuse.
using Generator = std::function<std::vector<GeneratedFile>(const std::string& contentFolder)>;

struct BakeOptions {
    std::string contentFolder;
    std::string bakedFolder;
    std::string cacheFolder;  // empty for none
    std::vector<Generator> generators;
};

// Writes only what has changed, and removes what it wrote for sources that have gone. False after any fault, each of
// which is logged; what is sound is baked all the same.
bool Bake(const BakeOptions& options);

}  // namespace tidehall::baker
