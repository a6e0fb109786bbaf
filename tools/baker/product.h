// Bytes that are known by a key before they are made, so that only what is neither baked nor cached costs time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tidehall::baker {

struct Product;
using Products = std::vector<std::shared_ptr<Product>>;

struct Product {
    std::string key;    // a digest of everything that the bytes depend on
    std::string place;  // where in the content it comes from
    bool worthCaching = true;
    Products inputs;
    std::function<std::string(const Products& inputs)> make;
    std::optional<std::string> bytes;
};

// A product that is there already.
std::shared_ptr<Product> Given(std::string bytes, std::string place);

// Gives each its bytes, from the cache or by making them on all cores. One that fails is logged and stays empty.
void Make(const Products& products, const std::string& cacheFolder);

// Shared by all checkouts. Empty, for no cache, when the user has no home.
std::string DefaultCacheFolder();

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace tidehall::baker
