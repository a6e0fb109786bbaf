// The texts for the error numbers of a fish room.
#include <initializer_list>

#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/fish_play.h"

namespace tidehall {
namespace {

const char* ErrorText(uint8_t number, std::initializer_list<const char*> texts) {
    // The number is the position in the list and comes from the wire, so it is checked first: with
    // four texts, 3 gives the last and 4 the fallback. The list ends with the call, but the
    // pointer returned is to a string literal and stays valid.
    return number < texts.size() ? texts.begin()[number] : "未知错误";
}

}  // namespace

const char* CMD_S_UsePropRS::GetErrStr() const {
    return ErrorText(byErr, {"使用成功", "数量不足", "使用失败"});
}

const char* CMD_S_BuyPropError::GetErrStr() const {
    return ErrorText(byErr, {"购买成功", "钻石不足", "类型错误", "道具已满"});
}

const char* CMD_S_UseSkillRS::GetErrStr() const {
    return ErrorText(ErrNo, {"使用成功", "错误类型", "条件不足", "其他"});
}

const char* CMD_S_LotteryError::GetErrStr() const {
    return ErrorText(byErr, {"抽奖成功", "次数已满", "不满足条件", "积分不足", "未识别类型"});
}

const char* CMD_S_LevelUpCannonError::GetErrStr() const {
    return ErrorText(byErr, {"使用成功", "钻石不足", "已满级", "VIP等级不足"});
}

const char* CMD_S_RedPackError::GetErrStr() const {
    constexpr const char* kTooSlow = "对不起手慢了红包已经抢完";
    // Unlike in the other lists, 0 is an error here (MaxCnt), not success. TimeOut and NoRedPack
    // share one text.
    return ErrorText(byErr, {"今日抢红包次数已用完，请明日再来或购买月卡", kTooSlow, kTooSlow});
}

}  // namespace tidehall
