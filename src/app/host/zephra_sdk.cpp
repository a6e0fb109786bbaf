/*
 * Hands requests down to the host and passes the host's answers up through callback members,
 * logging each answer on the way. Init comes first, because it creates the host that the requests
 * dereference.
 */
#include "app/host/zephra_sdk.h"

#include "app/host/desktop_host.h"
#include "app/web_address.h"
#include "base/log.h"
#include "base/text.h"

namespace tidehall {

void ZEPHRASDK::Init() {
    m_host = std::make_unique<DesktopHost>();
}

bool ZEPHRASDK::StartUpdateDown(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    m_host->startDown(url);
    return true;
}

int ZEPHRASDK::getApplicationChannelInfo() {
    // Text that does not parse as a number counts as channel 0.
    return ParseNumber<int>(Trim(m_host->getApplicationChannel())).value_or(0);
}

void ZEPHRASDK::ReceiveWenXin(const std::string& code) {
    // Only the name is logged, as with the payments, which keeps the code out of the log.
    Log::Info("ReceiveWenXin");
    wenxinCallBack(code);
}

void ZEPHRASDK::ReceiveWeiXinPay(const std::string& result) {
    Log::Info("ReceiveWeiXinPay");
    mWeiXinPayCallBack(result);
}

void ZEPHRASDK::ReceiveAliPay(const std::string& result) {
    Log::Info("ReceiveAliPay");
    mAliPayCallBack(result);
}

void ZEPHRASDK::ReceiveWeiXinShare(const std::string& result) {
    Log::Info("ReceiveWeiXinShare {}", result);
    mWeiXinShareCallBack(result);
}

void ZEPHRASDK::ReceiveUpdateAPK(const std::string& progress) {
    Log::Info("ReceiveUpdateAPK {}", progress);
    mUpdateAPKCallBack(progress);
}

void ZEPHRASDK::SharpIOSIAPResponse(const std::string& result) {
    Log::Info("SharpIOSIAPResponse {}", result);
    std::vector<std::string_view> parts = Split(result, '_');
    // Makes both indexes valid whatever arrived: "3_7" gives 3 and 7, "3" gives 3 and 0, and
    // further parts are dropped.
    parts.resize(2);
    wenxinCallBack222(ParseNumber<int>(parts[0]).value_or(0), ParseNumber<int>(parts[1]).value_or(0));
}

}  // namespace tidehall
