#include "app/profile/profile_rules.h"

#include <fmt/core.h>

#include "base/text.h"
#include "framework/utils/text_checks.h"
#include "net/protocol/constants.h"
#include "net/protocol/records/profile.h"

namespace tidehall {
namespace {

constexpr int kHeaviestNickName = 15;
constexpr int kTelephoneDigits = 11;
constexpr std::string_view kNameTooLong = "名字长度超出限制";

}  // namespace

std::string MonthCardTimeText(int64_t secondsLeft) {
    const int64_t minutes = secondsLeft / 60;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    if (days > 0) return fmt::format("{}天{}小时", days, hours % 24);
    if (hours > 0) return fmt::format("{}小时{}分钟", hours, minutes % 60);
    return minutes > 0 ? fmt::format("{}分钟", minutes) : "无";
}

std::string_view RenameFault(int renameCards, std::string_view name) {
    if (renameCards <= 0) return "改名卡数量不够";
    if (GameUtils::GetStringLength(name) > kHeaviestNickName) return kNameTooLong;
    return name.empty() ? "请输入昵称" : "";
}

std::string_view CertificationFault(std::string_view name, std::string_view idNumber) {
    if (name.empty()) return "请输入真实姓名";
    if (idNumber.empty()) return "请输入身份证号";
    return GameUtils::CheckIDCard(idNumber) ? "" : "身份证号格式错误";
}

std::string_view FeedbackFault(std::string_view content, std::string_view name, std::string_view telephone) {
    if (content.empty()) return "请输入反馈内容";
    if (name.empty()) return "请输入姓名";
    if (telephone.empty()) return "请输入联系方式";
    if (GameUtils::GetStringLength(telephone) != kTelephoneDigits) return "请输入正确的联系方式";
    // The input fields count characters, of which some take two places in the record.
    if (!CMD_GP_CLIECK_FEEDBACK_request().szDescribe.Assign(content)) return "反馈内容超出限制";
    return ToUtf16(name).size() < LEN_COMPELLATION ? "" : kNameTooLong;
}

std::string CutToWeight(std::string_view text, int limit) {
    std::string kept;
    for (const char32_t character : ToUtf32(text)) {
        const std::string next = ToUtf8(std::u32string_view(&character, 1));
        limit -= GameUtils::GetStringLength(next);
        if (limit < 0) break;
        kept += next;
    }
    return kept;
}

}  // namespace tidehall
