// What every window has: a layer, an id, and one way of closing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace tidehall {

enum class UIType { SceneUI, WindowUI, WarningUI, BannerUI, LoadingUI, DisplayUI, TypeCount };

// A window's OnCreate runs before it has its id and path; the opener's set-up follows, and then OnStart.
class UIBase : public Component {
    COMPONENT(UIBase)

public:
    virtual UIType GetUIType() const { return UIType::WindowUI; }

    // Runs OnClose now and destroys the window at the end of the frame. Templates may call it: click="Close".
    void Close();
    // False from the moment it is closed.
    bool IsOpen() const { return m_isOpen; }

    int64_t GUID() const { return m_guid; }
    const std::string& UIPath() const { return m_path; }

    CallbackList<> OnCloseCall;

protected:
    // Once, from Close or CloseAll. An override calls this one too.
    virtual void OnClose() { OnCloseCall(); }

private:
    friend class WindowMgr;

    int64_t m_guid = 0;
    std::string m_path;
    bool m_isOpen = false;
};

}  // namespace tidehall
