// Some panels of the fish room make way for others. Each shows its content only while its mask is clear.
#pragma once

#include <bitset>

#include "base/singletion.h"

namespace tidehall {

class PanelMask {
public:
    enum class Cover { NewTaskBar, TimeLimitTask, Count };

    void Set(Cover cover, bool covers) { m_covers[static_cast<size_t>(cover)] = covers; }
    bool IsClear() const { return m_covers.none(); }

private:
    std::bitset<static_cast<size_t>(Cover::Count)> m_covers;
};

struct PanelMasks : Singletion<PanelMasks> {
    PanelMask onlineElapse;
    PanelMask taskLimiter;
};

}  // namespace tidehall
