#include "main/practice_host.h"

#include "app/host/zephra_sdk.h"
#include "engine/scene/task.h"

namespace tidehall {
namespace {

// In the next frame: no real host answers from inside the call.
void Answer(void (ZEPHRASDK::*receive)(const std::string&), const char* text) {
    ZEPHRASDK& bridge = ZEPHRASDK::Instance();
    Delay(0, {&bridge, [&bridge, receive, text] { (bridge.*receive)(text); }});
}

}  // namespace

void PracticeHost::WeiXinLogin() {
    Answer(&ZEPHRASDK::ReceiveWenXin, "practice-code");
}

void PracticeHost::startDown(const std::string&) {
    Answer(&ZEPHRASDK::ReceiveUpdateAPK, "100_0_0");
}

void PracticeHost::WeiXinPay(const std::string&) {
    Answer(&ZEPHRASDK::ReceiveWeiXinPay, "practice-paid");
}

void PracticeHost::AliPay(const std::string&) {
    Answer(&ZEPHRASDK::ReceiveAliPay, "practice-paid");
}

void PracticeHost::WeiXinShareIamgeAndroid(const std::string&) {
    Answer(&ZEPHRASDK::ReceiveWeiXinShare, "Wechat");
}

}  // namespace tidehall
