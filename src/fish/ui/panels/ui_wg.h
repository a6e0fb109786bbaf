// For testers: changes the own cannon's pace and bullet limit during play, and shows the log.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace tidehall {

class Text;

class UIWG : public Component {
    COMPONENT(UIWG)

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Show(bool show) { m_main->SetActive(show); }
    void OnFireCD(std::string text);
    void OnBulletLimit(std::string text);
    void ShowLog(bool show);

    Handle<Node> m_main, m_logViewer;
    Handle<Text> m_logText;

    Log::Sink m_previousSink;
    // Any thread may log.
    std::mutex m_linesMutex;
    std::deque<std::string> m_lines;
};

}  // namespace tidehall
