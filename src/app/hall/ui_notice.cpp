/*
 * AddContent queues a notice by level and makes sure that one routine is running. The routine
 * takes notices from the front, carries each across the mask, and hides the line when the queue is
 * empty.
 */
#include "app/hall/ui_notice.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace tidehall {
namespace {

// Null for a letter that names no colour.
const char* ColorOf(char letter) {
    switch (letter) {
        case 'W': return "#FFFFFF";
        case 'Y': return "#FFFF00";
        case 'R': return "#FF0000";
        case 'B': return "#436EEE";
        case 'G': return "#54FF9F";
        default: return nullptr;
    }
}

}  // namespace

DEFINE_COMPONENT(UInotice, UIBase, main, mask, content, speed)

std::string UInotice::SplitStr(std::string_view notice) {
    std::string rich;
    for (const std::string_view part : Split(notice, '/')) {
        const char* color = part.empty() ? nullptr : ColorOf(part.front());
        // "Ygold" becomes "gold" in yellow, while a part with no known letter is kept whole.
        rich += color ? fmt::format("<color={}>{}</color>", color, part.substr(1)) : part;
    }
    return rich;
}

void UInotice::OnCreate() {
    main->SetActive(false);
}

void UInotice::AddContent(std::string text, int level) {
    m_notices.emplace(level, std::move(text));
    // A running routine finds the new notice by itself; a second one would move the same text.
    if (!m_scrolling.IsRunning()) m_scrolling = StartRoutine(ScrollAll());
}

Routine UInotice::ScrollAll() {
    main->SetActive(true);
    while (!m_notices.empty()) {
        content->SetText(m_notices.extract(m_notices.begin()).mapped());
        const Vec2 size = content->PreferredSize();
        content->GetNode().SetSize(size);
        // The distance between centres at which the text just clears the mask: widths 600 and 200
        // give 400, so x runs from 400 to -400.
        const float outside = (mask->Size().x + size.x) / 2;
        for (float x = outside; x > -outside; x -= speed * Time::Delta()) {
            content->GetNode().SetAnchoredPosition({x, 0});
            co_await NextFrame();
        }
    }
    main->SetActive(false);
}

}  // namespace tidehall
