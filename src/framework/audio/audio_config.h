// The names of the game's clips.
#pragma once

#include <string>

namespace tidehall::AudioConfig {

// Clips that differ only in a number at the end.
struct Series {
    // The path up to the number, as AudioMgr::HandlePath expects it: relative to the music folder
    // and without an extension, because the number is appended at the very end.
    const char* stem;
    // How many clips there are, numbered from 0, so the last one is count - 1. Raise it when a
    // clip is added, or the new number yields the empty name.
    int count;

    // A number outside the series gives the empty name, which plays nothing.
    std::string operator[](int number) const {
        // The number is written without leading zeros, so SDBxian[3] is "SDB/SDBxian3". The result
        // is a temporary string: keep it in a std::string, not in a string_view, if it must
        // outlive the call it is passed to.
        return number >= 0 && number < count ? stem + std::to_string(number) : std::string();
    }
};

// FishTide[0] and FishTide[1] name clips; FishTide[2] is already outside and gives the empty name.
constexpr Series FishTide{"Game/FishTide", 2};
// The underscore belongs to the stem: the names run from "GameDialogue/Dialogue_0" to
// "GameDialogue/Dialogue_18".
constexpr Series Dialogue{"GameDialogue/Dialogue_", 19};
constexpr Series Niu{"NiuNiu/Niu", 14};
// Two series of equal length, so one number from 0 to 23 is valid in both.
constexpr Series SDBxian{"SDB/SDBxian", 24};
constexpr Series SDBzhuang{"SDB/SDBzhuang", 24};
constexpr Series GuideClip{"Guide/GuideClip", 12};

// Being listed here does not make a clip music. AudioMgr::Play with its default arguments would
// play it once as an effect; PlayBack gives it a layer and makes it loop.
constexpr const char* DengLuMusic = "BeiJingMusic/DengLuMusic";
constexpr const char* GameMusic = "BeiJingMusic/GameMusic";
constexpr const char* HallMusic = "BeiJingMusic/HallMusic";
constexpr const char* SnakeFishCome = "BeiJingMusic/SnakeFishCome";
constexpr const char* LongBackMusic = "BeiJingMusic/LongBackMusic";

// These two carry their extension because HandlePath adds ".mp3" to a name without a dot.
// "Common/Click_button.wav" stays as it is, while "Common/Gold" becomes "Common/Gold.mp3".
// AudioMgr::PlayClick and PlayClose use them.
constexpr const char* Click_button = "Common/Click_button.wav";
constexpr const char* Close_button = "Common/Close_button.wav";
constexpr const char* Gold = "Common/Gold";
constexpr const char* XiaZhu = "Common/XiaZhu";
constexpr const char* StartBets = "Common/StartBets";
constexpr const char* EndBets = "Common/EndBets";
constexpr const char* Timeout = "Common/Timeout";

constexpr const char* JingDian_button = "Hall/JingDian_button";
constexpr const char* Rank_button = "Hall/Rank_button";
constexpr const char* VipFang_button = "Hall/VipFang_button";
constexpr const char* OneKeyCollect = "Hall/OneKeyCollect";
constexpr const char* OneKeyDelete = "Hall/OneKeyDelete";
constexpr const char* OneKeyRead = "Hall/OneKeyRead";
constexpr const char* HallbuttonCut = "Hall/HallbuttonCut";

// The constants from here on are plain literals that live as long as the program, so a string_view
// of them may be stored, unlike a name taken from a Series.
constexpr const char* CaiShenOver = "GameEffect/CaiShenOver";
constexpr const char* GameRedPaket = "GameEffect/GameRedPaket";
constexpr const char* GetThing = "GameEffect/GetThing";
constexpr const char* KuangBao = "GameEffect/KuangBao";
constexpr const char* ZhaoHuan = "GameEffect/ZhaoHuan";
constexpr const char* LongXiaTuPaoPao = "GameEffect/LongXiaTuPaoPao";
constexpr const char* LongXiaPenQuan = "GameEffect/LongXiaPenQuan";
constexpr const char* QuanPingBaoZha = "GameEffect/QuanPingBaoZha";
constexpr const char* FanWei = "GameEffect/FanWei";
constexpr const char* SeaWave = "GameEffect/SeaWave";
constexpr const char* BaoFu = "GameEffect/BaoFu";
constexpr const char* ZhuanPan = "GameEffect/ZhuanPan";
constexpr const char* DuoYuLei = "GameEffect/DuoYuLei";
// The constant and its clip have different names here; search for "DanYuLei" when looking for the
// asset.
constexpr const char* ShaoYuLei = "GameEffect/DanYuLei";
constexpr const char* BossLaiXi = "GameEffect/BossLaiXi";
constexpr const char* RenLevelUp = "GameEffect/RenLevelUp";
constexpr const char* ShePenDu = "GameEffect/ShePenDu";
constexpr const char* SuiPing = "GameEffect/SuiPing";
constexpr const char* NaJiaFengYin = "GameEffect/NaJiaFengYin";
constexpr const char* XiaoBaoDian = "GameEffect/XiaoBaoDian";
constexpr const char* DaBaoDian = "GameEffect/DaBaoDian";
constexpr const char* PaoTaiJinBi = "GameEffect/PaoTaiJinBi";
constexpr const char* NaJiaChuChang = "GameEffect/NaJiaChuChang";
constexpr const char* VipShengJi = "GameEffect/VipShengJi";
constexpr const char* LongTiaoXin = "GameEffect/LongTiaoXin";
constexpr const char* LongHouJiao = "GameEffect/LongHouJiao";
constexpr const char* XianShiBaoXiang = "GameEffect/XianShiBaoXiang";
constexpr const char* ZhenYiHan = "GameEffect/ZhenYiHan";

constexpr const char* ZuanShi = "Game/ZuanShi";
constexpr const char* SeaHearts = "Game/SeaHearts";
constexpr const char* GetCoin = "Game/GetCoin";
constexpr const char* ShengDanWuPin = "Game/ShengDanWuPin";
constexpr const char* IceAllFish = "Game/IceAllFish";
constexpr const char* Fishdie = "Game/Fishdie";
constexpr const char* ShanDianLian = "Game/ShanDianLian";
constexpr const char* SpeedBarFull = "Game/SpeedBarFull";
constexpr const char* ChoosePao = "Game/ChoosePao";
constexpr const char* ChouJiangZaDan = "Game/ChouJiangZaDan";

constexpr const char* Luck_BackMusic = "Luck/Luck_BackMusic";
constexpr const char* Luck_BestThing = "Luck/Luck_BestThing";
// The path is spelled with other capitals than the constant. AudioMgr keys its clips by the exact
// text, so use the constant and do not retype the path.
constexpr const char* Luck_rarathing = "Luck/Luck_RaraThing";
constexpr const char* Luck_commonthing = "Luck/Luck_CommonThing";
constexpr const char* LuckDrawRoll = "Luck/LuckDrawRoll";
constexpr const char* LuckDrawChoose = "Luck/LuckDrawChoose";

constexpr const char* BCBM_BackMusic = "BCBM/BCBM_BackMusic";
constexpr const char* BCBM_Click_Button = "BCBM/BCBM_Click_Button";
constexpr const char* BCBM_DaoJiShi = "BCBM/BCBM_DaoJiShi";
constexpr const char* BCBM_Fail = "BCBM/BCBM_Fail";
constexpr const char* BCBM_Victory = "BCBM/BCBM_Victory";
constexpr const char* BCBM_Run = "BCBM/BCBM_Run";

// This is the track to hand to PlayBack; the numbered clips of Niu lie in the same folder.
constexpr const char* NiuNiu_Background = "NiuNiu/NiuNiu_BackMusic";
constexpr const char* NiuNiu_Click = "NiuNiu/NiuNiu_Click";
constexpr const char* NiuNiu_FaPai = "NiuNiu/NiuNiu_FaPai";
constexpr const char* NiuNiu_Lose = "NiuNiu/NiuNiu_Lose";
constexpr const char* NiuNiu_Win = "NiuNiu/NiuNiu_Win";
constexpr const char* NiuNiu_FanPai = "NiuNiu/NiuNiu_FanPai";
constexpr const char* NiuNiu_Timeout = "NiuNiu/NiuNiu_Timeout";

constexpr const char* SDB_BackMusic = "SDB/SDB_BackMusic";
constexpr const char* SDB_button = "SDB/SDB_button";
constexpr const char* SDB_Lose = "SDB/SDB_Lose";
constexpr const char* SDB_Win = "SDB/SDB_Win";
constexpr const char* SDB_SendCard = "SDB/SDB_SendCard";

constexpr const char* HLZZ_BackMusic = "HLZZ/HLZZ_BackMusic";
constexpr const char* HLZZ_FanPai = "HLZZ/HLZZ_FanPai";
constexpr const char* HLZZ_Lose = "HLZZ/HLZZ_Lose";
constexpr const char* HLZZ_Win = "HLZZ/HLZZ_Win";
constexpr const char* HLZZ_button = "HLZZ/HLZZ_button";
constexpr const char* HLZZ_SendCards = "HLZZ/HLZZ_SendCards";
constexpr const char* HLZZ_ShaiZi = "HLZZ/HLZZ_ShaiZi";
// Same text as Gold and Timeout, so AudioMgr sees one clip under two constants. Stopping either
// stops both, and an OnlyOne play of one restarts the other.
constexpr const char* HLZZ_Gold = "Common/Gold";
constexpr const char* HLZZ_TimeOut = "Common/Timeout";

}  // namespace tidehall::AudioConfig
