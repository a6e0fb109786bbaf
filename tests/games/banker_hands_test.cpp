/*
 * Pins down the wire sizes of two banker games at compile time, then checks how their hands turn
 * into names, pictures and voice lines. The first tests use chosen hands with known answers. The
 * last one walks through whole ranges of tiles, cards and hand values and asks the real assets for
 * each picture, so a new name in the rules needs its image too.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_mgr.h"
#include "games/banker/pai_gow/pai_gow_hands.h"
#include "games/banker/ten_half/ten_half_hand.h"

namespace tidehall {
namespace {

// A field added, dropped or resized in one of these records changes its encoded length and stops
// the build here.
static_assert(kWireSize<hlzz::CMD_S_StatusFree> == 118 && kWireSize<hlzz::CMD_S_StatusPlay> == 271);
static_assert(kWireSize<hlzz::CMD_S_GameFree> == 8 && kWireSize<hlzz::CMD_S_GameStart> == 23);
static_assert(kWireSize<hlzz::CMD_S_PlaceJetton> == 14 && kWireSize<hlzz::CMD_S_GameEnd> == 58);
static_assert(kWireSize<hlzz::CMD_S_ApplyBanker> == 63 && kWireSize<hlzz::CMD_S_CancelBanker> == 63);
static_assert(kWireSize<hlzz::CMD_S_ChangeBanker> == 73 && kWireSize<hlzz::CMD_S_PlaceJettonFail> == 11);
static_assert(kWireSize<hlzz::CMD_C_PlaceJetton> == 9);
static_assert(kWireSize<sdb::CMD_S_StatusFree> == 118 && kWireSize<sdb::CMD_S_StatusPlay> == 181);
static_assert(kWireSize<sdb::CMD_S_GameStart> == 25 && kWireSize<sdb::CMD_S_PlaceJetton> == 14);
static_assert(kWireSize<sdb::CMD_S_GameEnd> == 67 && kWireSize<sdb::CMD_S_BackCard> == 4);

TEST(PaiGowHands, AreNamedByTheirValuesAndKinds) {
    // The order of the two tiles matters: 0x31 with 0x13 is zzb, the reverse is dian_4. The dian
    // cases match the last digit of the summed low halves, as in 11 + 8 = 19 for dian_9.
    const std::pair<hlzz::Hand, const char*> cases[] = {
        {{0x33, 0x31}, "zzb"}, {{0x31, 0x13}, "zzb"},    {{0x13, 0x31}, "dian_4"}, {{0x1C, 0x3C}, "st"},
        {{0x18, 0x18}, "sr"},  {{0x08, 0x48}, "zb"},     {{0x18, 0x28}, "dian_6"}, {{0x2A, 0x2A}, "sm"},
        {{0x1A, 0x1A}, "sht"}, {{0x1A, 0x2A}, "dian_0"}, {{0x09, 0x1C}, "tjw"},    {{0x1C, 0x48}, "tg"},
        {{0x18, 0x12}, "dg"},  {{0x05, 0x25}, "zw"},     {{0x1B, 0x08}, "dian_9"},
    };
    for (const auto& [hand, name] : cases) EXPECT_EQ(hlzz::HandName(hand), name);
}

TEST(PaiGowHands, TheTwoBestFlashWhereTheDiceHavePutThem) {
    constexpr uint16_t kTwoAndFive = 0x0502;
    const hlzz::Hand nine{0x1B, 0x08}, heaven{0x1C, 0x1C}, zero{0x1A, 0x2A};
    EXPECT_EQ(hlzz::FlashingPositions({zero, nine, zero, heaven}, kTwoAndFive), (std::array{2, 0}));
    // When two hands tie for best, the same position comes back twice.
    EXPECT_EQ(hlzz::FlashingPositions({nine, zero, nine, zero}, kTwoAndFive), (std::array{1, 1}));
}

TEST(TenHalfHands, HaveTheirPicturesAndVoiceLines) {
    // A hand is its card count and its points in halves, so 21 means 10.5. Up to there the voice
    // line is the half points less one, as 14 gives 13. Five cards have lines of their own at 21
    // and below, but a bust at 22 comes first.
    const struct {
        sdb::HandValue hand;
        const char *table, *result;
        int voice;
    } cases[] = {
        {{1, 1}, "/bt_0.5.png", "/0.5.png", 0},     {{2, 14}, "/bt_7.png", "/7.png", 13},
        {{4, 21}, "/bt_10.5.png", "/10.5.png", 20}, {{5, 22}, "/bt_bp.png", "/baopai.png", 21},
        {{5, 20}, "/bt_whj.png", "/whj.png", 22},   {{5, 21}, "/bt_wxj.png", "/wxj.png", 23},
    };
    for (const auto& [hand, table, result, voice] : cases) {
        // The leading slash matters: 0.5.png alone would also match the end of /10.5.png.
        EXPECT_TRUE(hand.TablePicture(false).ends_with(table)) << table;
        EXPECT_TRUE(hand.ResultPicture().ends_with(result)) << result;
        EXPECT_EQ(hand.VoiceLine(), voice);
    }
    EXPECT_TRUE((sdb::HandValue{5, 20}.TablePicture(true).ends_with("/v.png")));
}

// The tables show a missing picture as nothing, so only this finds one.
TEST(BankerPictures, EveryTileCardAndHandHasOne) {
    const auto has = [](const std::string& path) { return Assets::Instance().HasSprite(path); };
    // The sixteen pairs of a pai-gow set.
    const uint8_t tiles[] = {0x33, 0x31, 0x1C, 0x1C, 0x12, 0x12, 0x18, 0x18, 0x14, 0x14, 0x2A,
                             0x2A, 0x26, 0x26, 0x24, 0x24, 0x1B, 0x1B, 0x1A, 0x1A, 0x17, 0x17,
                             0x16, 0x16, 0x09, 0x29, 0x08, 0x48, 0x07, 0x47, 0x05, 0x25};
    for (const char* folder : {"Card", "DrawCard"}) {
        EXPECT_TRUE(has(hlzz::TilePicture(folder, 0))) << folder;
        for (const uint8_t tile : tiles) EXPECT_TRUE(has(hlzz::TilePicture(folder, tile))) << folder << " " << +tile;
    }
    // Crossing the list with itself covers both orders of each pair, which can have different
    // names. It also includes pairs that cannot be dealt, such as 0x33 twice.
    for (const uint8_t first : tiles) {
        for (const uint8_t second : tiles)
            EXPECT_TRUE(has(hlzz::HandPicture({first, second}))) << +first << " " << +second;
    }

    EXPECT_TRUE(has(sdb::CardPicture(0)));
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            EXPECT_TRUE(has(sdb::CardPicture(suit << 4 | rank))) << suit << " " << rank;
    }
    // Up to a bust by a ten on ten and a half.
    for (int count = 1; count <= 5; ++count) {
        // A card counts at least one half point, so three cards start at 3. The top is 21 + 20 =
        // 41.
        for (int halfPoints = count; halfPoints <= 41; ++halfPoints) {
            const sdb::HandValue hand{count, halfPoints};
            for (const std::string& path : {hand.TablePicture(false), hand.TablePicture(true), hand.ResultPicture()})
                EXPECT_TRUE(has(path)) << path;
            // VoiceLine indexes both tables directly, and its highest line is 23, so each needs at
            // least 24 entries.
            for (const auto& voices : {AudioConfig::SDBxian, AudioConfig::SDBzhuang}) {
                ClipName clip;
                EXPECT_TRUE(ParseValue(voices[hand.VoiceLine()], clip)) << clip.name;
            }
        }
    }
}

}  // namespace
}  // namespace tidehall
