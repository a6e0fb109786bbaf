#include "framework/display/ui_3d_display.h"

#include "base/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "framework/display/camera_display.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// Far from the game's own world.
constexpr int kNearestStage = 10'000;
constexpr int kFarthestStage = 30'000;

}  // namespace

DEFINE_COMPONENT(UI3DDisplay, UIBase, m_screen)

void UI3DDisplay::Show(const std::string& name) {
    if (const auto window = WindowMgr::CreateUIByName<UI3DDisplay>("UI3DDisplay")) window->CreatShow(name);
}

void UI3DDisplay::CreatShow(const std::string& name) {
    RemoveDisplay();
    const Handle<Node> stage = Instantiate("Games/Fish3D/Scene/" + name, Scene::Instance().Root());
    m_display = stage ? stage->GetComponent<CameraDisplay>() : nullptr;
    if (!m_display) {
        if (stage) stage->DestroyNow();
        return Close();
    }
    stage->SetWorldPosition({Random::Shared().Range(kNearestStage, kFarthestStage), 0, 0});
    m_display->OnOver = {this, &UIBase::Close};
    m_screen->SetTexture(m_display->GetTexture());
}

void UI3DDisplay::RemoveDisplay() {
    if (m_display) m_display->GetNode().DestroyNow();
}

void UI3DDisplay::OnClose() {
    RemoveDisplay();
    UIBase::OnClose();
}

}  // namespace tidehall
