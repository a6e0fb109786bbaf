#include "framework/widgets/get_text.h"

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(GetText, Component, m_label)

void GetText::Money(const std::string& money) {
    m_label->SetText(money);
}

}  // namespace tidehall
