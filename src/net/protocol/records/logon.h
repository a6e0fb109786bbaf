// What the client and the login server exchange at logon.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_MB_LogonAccounts : PacketBase {
    uint16_t wModuleID{};
    uint32_t dwPlazaVersion{};
    uint32_t nVersionRes{};
    uint8_t cbDeviceType{};
    FixedText<LEN_PASSWORD> szPassword;  // the MD5 digest, never the typed password
    FixedText<LEN_ACCOUNTS> szAccounts;
    FixedText<LEN_MACHINE_ID> szMachineID;
    FixedText<LEN_MOBILE_PHONE> szMobilePhone;
    FixedText<LEN_WECHAT_CODE> szWeChat;
    PACKET_FIELDS(wModuleID, dwPlazaVersion, nVersionRes, cbDeviceType, szPassword, szAccounts, szMachineID,
                  szMobilePhone, szWeChat)
};

struct CMD_MB_LogonWX : PacketBase {
    uint16_t wModuleID{};
    uint32_t dwPlazaVersion{};
    uint32_t nVersionRes{};
    uint8_t cbDeviceType{};
    FixedText<33> WeChatCode;
    double fLatitude{};
    double fLongitude{};
    FixedText<LEN_MACHINE_ID> szMachineID;
    FixedText<LEN_MOBILE_PHONE> szMobilePhone;
    int32_t nTypeTelecom{};  // the host's channel number
    PACKET_FIELDS(wModuleID, dwPlazaVersion, nVersionRes, cbDeviceType, WeChatCode, fLatitude, fLongitude, szMachineID,
                  szMobilePhone, nTypeTelecom)
};

struct CMD_MB_RegisterAccounts : PacketBase {
    uint16_t wModuleID{};
    uint32_t dwPlazaVersion{};
    uint32_t nVersionRes{};
    uint8_t cbDeviceType{};
    FixedText<LEN_PASSWORD> szLogonPass;
    FixedText<LEN_PASSWORD> szInsurePass;
    uint16_t wFaceID{};
    uint8_t cbGender{};
    FixedText<LEN_ACCOUNTS> szAccounts;
    FixedText<LEN_NICKNAME> szNickName;
    FixedText<LEN_MACHINE_ID> szMachineID;
    FixedText<LEN_MOBILE_PHONE> szMobilePhone;
    FixedText<LEN_QQ> szQQ;
    FixedText<LEN_PASS_PORT_ID> szPassPortID;
    int32_t nTypeTelecom{};
    uint8_t byRegisterStyle{};
    uint32_t nSMSCode{};
    PACKET_FIELDS(wModuleID, dwPlazaVersion, nVersionRes, cbDeviceType, szLogonPass, szInsurePass, wFaceID, cbGender,
                  szAccounts, szNickName, szMachineID, szMobilePhone, szQQ, szPassPortID, nTypeTelecom, byRegisterStyle,
                  nSMSCode)
};

struct CMD_MB_LogonSuccess : PacketBase {
    uint32_t nIDUser{};  // names the player in every later request
    uint32_t nIDGame{};  // the id that players see
    uint8_t nGender{};
    uint16_t nIDGuild{};
    TerminatedText<LEN_ACCOUNTS> arrcAccounts;
    TerminatedText<LEN_NICKNAME> arrcNickName;
    TerminatedText<LEN_UNDER_WRITE> arrcUnderWrite;  // the player's share link
    TerminatedAscii<MaxLenght_HeadImageURL> arrcHeadImage;
    CountedList<uint8_t, uint16_t, MaxLenght_UserDataCustom> arrnDataCustom;  // an encoded CustomUserDataInfo
    int64_t nScore{};                                                         // gold
    int64_t nRoomCard{};
    int64_t lUserEPScore{};
    PACKET_FIELDS(nIDUser, nIDGame, nGender, nIDGuild, arrcAccounts, arrcNickName, arrcUnderWrite, arrcHeadImage,
                  arrnDataCustom, nScore, nRoomCard, lUserEPScore)
};

struct CMD_MB_LogonFailure : PacketBase {
    int32_t lResultCode{};
    TerminatedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(lResultCode, szDescribeString)
};

struct CMD_GP_UpdateNotify : PacketBase {
    uint8_t nResUpdate{};  // 0 offers an app update
    uint8_t cbMustUpdate{};
    uint8_t cbAdviceUpdate{};
    uint32_t dwCurrentVersion{};
    TerminatedAscii<256> arrcURL;
    TerminatedAscii<256> arrcURL6;
    TerminatedAscii<256> arrcURL_Web;
    TerminatedAscii<256> arrcURL6_Web;
    PACKET_FIELDS(nResUpdate, cbMustUpdate, cbAdviceUpdate, dwCurrentVersion, arrcURL, arrcURL6, arrcURL_Web,
                  arrcURL6_Web)
};

// The device report that follows a successful logon.
struct CMD_GP_GamerBuildInfo_RequestStruct : PacketBase {
    uint32_t n_ClientID{};
    TerminatedAscii<LEN_PASSWORD> n_Password;
    TerminatedAscii<32> n_TelecommunicationsOperators;
    TerminatedAscii<32> n_PhoneModel;
    TerminatedAscii<32> n_SystemBuild;
    PACKET_FIELDS(n_ClientID, n_Password, n_TelecommunicationsOperators, n_PhoneModel, n_SystemBuild)
};

}  // namespace tidehall
