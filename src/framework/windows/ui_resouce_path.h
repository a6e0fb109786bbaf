// The names of the windows and the folders of their pictures.
#pragma once

#include <string>

namespace tidehall::UIResoucePath {

// These strings are built at start-up, in the order they stand here. UISource must stay above the
// folders that are joined from it.
inline const std::string UI = "UI/";
// The folders end in a slash, so a picture's name can be added directly: MonthCard plus a name
// gives UISourceNew/MonthCard/ and that name.
inline const std::string UISource = "UISourceNew/";

// Picture folders.
inline const std::string TicketUI = UISource + "DuiJiang/";
inline const std::string MonthCard = UISource + "MonthCard/";
inline const std::string BackHallUI = UISource + "BackHall/";
inline const std::string PaoTai = UISource + "PaoTai/";
inline const std::string TaskUI = UISource + "Task/";
inline const std::string GameHuanpao = UISource + "GameHuanpao/";
inline const std::string CheckUI = UISource + "Check/";
inline const std::string FishFpectrum = UISource + "FishFpectrum/";
inline const std::string UpgradeImageUI = UISource + "UpgradeImage/";
inline const std::string EmailUI = UISource + "Email/";
// Spelt with a small letter, unlike the other folders. Where paths are case-sensitive, the folder
// must match.
inline const std::string HallUI = UISource + "hall/";
inline const std::string BatteryUI = UISource + "Battery/";
inline const std::string UnionUI = UISource + "Union/";
inline const std::string VIPTeQuan = UISource + "VIPTeQuan/";
inline const std::string ShopUI = UISource + "Shop/";
inline const std::string GameUI = UISource + "Game/";
inline const std::string RankUI = UISource + "Rank/";

// Window names.
constexpr const char* UICheck = "UICheck";
// The names are compile-time constants, ready before any start-up code runs. Compare them by
// content, since equal names need not share an address.
constexpr const char* UITask = "UITask";
constexpr const char* UITicketStore = "UITicketStore";
constexpr const char* UITicketRecord = "UITicketRecord";
constexpr const char* UIShowAwardWindow = "UIShowAwardWindow";
constexpr const char* UIHall = "UIHall";
constexpr const char* UIPlayerInfo = "UIPlayerInfo";
constexpr const char* UIFirstPay = "UIFirstPay";
constexpr const char* UIMonthCard = "UIMonthCard";
constexpr const char* UISet = "UISet";
constexpr const char* UIVIPTeQuan = "UIVIPTeQuan";
constexpr const char* UIShare = "UIShare";
constexpr const char* UIQrnActivity = "UIQrnActivity";
constexpr const char* UILShop = "UILShop";
constexpr const char* UIChangeName = "UIChangeName";
constexpr const char* UICertification = "UICertification";
constexpr const char* UIFeedback = "UIFeedback";
constexpr const char* UIFishFpectrum = "UIFishFpectrum";
constexpr const char* UILuckyLottor = "UILuckyLottor";
constexpr const char* UIHint = "UIHint";
constexpr const char* UInotice = "UInotice";
constexpr const char* UIFishdied = "UIFishdied";
constexpr const char* UIDuiHuanM = "UIDuiHuanM";
constexpr const char* UILottery = "UILottery";
constexpr const char* UIBackHall = "UIBackHall";
constexpr const char* UISmalGame = "UISmalGame";
// The folder is part of the name. A window keeps its whole path and WindowMgr::Find compares all
// of it, so UILEmail alone would not match.
constexpr const char* UILEmail = "Email/UILEmail";
constexpr const char* UIEmailMessage = "Email/UIEmailMessage";
constexpr const char* UIUnion = "Union/UIUnion";
// This and the next two share their names with window classes; the namespace keeps them apart, so
// write the prefix.
constexpr const char* UIMessageBox = "UIMessageBox";
constexpr const char* UISimpleMsg = "UISimpleMsg";
constexpr const char* UINetLoading = "UINetLoading";

}  // namespace tidehall::UIResoucePath
