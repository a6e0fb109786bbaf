/*
 * Gives folders and zip archives one interface: list the relative paths, then read one of them
 * whole. The two factories choose the kind, and callers share the result, so an archive stays open
 * while anyone holds it. Failed reads are logged here and return nothing.
 */
#include "engine/assets/file_store.h"

#include <zip.h>

#include <filesystem>

#include "base/files.h"
#include "base/log.h"

namespace tidehall {
namespace {

class Folder : public FileStore {
public:
    explicit Folder(std::string folder) : m_folder(std::move(folder)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        std::error_code missing;
        // With the error code, a missing folder yields an empty list.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder, missing)) {
            // Cutting off the folder's length leaves a relative path only if m_folder ends with
            // its separator; Read joins the two the same way.
            if (entry.is_regular_file()) paths.push_back(entry.path().native().substr(m_folder.size()));
        }
        return paths;
    }

    std::optional<std::string> Read(const std::string& path) const override {
        auto bytes = ReadFile(m_folder + path);
        if (!bytes) Log::Error("{}{}: cannot be read", m_folder, path);
        return bytes;
    }

private:
    std::string m_folder;
};

class Archive : public FileStore {
public:
    // Takes ownership of the open handle. zip_discard closes it without writing anything back.
    Archive(std::string file, zip_t* zip) : m_file(std::move(file)), m_zip(zip, zip_discard) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (zip_int64_t i = 0, count = zip_get_num_entries(m_zip.get(), 0); i < count; ++i) {
            const char* name = zip_get_name(m_zip.get(), i, 0);
            // Names ending in "/" are directories, which have no content to read.
            if (name && !std::string_view(name).ends_with('/')) paths.emplace_back(name);
        }
        return paths;
    }

    std::optional<std::string> Read(const std::string& path) const override {
        constexpr zip_uint64_t kLargestEntry = 64 * 1024 * 1024;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(m_zip.get(), path.c_str(), 0),
                                                                       zip_fclose);
        zip_stat_t facts;
        // The declared size is checked before it is used to allocate, so an entry above 64 MiB is
        // refused without reserving memory.
        if (entry && zip_stat(m_zip.get(), path.c_str(), 0, &facts) == 0 && facts.size <= kLargestEntry) {
            std::string bytes(facts.size, '\0');
            // The first read must fill the buffer and one more byte must find the end, so an entry
            // shorter or longer than declared is rejected.
            char beyond = 0;
            // The checksum is tested only by a read that meets the end.
            if (zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(entry.get(), &beyond, 1) == 0) {
                return bytes;
            }
        }
        Log::Error("{}: the entry {} is damaged", m_file, path);
        return std::nullopt;
    }

private:
    std::string m_file;
    std::unique_ptr<zip_t, decltype(&zip_discard)> m_zip;
};

}  // namespace

std::shared_ptr<FileStore> FileStore::OpenFolder(std::string folder) {
    return std::make_shared<Folder>(std::move(folder));
}

std::shared_ptr<FileStore> FileStore::OpenArchive(const std::string& file) {
    int code = 0;
    if (zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code)) return std::make_shared<Archive>(file, zip);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is logged before zip_error_fini releases it.
    Log::Error("{}: {}", file, zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
}

}  // namespace tidehall
