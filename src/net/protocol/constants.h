// The sizes, limits and states that client and servers agree on.
#pragma once

#include <array>
#include <cstdint>

namespace tidehall {

// Frames. SOCKET_TCP_PACKET is the largest payload.
constexpr int PACKET_TCP_INFO = 4;
// The first 4 bytes of a head hold kind, check code and size; these 12 hold the main id, sub id,
// time and index (2 + 2 + 4 + 4). The sum is the 16 of PACKET_TCP_HEAD, so the three numbers
// change together.
constexpr int PACKET_TCP_COMMAND = 12;
constexpr int PACKET_TCP_HEAD = 16;
// Limits a whole frame, head included. frame.cpp asserts that kLargestPayload plus the 16-byte
// head equals it, so changing one alone stops the build.
constexpr int SOCKET_TCP_BUFFER = 16384;
constexpr int SOCKET_TCP_PACKET = 16364;
constexpr uint8_t SOCKET_VER = 68;
// One bit each, so a frame's first byte can carry several. BuildFrame sets DK_MAPPED alone, and
// ReadFrame tests it with a mask.
constexpr uint8_t DK_MAPPED = 1;
constexpr uint8_t DK_ENCRYPT = 2;
constexpr uint8_t DK_COMPRESS = 4;

// The fish room. Its logic coordinates are PHONE_RES_WIDTH by PHONE_RES_HIGH.
constexpr int GAME_PLAYER = 4;
constexpr int MaxFishCount = 500;
constexpr int MaxSceneCount = 500;
constexpr int MaxActivity = 10;
constexpr int MaxCannonSkin = 30;
constexpr int PHONE_RES_WIDTH = 960;
constexpr int PHONE_RES_HIGH = 640;
// This makes 40 steps a second, so 100 steps last 2.5 seconds.
constexpr float TIMEPERFRAME = 0.025f;  // seconds a world step

// The cannon multiplier of each cannon level.
inline constexpr std::array<int32_t, 37> LELTOMUL = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,    10,   20,   30,   40,   50,   60,   70,   80,   90,  100,
    200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 9900};

// Lengths of texts and arrays, in units.
constexpr int LEN_MD5 = 33;
constexpr int LEN_ACCOUNTS = 32;
constexpr int LEN_PASSWORD = 33;
constexpr int LEN_PASS_PORT_ID = 19;
constexpr int LEN_NICKNAME = 32;
constexpr int LEN_GROUP_NAME = 64;
constexpr int LEN_UNDER_WRITE = 32;
constexpr int LEN_USERNOTE = 32;
// Differs in name from LEN_USERNOTE by one underscore but is eight times as long, 256 against 32.
// Mixing them up still compiles.
constexpr int LEN_USER_NOTE = 256;
constexpr int LEN_USER_CHAT = 128;
constexpr int LEN_GROUP_NOTICE = 128;
constexpr int LEN_MACHINE_ID = 33;
constexpr int LEN_NETWORK_ID = 13;
constexpr int LEN_QQ = 17;
constexpr int LEN_EMAIL = 33;
constexpr int LEN_SEAT_PHONE = 33;
constexpr int LEN_MOBILE_PHONE = 12;
constexpr int LEN_WECHAT_CODE = 5;
constexpr int LEN_COMPELLATION = 16;
constexpr int LEN_DWELLING_PLACE = 128;
constexpr int LEN_REDEEMCODE = 15;
constexpr int LEN_QUESTION = 256;
constexpr int LEN_ANSWER = 30;
constexpr int LEN_LUCKY_RESULT = 10;
constexpr int LEN_ORDER_ID = 33;
constexpr int LEN_ORDER_INFO = 1024;
constexpr int LEN_UNION_NAME = 32;
constexpr int LEN_UNION_NAME_COUNT = 30;
constexpr int LEN_UNION_GIFT_NAME = 32;
constexpr int LEN_UNION_GIFT_DESCRIBE = 30;
constexpr int LEN_UNION_GIFT_COUNT = 7;
constexpr int LEN_UNION_MAX_Records_G_Count = 20;
constexpr int LEN_UNION_MAX_Records_DETAIL_INFO = 100;
constexpr int LEN_MAX_Records_FAILUR = 128;
constexpr int LEN_TYPE = 32;
constexpr int LEN_KIND = 32;
constexpr int LEN_NODE = 32;
constexpr int LEN_PAGE = 32;
constexpr int LEN_SERVER = 32;
constexpr int LEN_SERVERADDR = 32;
constexpr int LEN_PROCESS = 32;
constexpr int MaxLenght_HeadImageURL = 256;
constexpr int MaxLenght_UserDataCustom = 10240;
constexpr int MaxLenght_ServerConfig = 32;
constexpr int MaxLenght_ErrorDescirbe = 128;

// The shortest inputs.
constexpr int LEN_LESS_ACCOUNTS = 3;
constexpr int LEN_LESS_NICKNAME = 3;
constexpr int LED_LESSPASSWORD = 6;

