// A label for a money text that the caller has formatted.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class Text;

class GetText : public Component {
    COMPONENT(GetText)

public:
    void Money(const std::string& money);

private:
    Handle<Text> m_label;
};

}  // namespace tidehall
