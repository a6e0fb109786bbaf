// The banner that announces the high VIPs who come into the room, one after another.
#pragma once

#include <deque>
#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Text;

class UIVIPShow : public UIBase {
    COMPONENT(UIVIPShow)

public:
    // Levels below 7 are not announced. While the loading screen is up, the announcement waits.
    static void VipShow(int vip, const std::string& name);

private:
    struct VipItem {
        int lv = 0;
        std::string name;
    };

    void OnCreate() override;
    void PlayIfIdle();
    Routine PlayAll();
    void Show(const VipItem& item);

    Handle<Image> m_img_vip;
    Handle<Text> m_txt_name;
    Handle<Node> m_backPart, m_main;
    // The seconds for which each announcement shows.
    float m_time = 2;

    std::deque<VipItem> m_waitList;
    Task m_playing;
};

}  // namespace tidehall
