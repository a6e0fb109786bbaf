// Everything that a bake will hold, by logical path, and the archives that it is divided into.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/product.h"

namespace tidehall::baker {

using ProductsByPath = std::map<std::string, std::shared_ptr<Product>>;

class Plan {
public:
    // Reads which archives there are.
    explicit Plan(const std::string& archivesFile);

    // Refuses a path that is made twice or that no archive takes.
    void Add(const std::string& path, std::shared_ptr<Product> product);
    void AddTo(const std::string& archive, const std::string& path, std::shared_ptr<Product> product);
    // Empty for a built-in resource.
    std::string ArchiveOf(const std::string& path) const;

    // The files of the baked folder: resources, archives and version lists.
    ProductsByPath Files() const;

private:
    std::map<std::string, std::vector<std::string>> m_archivesBySet;
    std::map<std::string, std::string> m_archiveByPrefix;
    std::map<std::string, ProductsByPath> m_contentsByArchive;
};

// Refuses text that is not JSON.
void CheckJson(const std::string& text);

}  // namespace tidehall::baker
