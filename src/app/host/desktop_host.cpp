/*
 * Answers the Host interface on a desktop. Services that it lacks end in a message box, while
 * device facts and the clipboard go to GameUtils, Device and Screen. Login, payment and installing
 * make no Receive call, but sharing does report back, with the refusal text as its result.
 */
#include "app/host/desktop_host.h"

#include "app/host/zephra_sdk.h"
#include "engine/platform/screen.h"
#include "engine/scene/task.h"
#include "framework/utils/device.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

std::string Unavailable(const std::string& service) {
    return "当前设备不支持" + service;
}

void SayUnavailable(const std::string& service) {
    WindowMgr::ShowMessageBox(Unavailable(service), {.key = "hostUnavailable"});
}

}  // namespace

void DesktopHost::WeiXinLogin() {
    SayUnavailable("微信登录");
}

void DesktopHost::startDown(const std::string&) {
    SayUnavailable("安装更新");
}

void DesktopHost::WeiXinPay(const std::string&) {
    SayUnavailable("微信支付");
}

void DesktopHost::AliPay(const std::string&) {
    SayUnavailable("支付宝支付");
}

void DesktopHost::WeiXinShareIamgeAndroid(const std::string&) {
    // The delay of zero lets this call return before the answer is delivered, which keeps the rule
    // that a host answers later. A direct call would run the share callback inside the request.
    Delay(0, {&ZEPHRASDK::Instance(), [] { ZEPHRASDK::Instance().ReceiveWeiXinShare(Unavailable("微信分享")); }});
}

std::string DesktopHost::getPhotoPath() {
    return Device::Instance().dataFolder + "/Pictures";
}

std::string DesktopHost::getTelecommunicationsOperatorsAndroid() {
    return GameUtils::GetOperators();
}

std::string DesktopHost::getSystemVersionAndroid() {
    return GameUtils::GetOsVersion();
}

std::string DesktopHost::getPhoneModelAndroid() {
    return GameUtils::GetPhoneModel();
}

void DesktopHost::CopyTextToClipboardAndroid(const std::string& text) {
    Screen::Instance().SetClipboard(text);
}

std::string DesktopHost::GetTextFromClipboardAndroid() {
    return Screen::Instance().Clipboard();
}

}  // namespace tidehall
