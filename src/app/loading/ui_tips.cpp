#include "app/loading/ui_tips.h"

#include "base/random.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "framework/config/config_manager.h"

namespace tidehall {
namespace {

constexpr float kTipSeconds = 1.5f;

}  // namespace

struct TipsDataItem {
    std::string Tips_;

    void ToConfig(const ConfigTool& data) { data.Safe2Value("Tips_", Tips_); }
};

struct TipsConfig : ConfigTable<TipsDataItem> {};

DEFINE_COMPONENT(UITips, Component)

void UITips::OnStart() {
    ShowTip();
    Repeat(kTipSeconds, kTipSeconds, {this, &UITips::ShowTip});
}

void UITips::ShowTip() {
    const auto tips = ConfigManager::Rows<TipsConfig>();
    if (!tips.empty()) GetComponent<Text>()->SetText(Random::Shared().Pick(tips).Tips_);
}

}  // namespace tidehall
