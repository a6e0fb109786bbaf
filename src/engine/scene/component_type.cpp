#include "engine/scene/component_type.h"

#include <map>

#include "base/log.h"

namespace tidehall {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const ComponentType* base, Create create,
                             std::initializer_list<Field> own)
    : name(name), create(create), fields(own) {
    if (base) fields.insert(fields.end(), base->fields.begin(), base->fields.end());
}

const Field* ComponentType::Find(std::string_view fieldName) const {
    if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
    const auto at = std::ranges::find(fields, fieldName, &Field::name);
    return at == fields.end() ? nullptr : &*at;
}

std::pair<Component*, const Field*> FindField(const Node& node, std::string_view name) {
    const size_t dot = name.find('.');
    for (const auto& component : node.Components()) {
        if (dot != std::string_view::npos && component->Type().name != name.substr(0, dot)) continue;
        if (const Field* field = component->Type().Find(name.substr(dot + 1))) return {component.get(), field};
    }
    return {};
}

bool RegisterComponent(const ComponentType& type) {
    const bool isNew = Registry().emplace(type.name, &type).second;
    if (!isNew) Log::Error("two component classes are named {}", type.name);
    return isNew;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto at = Registry().find(name);
    return at == Registry().end() ? nullptr : at->second;
}

}  // namespace tidehall
