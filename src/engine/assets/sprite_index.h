// The sprites that the baked index files describe. Each is made when it is first asked for.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/file_store.h"
#include "engine/assets/sprite.h"

namespace tidehall {

class SpriteIndex {
public:
    // Reads one index, whose pages lie in the same store. Its sprites replace earlier ones of the same path.
    void Add(const std::shared_ptr<FileStore>& store, const std::string& indexPath);

    bool Has(std::string_view path) const;
    // Empty, and logged, when missing or broken.
    Sprite Get(std::string_view path);
    // The baked file of a picture that has its page to itself; nothing for one that shares it.
    std::optional<std::string> ReadAlone(std::string_view path);
    std::vector<std::string> List(std::string_view prefix) const;

private:
    struct Page {
        std::shared_ptr<FileStore> store;
        std::string file;
        std::shared_ptr<Texture> texture;
    };

    struct Entry {
        std::shared_ptr<const Page> page;
        std::string numbers;
        Sprite sprite;
    };

    std::map<std::string, Entry, std::less<>> m_entries;
};

// The keys of a sorted map that begin with the prefix.
std::vector<std::string> KeysWithPrefix(const auto& map, std::string_view prefix) {
    std::vector<std::string> keys;
    for (auto at = map.lower_bound(prefix); at != map.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

}  // namespace tidehall
