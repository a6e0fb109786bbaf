#include "engine/scene/component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace tidehall {

Component::~Component() = default;

const ComponentType& Component::StaticType() {
    static const ComponentType type{
        "Component", nullptr, nullptr, {MakeField<Component, &Component::m_enabled>("m_enabled")}};
    return type;
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Sync();
}

Task Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !IsActive()) return {};
    if (!m_routines) m_routines = std::make_unique<Owner>();
    return tidehall::StartRoutine(m_routines.get(), std::move(routine));
}

void Component::StopAllRoutines() {
    if (m_routines) m_routines->RenewLife();
}

void Component::Sync() {
    if (m_destroyed) return;
    if (!IsActive()) {
        StopAllRoutines();
    } else if (!std::exchange(m_created, true)) {
        Guarded([this] { OnCreate(); });
    }

    const bool shouldRun = !m_destroyed && IsActiveAndEnabled();
    if (std::exchange(m_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Scene::Instance().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroy() {
    Sync();
    if (!std::exchange(m_destroyed, true) && m_created) Guarded([this] { OnDestroy(); });
}

}  // namespace tidehall
