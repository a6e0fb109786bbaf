#include "net/protocol/records/quest.h"

#include "base/text.h"

namespace tidehall {
namespace {

std::vector<int32_t> Numbers(std::string_view text) {
    std::vector<int32_t> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        if (const auto number = ParseNumber<int32_t>(Trim(piece))) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::vector<int32_t> stLoginMsgQuestInfo::GetScpList() const {
    return Numbers(scp_.ToString());
}

std::vector<int32_t> stLoginMsgQuestInfo::GetAwardsList() const {
    return Numbers(ReplaceAll(ReplaceAll(awards_.ToString(), "[", ""), "]", ""));
}

}  // namespace tidehall
