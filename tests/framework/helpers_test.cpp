/*
 * Checks the helper functions that turn plain values into others: money, typed text, numbers,
 * bits, versions, times and XML records. Most of it is tables run through ExpectTable, which calls
 * one function for each pair and prints the input that failed. Failure looks different from helper
 * to helper, as some answer 0 or an empty text and others an empty optional, and the tables show
 * which. Code that calls a helper has to test for the right one.
 */
#include <gmock/gmock.h>

#include "base/md5.h"
#include "framework/utils/game_utils.h"
#include "framework/utils/ui_tool.h"
#include "framework/utils/xml_tool.h"

namespace tidehall {
namespace {

using namespace GameUtils;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The types are named at the call because they cannot be deduced from nested braces. Out may be an
// optional, so that an expected failure is just another row.
template <class In, class Out>
void ExpectTable(auto function, std::initializer_list<std::pair<In, Out>> cases) {
    for (const auto& [in, out] : cases) EXPECT_EQ(function(in), out) << in;
}

TEST(Helpers, MoneyTexts) {
    // Fixes the types for the money tables, which lets the rows below stay bare braces.
    constexpr auto expect = [](auto function, std::initializer_list<std::pair<int64_t, std::string>> cases) {
        ExpectTable(function, cases);
    };
    // Amounts from a million on are given in units of ten thousand, and from a hundred million on
    // in units of a hundred million. The one decimal is cut, not rounded: 1999999999 is 19.9, so a
    // player is not shown more than he has. Negative amounts are written in full, whatever their
    // size.
    expect(MoneyGetStr, {{INT64_MIN, "-9223372036854775808"},
                         {-5000000, "-5000000"},
                         {0, "0"},
                         {123456, "123456"},
                         {999999, "999999"},
                         {1000000, "100.0万"},
                         {1234567, "123.4万"},
                         {9999999, "999.9万"},
                         {10000000, "1000.0万"},
                         {99999999, "9999.9万"},
                         {100000000, "1.0亿"},
                         {123456789, "1.2亿"},
                         {1999999999, "19.9亿"},
                         {INT64_MAX, "92233720368.5亿"}});
    // The sign does not count as a digit, so -123456 gets one comma and -123 none. INT64_MIN has
    // no positive counterpart in 64 bits, so negating it first would overflow.
    expect(MoneyToNum, {{0, "0"},
                        {999, "999"},
                        {-123, "-123"},
                        {1000, "1,000"},
                        {100000, "100,000"},
                        {123456789, "123,456,789"},
                        {-123456, "-123,456"},
                        {INT64_MIN, "-9,223,372,036,854,775,808"}});
    // Here the digits are grouped by four, as Chinese numbers are read, and four digits or fewer
    // stay whole.
    expect(ToMoneyString, {{0, "0"},
                           {1234, "1234"},
                           {-1234, "-1234"},
                           {12345, "1,2345"},
                           {-12345, "-1,2345"},
                           {12345678, "1234,5678"},
                           {INT64_MAX, "922,3372,0368,5477,5807"}});
    // Everything but digits is dropped and the rest is grouped again: "a1,23b45" becomes 12345 and
    // then "1,2345". Leading zeros go too, and a text without digits becomes empty.
    ExpectTable<const char*, std::string>(ExceptMoneyString,
                                          {{"a1,23b45", "1,2345"}, {"0012", "12"}, {"abc", ""}, {"", ""}});
    // A run of zeros is read as a single zero, also when it fills a whole group of four, as in
    // 100001000. The results end in a space. A leading zero or an empty input gives an empty text,
    // while a letter or a number of 17 digits gives no value at all.
    ExpectTable<const char*, std::optional<std::string>>(SwitchScoreString, {{"1,001", "壹仟零壹 "},
                                                                             {"10", "壹拾 "},
                                                                             {"0123", ""},
                                                                             {"", ""},
                                                                             {"100000", "壹拾万 "},
                                                                             {"100001000", "壹亿零壹仟 "},
                                                                             {"1x", std::nullopt},
                                                                             {"12345678901234567", std::nullopt}});
}

TEST(Helpers, TypedTextChecks) {
    // The length is a width: a Chinese character or an emoji counts two, but the wide comma counts
    // one.
    ExpectTable<const char*, int>(GetStringLength, {{"ab鱼", 4}, {"🐟", 2}, {"，", 1}});
    // The last blank row includes the wide space of Chinese text, which a check for ASCII blanks
    // would miss.
    ExpectTable<const char*, bool>(StringIsNull, {{"", true}, {"   ", true}, {" \t　", true}, {"a b", false}});
    // Letters of other scripts are allowed. Blanks, underscores, wide punctuation and emoji count
    // as special.
    ExpectTable<const char*, bool>(
        StringISSpecial,
        {{"捕鱼1", false}, {"éさ한", false}, {"", false}, {"a_b", true}, {"a b", true}, {"鱼！", true}, {"🐟", true}});
    // The weighted sum of the first 17 digits of the first number is 167, which leaves 2 when
    // divided by 11, and 2 stands for X. The numbers with region 99 and with 30 February carry the
    // right check digit, so they fail by those rules alone. The rows with a Chinese character come
    // to a valid length by width, by bytes or by characters, so every place must be tested for a
    // digit.
    ExpectTable<const char*, bool>(CheckIDCard, {{"11010519491231002X", true},
                                                 {"11010519491231002x", true},
                                                 {"110105194912310021", false},
                                                 {"990105194912310023", false},
                                                 {"110105194902300020", false},
                                                 {"1101051949123100鱼", false},
                                                 {"110105050101001", true},
                                                 {"110105051301001", false},
                                                 {"11010505010100a", false},
                                                 {"1101050501a1001", false},
                                                 {"1a0105050101001", false},
                                                 {"11鱼1050101001", false},
                                                 {"11鱼鱼鱼鱼050101001", false},
                                                 {"", false}});
    // The character is two wide and would bring the width to 3, so it is left out whole instead of
    // being cut. The dots come on top of the limit.
    EXPECT_EQ(SubString("a鱼b", 2), "a...");
    EXPECT_EQ(SubString("a鱼b", 4), "a鱼b");
}

TEST(Helpers, Conversions) {
    EXPECT_THAT(String2Int("[1,2,3]", ',', {"[", "]"}), ElementsAre(1, 2, 3));
    // Empty pieces and pieces that are not numbers are skipped, so the results may be fewer than
    // the pieces. The literal is a string_view because a plain C string would end at the first
    // zero byte.
    EXPECT_THAT(String2Int("[1,,x,4\0\0]"sv, ',', {"[", "]"}), ElementsAre(1, 4));
    // Either case is read. A bad digit or more than eight digits gives 0, which a caller cannot
    // tell from a real 0.
    ExpectTable<const char*, uint32_t>(GetHexadecimalValue, {{"fF", 255}, {"1g", 0}, {"123456789", 0}});
    // The first part of the address goes into the lowest byte.
    ExpectTable<const char*, std::optional<uint32_t>>(
        IPToUInt32, {{"1.2.3.4", 0x04030201}, {"1.2.3", std::nullopt}, {"1.2.3.256", std::nullopt}});
    EXPECT_EQ(CharToString(u"a鱼\0b"sv), "a鱼");
    EXPECT_FALSE(CharToByte(u"a鱼"sv));
    // A character outside ASCII is hashed as one question mark, so different texts of the same
    // shape share a hash.
    EXPECT_EQ(GetMD5String("a鱼"), Md5Hex("a?"));
    EXPECT_TRUE(GetBitValue(int64_t{1} << 31, 31));
    // Bit 40 is not set. A shift that wrapped at 32 would look at bit 8 instead and answer true.
    EXPECT_FALSE(GetBitValue(int64_t{1} << 8, 40));
    EXPECT_EQ(SetBitValue(15, 0, false), 14);
    // The width comes from the type of the value: an int has bits 0 to 31, so 32 is refused, as is
    // a negative index below.
    EXPECT_FALSE(SetBitValue(0, 32, true));
    EXPECT_FALSE(SetBitValue(uint8_t{0}, -1, true));
    EXPECT_EQ(SelectRoomUserFaceID(0, 0), 1);
    EXPECT_EQ(SelectRoomUserFaceID(100000, 0), 2);
    EXPECT_EQ(SelectRoomUserFaceID(100000000, 1), 24);
}

TEST(Helpers, VersionsAndTheUpdateAddress) {
    EXPECT_EQ(GetPlazaVersionLogin(), 0x01060000u);
    EXPECT_EQ(GetFrameVersion(), 0x06060003u);
    EXPECT_EQ(GetPlazaisFixationVersionLogin(true), "0RVer:1.6.0.0");
    SetHotSeverURL("https://host/a");
    // The second address merely contains "http" and does not begin with it, so it is refused and
    // the first one stays. The platform's folder is added when the address is read.
    SetHotSeverURL("file:///http");
    EXPECT_EQ(GetHotSeverURL(), "https://host/a/Linux/");
    // The address is kept between calls, so the shared state is dropped before other tests run.
    DestroySingletions();
}

TEST(Helpers, TimeTexts) {
    // From one hour on the seconds are left out: 90061 is a day, an hour, a minute and a second,
    // and the last is not shown.
    ExpectTable<int64_t, std::string>(UITool::GetTimeStr_Sec, {{-1, "-1秒"},
                                                               {0, "0秒"},
                                                               {59, "59秒"},
                                                               {60, "1分0秒"},
                                                               {3599, "59分59秒"},
                                                               {3600, "1时0分"},
                                                               {86399, "23时59分"},
                                                               {86400, "1天0时0分"},
                                                               {90061, "1天1时1分"}});
    const auto text = [](int64_t seconds) {
        const DateTime time = UITool::ConvertTimeSecond(seconds);
        return time.DateText() + " " + time.TimeText();
    };
    // The times are in UTC, whatever the machine's time zone. Values past the last day of the year
    // 9999 are held there.
    ExpectTable<int64_t, std::string>(
        text, {{-1, "1969-12-31 23:59:59"}, {1709168400, "2024-02-29 01:00:00"}, {INT64_MAX, "9999-12-31 23:59:59"}});
    EXPECT_EQ((DateTime{2024, 2, 29, 1}).ToSeconds(), 1709168400);
}

struct Shoal {
    std::string name;
    std::vector<float> speeds;
};
// XmlTool learns the fields from this list, as C++ offers no other way to walk them here. It must
// stand in the same namespace as the struct, and a new field has to be added to it as well.
BOOST_DESCRIBE_STRUCT(Shoal, (), (name, speeds))

TEST(Helpers, RecordsGoToXmlAndBack) {
    // The name holds a character that would break the markup if it were not escaped, and 0.1f has
    // to be written in its short form, not as 0.100000001.
    const std::string xml = XmlTool::SaveToXml(Shoal{"a<b", {0.1f, 2}});
    EXPECT_THAT(xml, testing::AllOf(HasSubstr("<Shoal>"), HasSubstr("<float>0.1</float>")));
    EXPECT_EQ(XmlTool::LoadFromXml<Shoal>(xml).value().name, "a<b");
    EXPECT_THAT(XmlTool::LoadFromXml<Shoal>(xml).value().speeds, ElementsAre(0.1f, 2));
    // One unreadable number fails the whole record, so no half-filled one is returned.
    EXPECT_FALSE(XmlTool::LoadFromXml<Shoal>("<Shoal><speeds><float>x</float></speeds></Shoal>"));
}

}  // namespace
}  // namespace tidehall
