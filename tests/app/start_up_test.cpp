/*
 * Exercises the logic that runs around start-up and login: the operator's configuration, the
 * update page, remembered logins, registration, package downloads and store answers. The tests go
 * through the real singletons, with time supplied by the fixture's virtual clock. Within a test
 * the order of calls matters, because later expectations rely on what earlier calls stored.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/boot/operator_config.h"
#include "app/boot/stored_keys.h"
#include "app/host/zephra_sdk.h"
#include "app/login/login_rules.h"
#include "app/login/remembered_login.h"
#include "app/update/hot_sever_info_update.h"
#include "base/clock.h"
#include "base/md5.h"
#include "base/text.h"
#include "engine/platform/settings.h"
#include "framework/utils/versions.h"
#include "net/protocol/records/logon.h"

namespace tidehall {
namespace {

class StartUp : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the singletons go while the virtual
    // clock still exists, and their state does not carry over into the next test.
    void TearDown() override { DestroySingletions(); }

    // Wraps the members in braces and puts a complete byteMap wherever they say MAP, so that a
    // case can also leave the map out or supply a bad one.
    static std::optional<OperatorConfig> Parse(const std::string& members, std::string& error) {
        std::string map;
        // Counting down gives 256 different bytes as 512 hex digits. Entry 0 becomes 255, which
        // tells the parsed table from one that maps each byte to itself.
        for (int byte = 255; byte >= 0; --byte) map += fmt::format("{:02x}", byte);
        return OperatorConfig::Parse("{" + ReplaceAll(members, "MAP", R"("byteMap": ")" + map + '"') + "}", error);
    }

    VirtualClock clock;
};

TEST_F(StartUp, ConfigNeedsOnlyAnAddressAndTheByteMap) {
    std::string error;
    // The first gateway names no port and must come out with 8010, the second keeps its 9.
    const auto gateways = Parse(R"("gateways": [{"address": "a"}, {"address": "b", "port": 9}], MAP)", error);
    ASSERT_TRUE(gateways) << error;
    EXPECT_THAT(gateways->network.gateways,
                testing::ElementsAre(testing::FieldsAre("a", 8010), testing::FieldsAre("b", 9)));
    EXPECT_EQ(gateways->network.link.byteMap.SendTable()[0], 255);

    const auto direct = Parse(R"("login": {"address": "c"}, "accountLogin": true, MAP)", error);
    ASSERT_TRUE(direct) << error;
    EXPECT_FALSE(direct->network.isMutilSocket);
    EXPECT_TRUE(direct->accountLogin);
}

TEST_F(StartUp, ConfigErrorsNameTheirKey) {
    // Each row has one fault, and the error must contain the key at fault. 65536 is one more than
    // a 16-bit port can hold, "00" is a map of a single byte, and an unknown key such as colour is
    // refused rather than ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"(MAP)", "gateways"},
        {R"("gateways": [{"address": "a", "port": 65536}], MAP)", "gateways"},
        {R"("gateways": [{"address": "a"}], "useGateways": false, MAP)", "login"},
        {R"("login": {"address": "a"})", "byteMap"},
        {R"("login": {"address": "a"}, "byteMap": "00")", "byteMap"},
        {R"("login": {"address": "a"}, "updateUrl": "file:///etc/passwd", MAP)", "updateUrl"},
        {R"("login": {"address": "a"}, "accountLogin": 1, MAP)", "accountLogin"},
        {R"("login": {"address": "a"}, "colour": 1, MAP)", "colour"},
    };
    for (const auto& [members, key] : cases) {
        std::string error;
        EXPECT_FALSE(Parse(members, error)) << members;
        EXPECT_THAT(error, testing::HasSubstr(key)) << members;
    }
}

TEST_F(StartUp, UpdatePageDecidesAndOnlyAGoodOneIsStored) {
    using enum HotSeverInfoUpdate::ResultType;
    const auto page = [](const char* version, const char* path) {
        return fmt::format(R"([{{"key":"appversion","value":"0"}}, {{"key":"appversion","value":"{}"}},
                               {{"key":"respath","value":"{}"}}])",
                           version, path);
    };
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(""), Ok);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(page("1.6.0.0", "https://a/b")), Ok);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(page("-1", "file:///http")), Ok);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage("[]"), VersionErr);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(R"([{"key":"appversion"}])"), VersionErr);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(page("1.7.0.0", "https://other")), VersionErr);
    EXPECT_EQ(GameUtils::GetHotSeverURL(), "https://a/b/Linux/");

    EXPECT_EQ(HotSeverInfoUpdate::ReadPage("<html>sign in to this network</html>"), Ok);
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(R"([{"key":"appversion","value":-1}])"), Ok);
    // The same empty page gave Ok at the start of the test, so its answer depends on what the
    // calls in between have stored.
    EXPECT_EQ(HotSeverInfoUpdate::ReadPage(""), VersionErr);
}

TEST_F(StartUp, AutomaticLoginLastsSevenDaysAndSkipsOnceAfterALogout) {
    const Credentials weChat{"wx", Md5Hex("wx")};
    RememberedLogin::RememberAccount({"name", "digest"});
    RememberedLogin::RenewPeriod();
    EXPECT_EQ(Settings::Instance().GetString(StoredKey::kAutoLoginEnd), "639344808000000000");
    // The period is running, but a remembered account and digest alone give no automatic login.
    EXPECT_FALSE(RememberedLogin::TakeAutomatic());

    RememberedLogin::RememberWeChat("wx");
    // The flag is used up by the one call that it blocks: the next call succeeds without anybody
    // clearing it.
    GameUtilsParameter::Instance().autoLoginCancelBool = true;
    EXPECT_FALSE(RememberedLogin::TakeAutomatic());
    // Exactly 604800 seconds after the renewal the login still counts, and one second later it has
    // lapsed.
    clock.Advance(7 * 24 * 3600);
    EXPECT_EQ(RememberedLogin::TakeAutomatic(), weChat);
    clock.Advance(1);
    EXPECT_FALSE(RememberedLogin::TakeAutomatic());
}

TEST_F(StartUp, RegistrationReportsItsFirstFault) {
    const auto fault = [](const char* account, const char* password, const char* nickName) {
        // Without a fault this falls back to a default RegistrationFault, whose text the last case
        // expects to be empty.
        return CheckRegistration(account, password, nickName).value_or(RegistrationFault{}).text;
    };
    EXPECT_EQ(fault("", "", ""), "账号不能为空");
    EXPECT_EQ(fault("a", "", ""), "昵称不能为空");
    // Sixteen characters are one too many, as the fifteen in the last case pass. The empty
    // password goes unreported here because the nickname is checked before it.
    EXPECT_EQ(fault("a", "", "一二三四五六七八九十一二三四五六"), "名字长度超出限制");
    EXPECT_EQ(fault("a", "12345", "b"), "密码必须大于6位");
    EXPECT_EQ(fault("a", "123456", "一二三四五六七八九十一二三四五"), "");
}

TEST_F(StartUp, PackageOfferAndProgress) {
    // arrcURL leads to a page and not to an .apk, so it is passed over, and arrcURL_Web is
    // preferred to arrcURL6_Web.
    EXPECT_EQ(PackageUrl({.arrcURL = "http://a/page", .arrcURL_Web = "http://a/1.apk", .arrcURL6_Web = "http://b.apk"}),
              "http://a/1.apk");
    // With a total given, the fraction comes from the last two numbers: 500000 / 1000000 = 0.5.
    // With a total of zero there is nothing to divide by, and the leading percentage serves
    // instead, so 37 gives 0.37.
    EXPECT_THAT(ReadPackageProgress("0_500000_1000000"), testing::FieldsAre(0.5f, "本次版本下载 :   0/1 MB"));
    EXPECT_THAT(ReadPackageProgress("37_0_0"), testing::FieldsAre(0.37f, "本次版本下载 :   0/0 MB"));
    EXPECT_THAT(ReadPackageProgress("x"), testing::FieldsAre(0.f, "本次版本下载 :   0/0 MB"));
}

TEST_F(StartUp, AStoreAnswerWithUnreadableNumbersGivesZeros) {
    Owner listener;
    std::vector<int> heard;
    ZEPHRASDK& bridge = ZEPHRASDK::Instance();
    bridge.wenxinCallBack222.Add(&listener, [&](int first, int second) { heard.insert(heard.end(), {first, second}); });
    // Every answer reaches the listener as two numbers, and a part that cannot be read becomes 0:
    // "7_x" is heard as 7 and 0, the empty answer as 0 and 0.
    for (const char* answer : {"3_4", "7_x", ""}) bridge.SharpIOSIAPResponse(answer);
    EXPECT_THAT(heard, testing::ElementsAre(3, 4, 7, 0, 0, 0));
}

}  // namespace
}  // namespace tidehall
