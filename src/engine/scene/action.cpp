#include "engine/scene/action.h"

#include "base/log.h"
#include "engine/scene/component_type.h"

namespace tidehall {

Component* Action::Receiver(const Node& from) const {
    for (const Node* node = &from; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const Field* field = component->Type().Find(method);
            if (field && field->invoke) return component.get();
        }
    }
    return nullptr;
}

void Action::Invoke(const Node& from, std::string_view value) const {
    if (method.empty() || !from.IsAlive()) return;
    Component* receiver = Receiver(from);
    const std::string text(argument.empty() ? value : argument);
    Guarded([&] {
        if (!receiver || !receiver->Type().Find(method)->invoke(*receiver, text)) {
            Log::Error("{}: nothing takes the call {}({})", from.Path(), method, argument);
        }
    });
}

bool ParseValue(std::string_view text, Action& value) {
    const size_t space = std::min(text.find(' '), text.size());
    value = {std::string(text.substr(0, space)), std::string(Trim(text.substr(space)))};
    return true;
}

}  // namespace tidehall
