#include "framework/utils/file_tools.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "framework/utils/device.h"

namespace tidehall::FileTools {
namespace {

std::optional<std::string> FullPath(std::string_view fileName) {
    if (!HasFileAccess() || !StaysInsideFolder(fileName)) return std::nullopt;
    return fmt::format("{}/{}", Device::Instance().dataFolder, fileName);
}

bool Delete(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

}  // namespace

bool HasFileAccess() {
    return !Device::Instance().dataFolder.empty();
}

bool Save(std::string_view fileName, std::optional<std::string_view> bytes) {
    const std::optional<std::string> path = FullPath(fileName);
    if (!path) {
        Log::Warning("Cannot write {} in the data folder", fileName);
        return false;
    }
    const bool done = bytes ? ReplaceFile(*path, *bytes) : Delete(*path);
    if (!done) Log::Error("Cannot write {}", *path);
    return done;
}

std::optional<std::string> Load(std::string_view fileName) {
    const std::optional<std::string> path = FullPath(fileName);
    if (std::error_code error; !path || !std::filesystem::exists(*path, error)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(*path);
    if (!bytes) Log::Warning("Cannot read {}", *path);
    return bytes;
}

}  // namespace tidehall::FileTools
