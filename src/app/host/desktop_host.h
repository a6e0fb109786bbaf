// The host on a desktop. It has no WeChat, payments or installer, and tells the player so.
#pragma once

#include "app/host/host.h"

namespace tidehall {

class DesktopHost : public Host {
public:
    void WeiXinLogin() override;
    void startDown(const std::string& url) override;
    void WeiXinPay(const std::string& order) override;
    void AliPay(const std::string& order) override;
    void WeiXinShareIamgeAndroid(const std::string& picturePath) override;

    std::string getPhotoPath() override;
    std::string getApplicationChannel() override { return "0"; }
    std::string getTelecommunicationsOperatorsAndroid() override;
    std::string getSystemVersionAndroid() override;
    std::string getPhoneModelAndroid() override;
    void CopyTextToClipboardAndroid(const std::string& text) override;
    std::string GetTextFromClipboardAndroid() override;
};

}  // namespace tidehall
