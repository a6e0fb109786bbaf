// A behaviour attached to a node.
#pragma once

#include <memory>

#include "base/callback.h"
#include "base/handle.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

// First line of a class that templates may name. Its source file has the DEFINE_COMPONENT (see component_type.h).
#define COMPONENT(Class)                                     \
public:                                                      \
    static const ::tidehall::ComponentType& StaticType();    \
    const ::tidehall::ComponentType& Type() const override { \
        return Class::StaticType();                          \
    }

namespace tidehall {

struct ComponentType;
class Drawable;

class Component : public Owner {
public:
    virtual ~Component();

    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const { return StaticType(); }

    // Readable until the frame ends, even after the node was destroyed.
    Node& GetNode() const { return *m_node; }

    // Shows or hides the whole node.
    void SetActive(bool active) { m_node->SetActive(active); }
    bool IsActive() const { return m_node->IsActive(); }

    // A component that is switched off gets no updates, but its node and routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsActiveAndEnabled() const { return m_enabled && IsAlive() && IsActive(); }

    template <class T>
    Handle<T> GetComponent() const {
        return m_node->GetComponent<T>();
    }

    // The routine stops when the node is hidden or dies. On a hidden node it does not start.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    // Called after an animation has written to one of the component's template fields.
    virtual void OnFieldsChanged() {}
    // What is wrong with the way a template sets this component up; empty when nothing is.
    virtual std::string TemplateFault() const { return {}; }
    // Spares the renderer a dynamic_cast for every component in every frame.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    // Once, when first active in the scene: children before their parents, with all template fields filled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which the component is drawn, and after the opener's own set-up.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate. Handles into the dying subtree still read.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class Cloner;

    // Private because reaching these tells the scene that the class has no use for the call.
    virtual void OnUpdate() { m_wantsUpdate = false; }
    virtual void OnLateUpdate() { m_wantsLateUpdate = false; }

    // Makes whichever lifecycle calls the node's present state calls for.
    void Sync();
    void RunDestroy();

    Node* m_node = nullptr;
    mutable Component* m_twin = nullptr;
    std::unique_ptr<Owner> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_listed = false;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
};

}  // namespace tidehall
