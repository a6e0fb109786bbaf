// The marquee: one line on which notices scroll by, one at a time, the most urgent first. It hides while there are
// none.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Text;

class UInotice : public UIBase {
    COMPONENT(UInotice)

public:
    // Turns "Ygold/Wwhite" into rich text: each part's first letter may name its colour.
    static std::string SplitStr(std::string_view notice);

    // A higher level goes ahead of those that wait, but never interrupts.
    void AddContent(std::string text, int level);

private:
    void OnCreate() override;
    Routine ScrollAll();

    Handle<Node> main;
    Handle<Node> mask;
    Handle<Text> content;
    // Canvas units a second.
    float speed = 120;

    // Notices of one level keep the order in which they came.
    std::multimap<int, std::string, std::greater<>> m_notices;
    Task m_scrolling;
};

}  // namespace tidehall
