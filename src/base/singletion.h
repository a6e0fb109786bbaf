// Process-wide managers, made on first use. All mutable global state lives in one of these, so that
// DestroySingletions leaves nothing behind and a client can be started again in the same process. Main thread only.
#pragma once

#include "base/owner.h"

namespace tidehall {

// Destroys every instance, the youngest first.
void DestroySingletions();

namespace detail {
void OnSingletionMade(void (*destroy)());
}

template <class T>
class Singletion : public Owner {
public:
    static T& Instance() {
        if (!m_instance) {
            m_instance = new T;
            detail::OnSingletionMade([] {
                m_instance->EndLife();
                delete m_instance;
                m_instance = nullptr;
            });
            static_cast<Singletion*>(m_instance)->Init();
        }
        return *m_instance;
    }

    // The instance if there is one, without making it: for destructors.
    static T* Existing() { return m_instance; }

    virtual ~Singletion() = default;

protected:
    // Runs once, after Instance already answers with this object.
    virtual void Init() {}

private:
    static inline T* m_instance = nullptr;
};

}  // namespace tidehall
