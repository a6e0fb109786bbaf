// What the profile, certification and feedback dialogs decide. A fault is the text for the player, or empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidehall {

// The two largest units, and "无" for less than a minute.
std::string MonthCardTimeText(int64_t secondsLeft);

std::string_view RenameFault(int renameCards, std::string_view name);
std::string_view CertificationFault(std::string_view name, std::string_view idNumber);
std::string_view FeedbackFault(std::string_view content, std::string_view name, std::string_view telephone);

// The longest start of the text that weighs no more than the limit (see GameUtils::GetStringLength).
std::string CutToWeight(std::string_view text, int limit);

}  // namespace tidehall
