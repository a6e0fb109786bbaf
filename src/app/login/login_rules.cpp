#include "app/login/login_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "net/protocol/records/logon.h"

namespace tidehall {
namespace {

constexpr size_t kLongestNickName = 15;
constexpr int64_t kBytesPerMegabyte = 1'000'000;

}  // namespace

std::optional<RegistrationFault> CheckRegistration(std::string_view account, std::string_view password,
                                                   std::string_view nickName) {
    if (account.empty()) return {{"账号不能为空"}};
    if (nickName.empty()) return {{"昵称不能为空"}};
    if (ToUtf16(nickName).size() > kLongestNickName) return {{"名字长度超出限制", true}};
    if (ToUtf16(password).size() < LED_LESSPASSWORD) return {{"密码必须大于6位"}};
    return std::nullopt;
}

std::string PackageUrl(const CMD_GP_UpdateNotify& offer) {
    for (const auto* address : {&offer.arrcURL, &offer.arrcURL6, &offer.arrcURL_Web, &offer.arrcURL6_Web}) {
        std::string url = address->ToString();
        if (url.find(".apk") != std::string::npos) return url;
    }
    return {};
}

PackageProgress ReadPackageProgress(std::string_view report) {
    const std::vector<std::string_view> parts = Split(report, '_');
    const auto number = [&](size_t index) {
        return index < parts.size() ? ParseNumber<int64_t>(parts[index]).value_or(0) : 0;
    };
    const int64_t percent = number(0);
    const int64_t done = number(1);
    const int64_t total = std::max<int64_t>(number(2), 1);
    return {percent >= 1 ? static_cast<float>(percent) / 100 : static_cast<float>(done) / static_cast<float>(total),
            fmt::format("本次版本下载 :   {}/{} MB", done / kBytesPerMegabyte, total / kBytesPerMegabyte)};
}

}  // namespace tidehall
