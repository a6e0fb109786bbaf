// The version numbers that logon records carry, the login options, and where updates come from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/singletion.h"

namespace tidehall {

struct GameUtilsParameter : Singletion<GameUtilsParameter> {
    // Set by a logout: the login window then skips one automatic login.
    bool autoLoginCancelBool = false;
    // Whether a logout also forgets the time of the last login.
    bool isAutoLoginTimeZero = false;
    bool isAccountBtnShow = false;
    // Whether a stored account and credential may log in by themselves.
    bool allowAccountLoginBool = false;
    std::string hotSeverURL;
};

namespace GameUtils {

constexpr uint32_t MakeVersion(uint8_t product, uint8_t main, uint8_t sub, uint8_t build) {
    return uint32_t{product} << 24 | uint32_t{main} << 16 | uint32_t{sub} << 8 | build;
}
constexpr uint8_t getProductVer(uint32_t version) {
    return version >> 24;
}
constexpr uint8_t getMainVer(uint32_t version) {
    return version >> 16 & 0xFF;
}
constexpr uint8_t getSubVer(uint32_t version) {
    return version >> 8 & 0xFF;
}
constexpr uint8_t getBuildVer(uint32_t version) {
    return version & 0xFF;
}

constexpr uint32_t GetPlazaVersionLogin() {
    return MakeVersion(1, 6, 0, 0);
}
// The version of the resources.
constexpr uint32_t GetProcessVersion() {
    return MakeVersion(0, 0, 0, 0);
}
constexpr uint32_t GetFrameVersion() {
    return MakeVersion(6, 6, 0, 3);
}
constexpr uint32_t GetPlazaVersionGame() {
    return MakeVersion(6, 6, 0, 3);
}

// "1.6.0.0"
std::string GetAppVersion();
// What the login window shows: "0RVer:1.6.0.0".
std::string GetPlazaisFixationVersionLogin(bool throughGateways);

// Ignores what does not begin "http://" or "https://".
void SetHotSeverURL(std::string_view url);
// Both are this platform's folder and end with "/". Each is empty until its base has been set.
std::string GetHotSeverURL();
std::string GetHotLocalPath();
// GetHotLocalPath, if that archive has been downloaded.
std::optional<std::string> ArchiveGetBundlePath(std::string_view bundleName);

}  // namespace GameUtils
}  // namespace tidehall
