// A timed spawner. The world owns its tides, updates each once a frame, and drops those that are flagged.
#pragma once

namespace tidehall {

class FishWorld;

class FishTide {
public:
    enum class TideType { Small, Special };

    explicit FishTide(FishWorld& world) : m_world(world) {}
    virtual ~FishTide() = default;

    virtual TideType TType() const = 0;
    virtual void OnUpdate() = 0;

    bool Remove() const { return m_remove; }
    void SetRemove() { m_remove = true; }

protected:
    FishWorld& m_world;

private:
    bool m_remove = false;
};

}  // namespace tidehall
