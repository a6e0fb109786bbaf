/*
 * Holds the steps that sharing has in common: show the link as a QR code, write a poster, pass it
 * to the host and listen for the outcome. The caller supplies the drawing as `compose`, and the
 * host's result comes back later through a callback, so a true answer from SharePoster means only
 * that the poster was handed over.
 */
#include "app/share/sharing.h"

#include "app/account/user_data.h"
#include "app/boot/game_mgr.h"
#include "app/host/zephra_sdk.h"
#include "engine/ui/image.h"
#include "framework/utils/device.h"
#include "framework/utils/ui_tool.h"
#include "framework/windows/window_mgr.h"

namespace tidehall::Sharing {

std::string PosterPath(const std::string& folder) {
    return folder + "/imagePath.jpg";
}

void ShowQrCode(Image& image) {
    const std::string& link = GameMgr::Instance().ShareLink();
    image.SetActive(!link.empty());
    if (!link.empty()) image.SetTexture(UITool::Btn_CreatQr(link));
}

bool MakePoster(const std::string& path, const std::function<bool(const std::string&)>& compose) {
    // Checked before `compose` runs, so a composer may use the share link without testing it for
    // empty.
    if (GameMgr::Instance().ShareLink().empty()) {
        WindowMgr::ShowMessageBox("暂未获取到分享链接，请稍后再试");
        return false;
    }
    if (compose(path)) return true;
    WindowMgr::ShowMessageBox("图片保存失败");
    return false;
}

bool SharePoster(const std::function<bool(const std::string&)>& compose) {
    const std::string path = PosterPath(Device::Instance().dataFolder);
    // MakePoster has already told the player why it failed, so callers need no message of their
    // own.
    if (!MakePoster(path, compose)) return false;
    ZEPHRASDK::Instance().WeiXinShareIamge(path);
    return true;
}

void ListenForResult(const Owner* owner, std::function<void()> onShared, std::string boxKey) {
    ZEPHRASDK::Instance().mWeiXinShareCallBack.Add(owner, [=](const std::string& result) {
        // The result is plain text: "Wechat" anywhere in it, in this exact case, counts as shared.
        if (result.find("Wechat") != std::string::npos) return onShared();
        WindowMgr::ShowMessageBox(result, {.key = boxKey});
    });
}

void ShowRefusals(const Owner* owner, std::string boxKey) {
    UserData::Instance().OnFinireBack.Add(owner, [=](const CMD_GP_CommonErrorMessage_ResponseStruct& refusal) {
        WindowMgr::ShowMessageBox(refusal.n_ErrorMessage.ToString(), {.key = boxKey});
    });
}

}  // namespace tidehall::Sharing
