// The host that goes with the practice server: it grants every login, payment and share at once.
#pragma once

#include "app/host/desktop_host.h"

namespace tidehall {

class PracticeHost : public DesktopHost {
public:
    void WeiXinLogin() override;
    void startDown(const std::string& url) override;
    void WeiXinPay(const std::string& order) override;
    void AliPay(const std::string& order) override;
    void WeiXinShareIamgeAndroid(const std::string& picturePath) override;
};

}  // namespace tidehall
