// Queues of idle objects, for things that are made often and live briefly. What is taken out belongs to the caller.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tidehall {

// TValue is a handle or an owning pointer: its default value stands for "nothing".
template <class TValue>
class ObjectPool {
public:
    using CreatObjectFun = std::function<TValue()>;
    using DestroyObjectFun = std::function<void(TValue&)>;

    explicit ObjectPool(CreatObjectFun create = {}, DestroyObjectFun destroy = {})
        : m_create(std::move(create)), m_destroy(std::move(destroy)) {}

    // The oldest idle object as it was left, or else a new one. Handles that went empty while idle are passed over.
    TValue Get() {
        while (IdleCount() > 0) {
            TValue value = std::move(m_idle[m_taken++]);
            if (Exists(value)) return value;
        }
        // Room is made now, so that giving back never allocates.
        if (m_idle.capacity() < ++m_made) m_idle.reserve(2 * m_made);
        return Create();
    }

    TValue Create() const { return m_create ? m_create() : TValue(); }
    size_t IdleCount() const { return m_idle.size() - m_taken; }

    void Add(TValue value) {
        if (m_idle.size() == m_idle.capacity()) DropTaken();
        m_idle.push_back(std::move(value));
    }

    void Clear() {
        DropTaken();
        m_made = 0;
        for (TValue& value : std::exchange(m_idle, {})) {
            if (m_destroy && Exists(value)) m_destroy(value);
        }
    }

private:
    static bool Exists(const TValue& value) {
        if constexpr (requires { value == nullptr; }) return value != nullptr;
        return true;
    }

    void DropTaken() { m_idle.erase(m_idle.begin(), m_idle.begin() + std::exchange(m_taken, 0)); }

    // A queue whose first m_taken places are spent.
    std::vector<TValue> m_idle;
    size_t m_taken = 0;
    size_t m_made = 0;
    CreatObjectFun m_create;
    DestroyObjectFun m_destroy;
};

// One pool for each key, made on demand.
template <class TKey, class TValue>
class PoolManager {
public:
    using CreatObjectFun = std::function<TValue(const TKey&)>;
    using DestroyObjectFun = std::function<void(const TKey&, TValue&)>;

    explicit PoolManager(CreatObjectFun create = {}, DestroyObjectFun destroy = {})
        : m_create(std::move(create)), m_destroy(std::move(destroy)) {}

    TValue Get(const TKey& key) { return m_create || m_pools.contains(key) ? Pool(key).Get() : TValue(); }
    void Add(const TKey& key, TValue value) { Pool(key).Add(std::move(value)); }

    void Clear(const TKey& key) {
        if (auto entry = m_pools.extract(key)) entry.mapped().Clear();
    }

    void ClearAll() {
        for (auto& [key, pool] : std::exchange(m_pools, {})) pool.Clear();
    }

private:
    ObjectPool<TValue>& Pool(const TKey& key) {
        if (const auto found = m_pools.find(key); found != m_pools.end()) return found->second;
        const auto create = [key, make = m_create] { return make ? make(key) : TValue(); };
        const auto destroy = [key, end = m_destroy](TValue& value) {
            if (end) end(key, value);
        };
        return m_pools.try_emplace(key, create, destroy).first->second;
    }

    std::map<TKey, ObjectPool<TValue>> m_pools;
    CreatObjectFun m_create;
    DestroyObjectFun m_destroy;
};

}  // namespace tidehall
