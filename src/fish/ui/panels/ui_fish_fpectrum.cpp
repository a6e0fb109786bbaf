/*
 * Builds the whole list of codex rows when the window is created and hands it to the list view;
 * each UIFishItem then draws its own row from Item().
 */
#include "fish/ui/panels/ui_fish_fpectrum.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/session/scene/scene_const.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

struct FrameClass {
    const char* picture;
    Color outline;
};

// By _type, from 1.
constexpr FrameClass kFrames[] = {
    {"box_zi", Color::Rgb(0x7A00FF)}, {"box_gold", Color::Rgb(0xC44100)}, {"box_blue", Color::Rgb(0x0065CC)}};

}  // namespace

DEFINE_COMPONENT(UIFishItem, ListRow, m_Name, m_Rate, m_BackGround, m_Fish)

void UIFishItem::OnRenderer() {
    m_Name->SetText(Item()._Name);
    m_Rate->SetText(Item()._Rate);
    m_Fish->Load(Item().PicturePath());
    // Types 1 to 3 become indexes 0 to 2; any other type finds no frame and leaves background and
    // outline as they were. Widening to 64 bits first keeps the subtraction from overflowing.
    if (const FrameClass* frame = At(kFrames, int64_t{Item()._type} - 1)) {
        m_BackGround->Load(std::string(UIResoucePath::FishFpectrum) + frame->picture);
        m_Name->SetOutline(frame->outline);
    }
}

DEFINE_COMPONENT(UIFishFpectrum, UIBase, m_FishInfoPos, OnCloseButton)

void UIFishFpectrum::OnCreate() {
    std::vector<FishFpectrumItem> rows;
    for (int id = 1; id <= SceneConst::Instance().fishCount; ++id) {
        const auto row = FishFpectrumConfig::FishFpectrumDataById(id);
        // Ids have no gaps, so the first missing row is the end even below fishCount.
        if (!row) break;
        rows.push_back(*row);
    }
    m_FishInfoPos->SetItems(std::move(rows));
}

void UIFishFpectrum::OnCloseButton() {
    AudioMgr::PlayClose();
    Close();
}

}  // namespace tidehall
