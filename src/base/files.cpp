/*
 * Reads and replaces files as a whole and reports failure by an empty optional or false, without
 * saying why.
 */
#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/text.h"

namespace tidehall {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has become shorter since its size was taken fails here. An empty file is no
    // failure and gives an empty text.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    // The error can be ignored, because without the folder mkstemp fails.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // Lies beside the target, since a rename replaces a file in one step only within one file
    // system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    bool good = fchmod(descriptor, access == FileAccess::OwnerOnly ? 0600 : 0644) == 0;
    // A single write may take fewer bytes than it was given.
    while (good && !bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        good = written > 0;
        if (good) bytes.remove_prefix(written);
    }
    // close stands first so that the descriptor is released even after a failed write.
    good = close(descriptor) == 0 && good && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!good) unlink(temporary.c_str());
    return good;
}

bool StaysInsideFolder(std::string_view name) {
    // The length is given because the set contains a zero character, which would otherwise end it.
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    // Steps are judged one by one, so "a/../b" is refused although it would stay inside.
    return std::ranges::none_of(Split(name, '/'),
                                [](std::string_view step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace tidehall