// Limits.
constexpr int MAX_CHAIR = 100;
constexpr int MAX_TABLE = 512;
constexpr int MAX_COLUMN = 32;
constexpr int MAX_ANDROID = 256;
constexpr int MAX_PROPORTY = 128;
constexpr int MAX_WHISPER_USER = 16;
constexpr int MAX_KIND = 128;
constexpr int MAX_SERVER = 1024;
constexpr int MAX_MAIL = 101;
constexpr int MAX_MAIL_DETAIL_INFO = 200;
constexpr int MAX_MAILGIFT_COUNT = 5;
constexpr int MAX_Lottery_COUNT = 20;
constexpr int MAX_Lottery_DETAIL_INFO = 50;
constexpr int MAX_USER_GIFT = 16;
constexpr int MAX_USER_EQUIPMENT = 32;
constexpr int MAX_CONTENT = 512;
// Sizes hundred::SeatChairs, which travels inside the seat records as six 16-bit chairs, 12 bytes.
// Both ends must agree on it.
constexpr int MAX_OCCUPY_SEAT_COUNT = 6;
constexpr int MaxCount_ItemShop = 50;
constexpr int MaxSignConfigCnt = 30;
constexpr int MaxVipLeve = 10;
constexpr int TRUMPET_MAX_CHAR = 128;

// Nobody and nowhere.
constexpr uint16_t INVALID_CHAIR = 0xFFFF;
// Lies far above MAX_TABLE, so it cannot collide with a table index. Test for it before using the
// number as one.
constexpr uint16_t INVALID_TABLE = 0xFFFF;
// Zero here, unlike the chair and table markers. A zeroed user id therefore already means nobody,
// while a zeroed chair field reads as chair 0 and not as INVALID_CHAIR.
constexpr uint32_t INVALID_USERID = 0;
// Use the marker of the field's own width: a uint8_t of 0xFF widens to 255, which is not equal to
// INVALID_WORD.
constexpr uint8_t INVALID_BYTE = 0xFF;
constexpr uint16_t INVALID_WORD = 0xFFFF;
constexpr uint32_t INVALID_DWORD = 0xFFFFFFFF;

// A user's status in a room.
constexpr uint8_t US_NULL = 0;
constexpr uint8_t US_FREE = 1;
constexpr uint8_t US_SIT = 2;
constexpr uint8_t US_READY = 3;
constexpr uint8_t US_LOOKON = 4;
constexpr uint8_t US_PLAYING = 5;
constexpr uint8_t US_OFFLINE = 6;

// A table's status.
constexpr uint8_t GAME_STATUS_FREE = 0;
// The hundred-player tables have their own values close by: in hundred.h 100 is the betting phase
// and 101 the end of a round, so a test for this value alone misses the latter.
constexpr uint8_t GAME_STATUS_PLAY = 100;
constexpr uint8_t GAME_STATUS_WAIT = 200;
constexpr uint8_t GAME_STATUS_ENDED = 255;

// The bits of CMD_CM_SystemMessage::type.
constexpr uint16_t SMT_CHAT = 1;
// Bits combine, so test them with a mask and not with equality: 514 is SMT_EJECT together with
// SMT_CLOSE_GAME.
constexpr uint16_t SMT_EJECT = 2;
constexpr uint16_t SMT_GLOBAL = 4;
constexpr uint16_t SMT_PROMPT = 8;
constexpr uint16_t SMT_TABLE_ROLL = 16;
constexpr uint16_t SMT_INSTANT_CHAT = 32;
constexpr uint16_t SMT_CLOSE_ROOM = 256;
constexpr uint16_t SMT_CLOSE_GAME = 512;
constexpr uint16_t SMT_CLOSE_LINK = 1024;

// Device types.
constexpr uint8_t DEVICE_TYPaE_PC = 0;
// The PC value is 0, so no mask can find it; compare the whole value there.
constexpr uint8_t DEVICE_TYPE_PCMobile = 1;
constexpr uint8_t DEVICE_TYPE_ANDROID = 16;
constexpr uint8_t DEVICE_TYPE_ITOUCH = 32;
constexpr uint8_t DEVICE_TYPE_IPHONE = 64;
constexpr uint8_t DEVICE_TYPaE_IPAD = 128;

// Genders.
constexpr uint8_t GENDER_FRMALE = 0;
constexpr uint8_t GENDER_MANKIND = 1;

// Versions and ids.
constexpr int PRODUCT_VER = 6;
constexpr int VERSION_PLAZA = 1;
constexpr int LOGON_KIND_ID = 25;

// Kinds of described items.
constexpr uint16_t DTP_GR_TABLE_PASSWORD = 1;
constexpr uint16_t DTP_GP_MEMBER_INFO = 2;
constexpr uint16_t DTP_GR_NICK_NAME = 10;
constexpr uint16_t DTP_GR_GROUP_NAME = 11;
constexpr uint16_t DTP_GR_UNDER_WRITE = 12;
constexpr uint16_t DTP_GR_USER_QQ = 13;
constexpr uint16_t DTP_GR_USER_NOTE = 20;
constexpr uint16_t DTP_GR_CUSTOM_FACE = 21;

// The role of a server.
enum PlatformServerType : uint8_t {
    // The fixed uint8_t base lets the enum hold any byte, also one without a name here, so a
    // switch needs a default. Gateways take three values, 6 to 8, and a check for one has to cover
    // them all.
    PlatformServerType_None = 0,
    PlatformServerType_Correspond = 1,
    PlatformServerType_Manager = 2,
    PlatformServerType_Match = 3,
    PlatformServerType_Logon = 4,
    PlatformServerType_Game = 5,
    PlatformServerType_Gateway1 = 6,
    PlatformServerType_Gateway2 = 7,
    PlatformServerType_Gateway3 = 8,
    PlatformServerType_Social = 9,
};

}  // namespace tidehall
