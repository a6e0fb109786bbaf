// Base of the managers that are components, because they want a node or a call every frame.
#pragma once

#include <typeinfo>

#include "engine/scene/scene.h"
#include "framework/core/type_name.h"

namespace tidehall {

// A subclass that replaces OnCreate or OnDestroy without calling the base's is made afresh after it was destroyed.
template <class T, class Base = Component>
class MonoSingletion : public Base {
public:
    using Base::Base;

    // The T in the scene, or else a new one on a node of its name. Empty once that one has been destroyed.
    static Handle<T> Instance() {
        Slot& slot = Slot::Instance();
        if (slot.isOnDestroy) return nullptr;
        Node& root = Scene::Instance().Root();
        if (!slot.object) slot.object = root.GetComponentInChildren<T>();
        if (!slot.object) {
            T& made = root.AddChild(TypeName(typeid(T))).template AddComponent<T>();
            slot.object = made;
            static_cast<MonoSingletion&>(made).Init();
        }
        return slot.object;
    }

    // The instance if there is one, without making it.
    static Handle<T> Existing() { return Slot::Existing() ? Slot::Existing()->object : nullptr; }

protected:
    // Runs only for an object that Instance made.
    virtual void Init() {}

    void OnCreate() override {
        Base::OnCreate();
        Slot& slot = Slot::Instance();
        slot.isOnDestroy = false;
        if (!slot.object) slot.object = static_cast<T*>(this);
    }

    void OnDestroy() override {
        Base::OnDestroy();
        if (Existing().Get() == this) Slot::Instance().isOnDestroy = true;
    }

private:
    struct Slot : Singletion<Slot> {
        Handle<T> object;
        bool isOnDestroy = false;
    };
};

}  // namespace tidehall
