// The poster: a background and a QR code. It is opened, captured and closed within one frame, so nobody sees it.
#pragma once

#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;

class UIShareImage : public UIBase {
    COMPONENT(UIShareImage)

public:
    // See UITool::ShareGame.
    bool SetShareIamgeData(const std::string& qrText, const std::string& path, bool usePicture);

private:
    Handle<Image> SceneTexture;
    Handle<Image> QRCodeTexture;
};

namespace UITool {

// Writes the poster as a JPEG file; false when that fails. The background is one of the poster pictures, or else
// the screen as it is.
bool ShareGame(const std::string& qrText, const std::string& path, bool usePicture);

}  // namespace UITool
}  // namespace tidehall
