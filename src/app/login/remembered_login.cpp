#include "app/login/remembered_login.h"

#include <utility>

#include "app/boot/stored_keys.h"
#include "base/text.h"
#include "engine/platform/settings.h"
#include "framework/time/time_tool.h"
#include "framework/utils/conversions.h"
#include "framework/utils/versions.h"

namespace tidehall {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;
// The stored ticks count from the first day of the year 1.
constexpr int64_t kSecondsBefore1970 = 719'162 * kSecondsPerDay;

int64_t LocalTicks(int daysAhead = 0) {
    const Clock& clock = Clock::Current();
    const int64_t seconds = kSecondsBefore1970 + clock.UnixSeconds() + clock.UtcOffset() + daysAhead * kSecondsPerDay;
    return seconds * TimeTool::TicksPerSecond;
}

}  // namespace

Credentials Credentials::OfWeChat(const std::string& account) {
    return {account, GameUtils::GetMD5String(account)};
}

Credentials Credentials::OfTyped(const std::string& account, const std::string& password) {
    const bool isDigest = password.empty() || password == RememberedLogin::Account().digest;
    return {account, isDigest ? password : GameUtils::GetMD5String(password)};
}

Credentials RememberedLogin::Account() {
    const Settings& settings = Settings::Instance();
    return {settings.GetString(StoredKey::kAccount), settings.GetString(StoredKey::kPasswordDigest)};
}

void RememberedLogin::RememberAccount(const Credentials& credentials) {
    Settings::Instance().SetString(StoredKey::kAccount, credentials.account);
    Settings::Instance().SetString(StoredKey::kPasswordDigest, credentials.digest);
}

void RememberedLogin::RememberWeChat(const std::string& account) {
    Settings::Instance().SetString(StoredKey::kWeiXinAccount, account);
}

void RememberedLogin::RenewPeriod() {
    Settings::Instance().SetString(StoredKey::kAutoLoginEnd, std::to_string(LocalTicks(kAutoLoginDays)));
    Settings::Instance().Save();
}

std::optional<Credentials> RememberedLogin::TakeAutomatic() {
    const Settings& settings = Settings::Instance();
    GameUtilsParameter& parameters = GameUtilsParameter::Instance();
    const std::optional<int64_t> end = ParseNumber<int64_t>(settings.GetString(StoredKey::kAutoLoginEnd));
    if (std::exchange(parameters.autoLoginCancelBool, false) || !end || *end < LocalTicks()) return std::nullopt;

    const std::string weChat = settings.GetString(StoredKey::kWeiXinAccount);
    if (!weChat.empty()) return Credentials::OfWeChat(weChat);
    const Credentials account = Account();
    if (parameters.allowAccountLoginBool && !account.account.empty() && !account.digest.empty()) return account;
    return std::nullopt;
}

}  // namespace tidehall
