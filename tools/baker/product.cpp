/*
 * Gives products their bytes with as little work as it can. Make first tries the cache, then calls
 * itself for the inputs of whatever is still without bytes, and only then runs the make functions
 * in parallel. A product without bytes after its turn has failed, and those that need it are
 * passed over in turn.
 */
#include "baker/product.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>

#include "baker/fault.h"
#include "base/files.h"
#include "base/md5.h"

namespace tidehall::baker {
namespace {

// Keeps each product once, however many others share it, so that no two threads work on the same
// one.
Products Unmade(const Products& products) {
    Products unmade;
    std::set<const Product*> seen;
    for (const auto& product : products) {
        if (!product->bytes && seen.insert(product.get()).second) unmade.push_back(product);
    }
    return unmade;
}

// Entries begin with a digest of the rest, so that one cut short by a crash is made again.
class Cache {
public:
    explicit Cache(std::string folder) : m_folder(std::move(folder)) {}

    void Load(Product& product) const {
        constexpr size_t kDigestSize = 32;
        const auto entry = Holds(product) ? ReadFile(FileOf(product)) : std::nullopt;
        if (!entry || entry->size() < kDigestSize) return;
        const std::string_view bytes = std::string_view(*entry).substr(kDigestSize);
        // On a mismatch the product stays without bytes, is made again, and its entry is replaced.
        if (entry->starts_with(Md5Hex(bytes))) product.bytes = bytes;
    }

    // A cache that cannot be written only costs time.
    void Store(const Product& product) const {
        if (Holds(product)) std::ignore = ReplaceFile(FileOf(product), Md5Hex(*product.bytes) + *product.bytes);
    }

private:
    bool Holds(const Product& product) const { return product.worthCaching && !m_folder.empty(); }
    std::string FileOf(const Product& product) const {
        // The first two characters of the key name a subfolder: "3fa9" would lie in "3f/3fa9".
        return fmt::format("{}/{:.2}/{}", m_folder, product.key, product.key);
    }

    std::string m_folder;
};

}  // namespace

// Needs no make function, because Unmade leaves out whatever has bytes.
std::shared_ptr<Product> Given(std::string bytes, std::string place) {
    return std::make_shared<Product>(Product{.key = Md5Hex(bytes), .place = std::move(place), .bytes = bytes});
}

void Make(const Products& products, const std::string& cacheFolder) {
    if (products.empty()) return;
    const Cache cache(cacheFolder);
    Products wanted = Unmade(products);
    ForEachInParallel(wanted.size(), [&](size_t i) { cache.Load(*wanted[i]); });
    // Only what the cache lacked goes on, so the inputs of a cached product are not even looked
    // at.
    wanted = Unmade(wanted);

    Products inputs;
    for (const auto& product : wanted) inputs.insert(inputs.end(), product->inputs.begin(), product->inputs.end());
    // Ends when no inputs are left, so a product must not lead back to itself.
    Make(inputs, cacheFolder);

    ForEachInParallel(wanted.size(), [&](size_t i) {
        Product& product = *wanted[i];
        cache.Load(product);  // another checkout may have made it meanwhile
        // An input still without bytes has failed, and make functions such as the archive's read
        // the bytes unchecked.
        if (product.bytes || !Unmade(product.inputs).empty()) return;
        if (Attempt(product.place, [&] { product.bytes = product.make(product.inputs); })) cache.Store(product);
    });
}

std::string DefaultCacheFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fmt::format("{}/tidehall", cache);
    const char* home = std::getenv("HOME");
    return home ? fmt::format("{}/.cache/tidehall", home) : "";
}

// Each worker takes the next free index, so a slow item does not hold up the others. Returns when
// all are done, as the threads join on destruction; the counter is declared before them to outlive
// them. An exception that escapes from the work would end the program.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, and there must still be one worker.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i; (i = next++) < count;) work(i);
        });
    }
}

}  // namespace tidehall::baker
