// The game's side of the bridge to its Host: calls go out, and the host's answers reach whoever joined a list.
#pragma once

#include <memory>
#include <string>

#include "app/host/host.h"
#include "base/callback.h"
#include "base/singletion.h"

namespace tidehall {

class ZEPHRASDK : public Singletion<ZEPHRASDK> {
public:
    // Until this is called, the host is a DesktopHost.
    void SetHost(std::unique_ptr<Host> host) { m_host = std::move(host); }

    void SendWenXinLogin() { m_host->WeiXinLogin(); }
    // False, and the host hears nothing, unless the address is http or https.
    bool StartUpdateDown(const std::string& url);
    void WeiXinPayOrder(const std::string& order) { m_host->WeiXinPay(order); }
    void AlipayOrder(const std::string& order) { m_host->AliPay(order); }
    void WeiXinShareIamge(const std::string& picturePath) { m_host->WeiXinShareIamgeAndroid(picturePath); }
    void CopyTextToClipboardSDK(const std::string& text) { m_host->CopyTextToClipboardAndroid(text); }

    // The photo folder, with no slash at its end.
    std::string getShareIamgeCameraPath() { return m_host->getPhotoPath(); }
    // 0 when the host's text is no number.
    int getApplicationChannelInfo();
    std::string getTelecommunicationsOperators() { return m_host->getTelecommunicationsOperatorsAndroid(); }
    std::string getSystemVersion() { return m_host->getSystemVersionAndroid(); }
    std::string getPhoneModel() { return m_host->getPhoneModelAndroid(); }
    std::string getCilpBoardText() { return m_host->GetTextFromClipboardAndroid(); }

    // The host's callbacks. Login codes and payment results are secrets, and stay out of the log.
    void ReceiveWenXin(const std::string& code);
    void ReceiveWeiXinPay(const std::string& result);
    void ReceiveAliPay(const std::string& result);
    // A result that contains "Wechat" means shared; any other is a message for the player.
    void ReceiveWeiXinShare(const std::string& result);
    // "percent_bytesDone_bytesInAll"
    void ReceiveUpdateAPK(const std::string& progress);
    // Two numbers joined by '_'. One that cannot be read counts as 0.
    void SharpIOSIAPResponse(const std::string& result);

    CallbackList<const std::string&> wenxinCallBack;
    CallbackList<const std::string&> mWeiXinPayCallBack;
    CallbackList<const std::string&> mAliPayCallBack;
    CallbackList<const std::string&> mWeiXinShareCallBack;
    CallbackList<const std::string&> mUpdateAPKCallBack;
    CallbackList<int, int> wenxinCallBack222;

private:
    void Init() override;

    std::unique_ptr<Host> m_host;
};

}  // namespace tidehall
