// The keys of the stored settings.
#pragma once

#include <string_view>

namespace tidehall::StoredKey {

// These three exist from the first start on.
constexpr std::string_view kMusicVolume = "VOLUME";
constexpr std::string_view kEffectVolume = "SOUND";
constexpr std::string_view kVibration = "ZhenDong";

// Enough to log in with: never log their values.
constexpr std::string_view kAccount = "Account";
constexpr std::string_view kPasswordDigest = "LoginPsd";
constexpr std::string_view kWeiXinAccount = "WeiXinAccount";

// When automatic login ends, in ticks of local time.
constexpr std::string_view kAutoLoginEnd = "LoginSuccessTime";
// The last good answer of the update page.
constexpr std::string_view kUpdateInfo = "HotSeverInfo";

}  // namespace tidehall::StoredKey
