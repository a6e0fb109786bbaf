/*
 * Makes a copy of a background template under a parent node and steers its water through the
 * material of its sea floor. A caller loads the copy, hands it one record of settings and then
 * sets its clock again and again, since nothing here advances by itself.
 */
#include "fish/session/scene/fish_scene_bg.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "fish/session/scene/horizontal_scene_bg_config.h"
#include "fish/session/scene/sea_floor.h"

namespace tidehall {

DEFINE_COMPONENT(FishSceneBg, Component, m_floor)

Handle<FishSceneBg> FishSceneBg::LoadSceneBg(Node& parent, const std::string& kind, bool changePos) {
    const std::string path = "Assets/HotRes/FishGameBack/" + kind;
    const Handle<FishSceneBg> background = Instantiate<FishSceneBg>(path, parent);
    // The copy alone holds the painting from here on, so the memory goes with it.
    Templates::Instance().Unload(path);
    // The offset is in the parent's units: 1 puts a floor that will slide in right beside one that
    // stands at 0.
    if (background) background->GetNode().SetLocalPosition({changePos ? 1 : 0, 0, 0});
    return background;
}

void FishSceneBg::LoadBgData(const BackgroundData& data) {
    Material& material = m_floor->GetMaterial();
    for (const auto& [name, value] : {std::pair{SeaFloor::kRippleHeight, data._WaveIndentity},
                                      {SeaFloor::kRippleCount, data._BgWidth},
                                      {SeaFloor::kLightScale, data._MiddleWidth},
                                      {SeaFloor::kRippleSpeed, data._BgSpeed},
                                      {SeaFloor::kLightSpeed, data._CenterSpeed},
                                      {SeaFloor::kBubbleSpeed, data._FrontSpeed},
                                      {SeaFloor::kShimmerSpeed, data._BgColorSpeed}}) {
        material.SetFloat(name, static_cast<float>(value));
    }
    // A colour that does not parse leaves the material's present one, so a floor that is given a
    // second record can keep the colour of the first.
    if (Color color; ParseValue(data._RimColor, color)) material.SetColor(SeaFloor::kLightColor, color);
    if (Color color; ParseValue(data._MultColor, color)) material.SetColor(SeaFloor::kFloorColor, color);
}

void FishSceneBg::SetColorTime(float time) {
    m_floor->GetMaterial().SetFloat(SeaFloor::kTime, time);
}

}  // namespace tidehall
