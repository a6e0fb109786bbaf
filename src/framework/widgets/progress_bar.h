// A bar that fills an image, the node "fill", with a label, the node "num" (or num="").
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class Image;
class Text;

class ProgressBar : public Component {
    COMPONENT(ProgressBar)

public:
    // From 0 to 1.
    void SetProgress(float progress);
    float Progress() const;
    void SetText(const std::string& text);

private:
    Handle<Image> m_fill;
    Handle<Text> m_num;
};

}  // namespace tidehall
