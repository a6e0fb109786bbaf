#include "app/profile/player_info_item.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"

namespace tidehall {

DEFINE_COMPONENT(PlayerInfoItem, ListRow, m_head, m_name)

void PlayerInfoItem::OnRenderer() {
    if (Item().wTableID == INVALID_TABLE) return;
    m_name->SetText(Item().aUserPartInfo.szNickName.ToString());
    HeadTool::Show(m_head, Item().aUserPartInfo.arrcHeadImage.ToString());
}

}  // namespace tidehall
