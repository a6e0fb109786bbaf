#include "framework/display/camera_display.h"

#include "base/log.h"
#include "engine/assets/texture.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(CameraDisplay, Component, m_dur)

void CameraDisplay::OnCreate() {
    Delay(m_dur, {this, &CameraDisplay::EndDisplay});
}

std::shared_ptr<Texture> CameraDisplay::GetTexture() {
    const Handle<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera) {
        Log::Error("CameraDisplay No Camera");
        return nullptr;
    }
    const Screen& screen = Screen::Instance();
    if (!camera->Target()) camera->SetTarget(Texture::FromPixels(screen.Width(), screen.Height()));
    return camera->Target();
}

void CameraDisplay::EndDisplay() {
    GetNode().Destroy();
    std::exchange(OnOver, {})();
}

}  // namespace tidehall
