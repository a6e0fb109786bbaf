// The top of every background template.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tidehall {

class SeaFloor;
struct BackgroundData;

class FishSceneBg : public Component {
    COMPONENT(FishSceneBg)

public:
    // A copy under `parent`, one background's width to the right if `changePos`. Nothing if it cannot be loaded.
    static Handle<FishSceneBg> LoadSceneBg(Node& parent, const std::string& kind, bool changePos);

    void LoadBgData(const BackgroundData& data);
    void SetColorTime(float time);
    void UnLoad() { GetNode().DestroyNow(); }

private:
    Handle<SeaFloor> m_floor;
};

}  // namespace tidehall
