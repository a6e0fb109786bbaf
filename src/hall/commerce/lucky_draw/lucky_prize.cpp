/*
 * Turns the server's table of the lucky draw into prizes that can be shown. Each slot in use gives
 * goods, a caption, a picture and a rank, and the rank later picks the tag and the sound. A slot
 * of unknown kind still gives a prize, with a general picture, so the slots after it keep their
 * numbers.
 */
#include "hall/commerce/lucky_draw/lucky_prize.h"

#include "base/checked.h"
#include "base/text.h"
#include "framework/audio/audio_config.h"

namespace tidehall {
namespace {

constexpr const char* kFolder = "UISourceNew/Luck/";
constexpr size_t kShownCharacters = 4;

// By the number of the picture.
constexpr GoodsType kGoodsOfPicture[] = {GoodsType::Summon, GoodsType::pao2,   GoodsType::HuaFei, GoodsType::Diamond,
                                         GoodsType::Fury,   GoodsType::Summon, GoodsType::pao,    GoodsType::Lock};
// Ten summons have a picture of their own.
constexpr int kSummonKind = 5;
constexpr int kSummonBundle = 10;
constexpr int kSummonBundlePicture = 0;

// Any tag other than 2 and 3 counts as common, unknown ones included.
PrizeRank RankOfTag(int tag) {
    constexpr int kRareTag = 2;
    constexpr int kBestTag = 3;
    if (tag == kBestTag) return PrizeRank::Best;
    return tag == kRareTag ? PrizeRank::Rare : PrizeRank::Common;
}

LuckyPrize PrizeAt(const CMD_GP_LotteryData_return& table, size_t slot) {
    const int kind = table.nGoodType[slot];
    // Kind 5 with a number of 10 gets picture 0; kind 5 with a number of 3 keeps picture 5. Both
    // are Summon in the table above.
    const int picture = kind == kSummonKind && table.nNum[slot] == kSummonBundle ? kSummonBundlePicture : kind;
    const GoodsType* type = At(kGoodsOfPicture, picture);
    // Cut by characters and not by bytes: a Chinese character takes three bytes in UTF-8, and a
    // cut by bytes could split one.
    const std::string text = ToUtf8(ToUtf32(table.szLotteryDetail[slot].ToString()).substr(0, kShownCharacters));
    return {.goods = {.type = type ? *type : GoodsType::None, .str = text},
            .picture = kFolder + ("prize_" + (type ? std::to_string(picture) : "any")),
            .rank = RankOfTag(table.nType[slot])};
}

}  // namespace

std::string LuckyPrize::TagPicture() const {
    if (rank == PrizeRank::Common) return {};
    return std::string(kFolder) + (rank == PrizeRank::Best ? "tag_best" : "tag_rare");
}

const char* LuckyPrize::Sound() const {
    if (rank == PrizeRank::Common) return AudioConfig::Luck_commonthing;
    return rank == PrizeRank::Best ? AudioConfig::Luck_BestThing : AudioConfig::Luck_rarathing;
}

std::vector<LuckyPrize> PrizesOf(const CMD_GP_LotteryData_return& table) {
    std::vector<LuckyPrize> prizes;
    for (size_t slot = 0; slot < table.SlotCount(); ++slot) prizes.push_back(PrizeAt(table, slot));
    return prizes;
}

}  // namespace tidehall
