// The services of the platform that the game runs in: login, payment, sharing, installing, and facts about the device.
// A host answers later, on the main thread, through the Receive calls of ZEPHRASDK.
#pragma once

#include <string>

namespace tidehall {

class Host {
public:
    virtual ~Host() = default;

    // Answers with ReceiveWenXin.
    virtual void WeiXinLogin() = 0;
    // Downloads and installs an app package. Reports through ReceiveUpdateAPK.
    virtual void startDown(const std::string& url) = 0;
    // Answer with ReceiveWeiXinPay and ReceiveAliPay, and only when the player has paid.
    virtual void WeiXinPay(const std::string& order) = 0;
    virtual void AliPay(const std::string& order) = 0;
    // Answers with ReceiveWeiXinShare.
    virtual void WeiXinShareIamgeAndroid(const std::string& picturePath) = 0;

    virtual std::string getPhotoPath() = 0;
    virtual std::string getApplicationChannel() = 0;
    virtual std::string getTelecommunicationsOperatorsAndroid() = 0;
    virtual std::string getSystemVersionAndroid() = 0;
    virtual std::string getPhoneModelAndroid() = 0;
    virtual void CopyTextToClipboardAndroid(const std::string& text) = 0;
    virtual std::string GetTextFromClipboardAndroid() = 0;
};

}  // namespace tidehall
