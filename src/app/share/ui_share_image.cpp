/*
 * Builds a poster on a window and captures the UI camera to a file, all in one call. The
 * background goes in first, then the QR code, and the last capture takes both together. The window
 * is hidden and closed whether or not the writing succeeds.
 */
#include "app/share/ui_share_image.h"

#include "base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/utils/ui_tool.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr std::array kBackgrounds{"Assets/HotRes/ShareImage/shareimage.png",
                                  "Assets/HotRes/ShareImage/shareimage1.png"};

}  // namespace

DEFINE_COMPONENT(UIShareImage, UIBase, SceneTexture, QRCodeTexture)

bool UIShareImage::SetShareIamgeData(const std::string& qrText, const std::string& path, bool usePicture) {
    const Rect screen{Vec2(0), Screen::Instance().Size()};
    Camera& uiCamera = *WindowMgr::UICamera();
    if (usePicture) {
        SceneTexture->Load(Random::Shared().Pick(kBackgrounds));
    } else {
        // Hidden during the first capture, or the poster itself would appear in its own
        // background; it must be active again before the final one.
        SetActive(false);
        // Only a fish room has a camera of its own.
        const Handle<Camera> game = Scene::Instance().Root().Search<Camera>("GameCamera");
        SceneTexture->SetTexture(game ? UITool::CaptureCamera(*game, &uiCamera, screen, path)
                                      : UITool::CaptureCamera(uiCamera, nullptr, screen, path));
        SetActive(true);
    }

    const std::shared_ptr<Texture> code = UITool::Btn_CreatQr(qrText);
    QRCodeTexture->SetTexture(code);
    // Without a QR code the final capture is skipped and the answer is false.
    const bool written = code && UITool::CaptureCamera(uiCamera, nullptr, screen, path);
    SetActive(false);
    Close();
    return written;
}

bool UITool::ShareGame(const std::string& qrText, const std::string& path, bool usePicture) {
    const auto poster = WindowMgr::CreateUIByName<UIShareImage>("UIShareImage");
    // False as well when the window could not be created.
    return poster && poster->SetShareIamgeData(qrText, path, usePicture);
}

}  // namespace tidehall
