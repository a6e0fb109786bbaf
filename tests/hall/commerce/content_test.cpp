// The shipped tables of the commerce windows name only pictures that exist.
#include "engine/assets/assets.h"
#include "engine/scene_fixture.h"
#include "framework/config/config_manager.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/award/item_config.h"
#include "hall/commerce/exchange/ticket_mall_data.h"
#include "hall/commerce/lucky_draw/lucky_prize.h"
#include "hall/commerce/vip/vip_privilege_config.h"

namespace tidehall {
namespace {

using CommerceContent = SceneTest;

void ExpectPicture(const std::string& path) {
    EXPECT_TRUE(Assets::Instance().HasSprite(path)) << path;
}

// A reward of a type without a row, or with a missing icon, would be shown as nothing.
TEST_F(CommerceContent, EveryGoodsTypeHasAnIcon) {
    for (int type = static_cast<int>(GoodsType::Gold); type <= static_cast<int>(GoodsType::pao2); ++type) {
        const auto row = ItemConfig::GetAwardDataBytype(static_cast<GoodsType>(type));
        ASSERT_TRUE(row) << "goods type " << type;
        ExpectPicture(row->IconPath());
    }
}

TEST_F(CommerceContent, EveryVipLevelAndPrizeHasItsPictures) {
    const std::vector<VIPCfg_item> levels = VIPPrivilegeConfig::Levels();
    ASSERT_FALSE(levels.empty());
    for (const VIPCfg_item& level : levels) {
        ExpectPicture(UIResoucePath::BatteryUI + level.battery);
        ExpectPicture(UIResoucePath::VIPTeQuan + "v_" + std::to_string(level.vip_grade));
        // The shop's strip names the next level.
        ExpectPicture(UIResoucePath::ShopUI + "V_" + std::to_string(level.vip_grade));
    }
    // Ids from 10000 on are the guild's gifts, which name no picture.
    constexpr int kFirstGuildGift = 10000;
    int prizes = 0;
    for (const TicketMallDataItem& prize : ConfigManager::Rows<TicketMallData>()) {
        if (prize.id_ >= kFirstGuildGift) continue;
        ExpectPicture(prize.PicturePath());
        ++prizes;
    }
    EXPECT_GT(prizes, 0);
}

// The draw's table is the server's, so every kind of goods and every rank must have its pictures, and so must a
// kind the client does not know.
TEST_F(CommerceContent, EveryPrizeOfTheDrawHasItsPictures) {
    CMD_GP_LotteryData_return table;
    for (size_t slot = 0; slot < table.nType.size(); ++slot) {
        table.nType[slot] = static_cast<int32_t>(slot % 4);
        table.nGoodType[slot] = static_cast<int32_t>(slot);
        table.nNum[slot] = 1;
    }
    table.nTotalCount = static_cast<int32_t>(table.nType.size());
    const std::vector<LuckyPrize> prizes = PrizesOf(table);
    ASSERT_EQ(prizes.size(), table.nType.size());
    for (const LuckyPrize& prize : prizes) {
        ExpectPicture(prize.picture);
        if (!prize.TagPicture().empty()) ExpectPicture(prize.TagPicture());
    }
}

}  // namespace
}  // namespace tidehall
