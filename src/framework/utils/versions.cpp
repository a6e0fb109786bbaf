#include "framework/utils/versions.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "engine/assets/assets.h"
#include "framework/utils/device.h"

namespace tidehall::GameUtils {

std::string GetAppVersion() {
    constexpr uint32_t version = GetPlazaVersionLogin();
    return fmt::format("{}.{}.{}.{}", getProductVer(version), getMainVer(version), getSubVer(version),
                       getBuildVer(version));
}

std::string GetPlazaisFixationVersionLogin(bool throughGateways) {
    return fmt::format("{:d}{}Ver:{}", GameUtilsParameter::Instance().isAccountBtnShow, throughGateways ? 'R' : 'D',
                       GetAppVersion());
}

void SetHotSeverURL(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) GameUtilsParameter::Instance().hotSeverURL = url;
}

std::string GetHotSeverURL() {
    const std::string& base = GameUtilsParameter::Instance().hotSeverURL;
    return base.empty() ? base : fmt::format("{}{}{}/", base, base.ends_with('/') ? "" : "/", Assets::kPlatformName);
}

std::string GetHotLocalPath() {
    const std::string& folder = Device::Instance().dataFolder;
    return folder.empty() ? folder : fmt::format("{}/AssetBundles/{}/", folder, Assets::kPlatformName);
}

std::optional<std::string> ArchiveGetBundlePath(std::string_view bundleName) {
    const std::string folder = GetHotLocalPath();
    if (folder.empty() || !StaysInsideFolder(bundleName)) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder + std::string(bundleName), error)) return std::nullopt;
    return folder;
}

}  // namespace tidehall::GameUtils
