/*
 * Divides products among archives by path and works out the files of the baked folder. The
 * constructor reads from JSON which archives each set has and which path prefixes each archive
 * takes; Add and AddTo then file each product under an archive, with the empty name standing for
 * built-in resources. Files comes last, since it sees only what has been added by then: it wraps
 * the contents of each archive in a further product, whose key is ready before any bytes are, and
 * writes those keys into the version lists. The zipping itself waits until such a product is made.
 */
#include "baker/plan.h"

#include <zip.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "baker/fault.h"
#include "baker/sources.h"
#include "base/baked_layout.h"
#include "base/md5.h"

namespace tidehall::baker {
namespace {

// libzip fills in static tables, without a lock, the first time that it opens anything.
zip_t* OpenForWriting(zip_source_t* source) {
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    return zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
}

// Expects paths and entries in the same order, and each entry to have its bytes already.
std::string Zip(const std::vector<std::string>& paths, const Products& entries) {
    constexpr zip_uint16_t kFirstDosDate = 0x21;  // no real date, so that equal content gives equal bytes
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* zip = OpenForWriting(buffer.get());
    if (!zip) Refuse("cannot start the archive");
    // A successful open takes over the caller's reference to the source, and closing or discarding
    // the archive drops it. This second reference keeps the buffer readable afterwards. After a
    // failed open the source is still ours alone, hence the check first.
    zip_source_keep(buffer.get());
    bool good = true;
    for (size_t i = 0; good && i < paths.size(); ++i) {
        const std::string& bytes = *entries[i]->bytes;
        // Anything with a zero byte is stored as it is; the rest, even an empty entry, is
        // deflated.
        const bool isText = bytes.find('\0') == std::string::npos;
        // The 0 means that libzip borrows the bytes without freeing them. It reads them only in
        // zip_close, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        good = zip_file_add(zip, paths[i].c_str(), source, ZIP_FL_ENC_UTF_8) >= 0 &&
               zip_set_file_compression(zip, i, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0 &&
               zip_file_set_dostime(zip, i, 0, kFirstDosDate, 0) == 0;
    }
    // A failed zip_close leaves the archive open, so both kinds of failure need the discard.
    if (!good || zip_close(zip) != 0) {
        zip_discard(zip);
        Refuse("cannot write the archive");
    }
    zip_stat_t facts;
    if (zip_source_stat(buffer.get(), &facts) != 0 || zip_source_open(buffer.get()) != 0) Refuse("lost the archive");
    std::string bytes(facts.size, '\0');
    if (zip_source_read(buffer.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) Refuse("lost the archive");
    return bytes;
}

// Paths and inputs are filled by one loop, which gives Zip its matching order. The map is sorted,
// so the key does not depend on the order in which products were added.
std::shared_ptr<Product> ArchiveProduct(const std::string& name, const ProductsByPath& contents) {
    auto archive = std::make_shared<Product>(Product{.place = name, .worthCaching = false});
    std::vector<std::string> paths;
    for (const auto& [path, product] : contents) {
        paths.push_back(path);
        archive->inputs.push_back(product);
        // The path counts too, so that a renamed entry changes the archive's key.
        archive->key += path + product->key;
    }
    archive->key = Md5Hex(archive->key);
    archive->make = [paths](const Products& entries) { return Zip(paths, entries); };
    return archive;
}

}  // namespace

Plan::Plan(const std::string& archivesFile) {
    using Sets = std::map<std::string, std::map<std::string, std::vector<std::string>>>;
    try {
        for (const auto& [set, archives] : nlohmann::json::parse(ReadSource(archivesFile)).get<Sets>()) {
            auto& names = m_archivesBySet[LogicalPath("", set)];
            for (const auto& [archive, prefixes] : archives) {
                names.push_back(LogicalPath("", archive));
                for (const std::string& prefix : prefixes) m_archiveByPrefix[prefix] = archive;
            }
        }
    } catch (const nlohmann::json::exception& fault) {
        // Covers broken JSON as well as JSON of another shape than Sets.
        throw PlacedFault(archivesFile, fault.what());
    }
}

void Plan::Add(const std::string& path, std::shared_ptr<Product> product) {
    AddTo(ArchiveOf(path), path, std::move(product));
}

std::string Plan::ArchiveOf(const std::string& path) const {
    if (!path.starts_with(baked::kArchivedPrefix)) return {};
    // Backwards, so that a longer prefix comes before the shorter one that it extends.
    for (auto entry = m_archiveByPrefix.rbegin(); entry != m_archiveByPrefix.rend(); ++entry) {
        // With the prefixes "a/" and "a/b/", the path "a/b/c" meets "a/b/" first.
        if (path.starts_with(entry->first)) return entry->second;
    }
    Refuse("no archive takes {}", path);
}

void Plan::AddTo(const std::string& archive, const std::string& path, std::shared_ptr<Product> product) {
    // A duplicate leaves the first product in place, so the message can name where that one comes
    // from. Only paths within the same archive clash.
    const auto [entry, added] = m_contentsByArchive[archive].emplace(path, std::move(product));
    if (!added) Refuse("{} is already made by {}", path, entry->second->place);
}

ProductsByPath Plan::Files() const {
    ProductsByPath files;
    const std::string resources(baked::kResourceFolder), archives(baked::kArchiveFolder);
    if (const auto builtIn = m_contentsByArchive.find(""); builtIn != m_contentsByArchive.end()) {
        for (const auto& [path, product] : builtIn->second) files[resources + path] = product;
    }
    std::string setList;
    for (const auto& [set, names] : m_archivesBySet) {
        std::string versions;
        for (const std::string& name : names) {
            const auto contents = m_contentsByArchive.find(name);
            // An archive that got no contents is neither written nor listed.
            if (contents == m_contentsByArchive.end()) continue;
            const auto& archive = files[archives + name] = ArchiveProduct(name, contents->second);
            versions += fmt::format("{}|{}\n", name, archive->key);
        }
        // A set whose archives are all empty still gets its file, with nothing in it.
        files[archives + set] = Given(versions, set);
        setList += set + '\n';
    }
    files[archives + std::string(baked::kSetList)] = Given(setList, "the list of sets");
    return files;
}

void CheckJson(const std::string& text) {
    try {
        // Only the exception matters; the parsed value is dropped.
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& fault) {
        Refuse("{}", fault.what());
    }
}

}  // namespace tidehall::baker
