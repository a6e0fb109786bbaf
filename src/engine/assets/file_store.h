// A place that content files are read from: a folder or a zip archive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tidehall {

class FileStore {
public:
    static std::shared_ptr<FileStore> OpenFolder(std::string folder);
    // Null, and logged, when the archive is broken. It stays readable even if its file is replaced.
    static std::shared_ptr<FileStore> OpenArchive(const std::string& file);

    virtual ~FileStore() = default;

    virtual std::vector<std::string> Paths() const = 0;
    // For one of Paths. A failure is logged.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

}  // namespace tidehall
