// The window that shows what a CameraDisplay films, for as long as that lasts.
#pragma once

#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class CameraDisplay;
class Image;

class UI3DDisplay : public UIBase {
    COMPONENT(UI3DDisplay)

public:
    // `name` is a template in "Games/Fish3D/Scene/". It replaces a display that is still running.
    static void Show(const std::string& name);

    UIType GetUIType() const override { return UIType::DisplayUI; }

private:
    void CreatShow(const std::string& name);
    void RemoveDisplay();
    void OnClose() override;

    Handle<Image> m_screen;
    Handle<CameraDisplay> m_display;
};

}  // namespace tidehall
