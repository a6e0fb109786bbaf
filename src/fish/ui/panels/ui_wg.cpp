/*
 * Places its own sink in front of the log's present one and keeps the last 100 lines for display;
 * the two text handlers parse straight into SceneConst.
 */
#include "fish/ui/panels/ui_wg.h"

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {

DEFINE_COMPONENT(UIWG, Component, m_main, m_logViewer, m_logText, Show, OnFireCD, OnBulletLimit, ShowLog)

void UIWG::OnCreate() {
    constexpr size_t kLinesKept = 100;
    // Taking the old sink first fills m_previousSink before the new sink, which may run on another
    // thread, can read it.
    m_previousSink = Log::SetSink({});
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (m_previousSink) m_previousSink(level, line);
        const std::lock_guard lock(m_linesMutex);
        m_lines.emplace_front(line);
        if (m_lines.size() > kLinesKept) m_lines.pop_back();
    });
}

void UIWG::OnDestroy() {
    Log::SetSink(m_previousSink);
}

void UIWG::OnFireCD(std::string text) {
    ParseValue(text, SceneConst::Instance().FireCD);
}

void UIWG::OnBulletLimit(std::string text) {
    ParseValue(text, SceneConst::Instance().bulletLimit);
}

void UIWG::ShowLog(bool show) {
    std::string newestFirst;
    {
        // Held just while the lines are copied, so logging threads do not wait for the text to be
        // set.
        const std::lock_guard lock(m_linesMutex);
        for (const std::string& line : m_lines) newestFirst += line + "\n";
    }
    m_logText->SetText(newestFirst);
    m_logViewer->SetActive(show);
}

}  // namespace tidehall
