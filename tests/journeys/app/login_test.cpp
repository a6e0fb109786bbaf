/*
 * Drives the client from its first screen to the hall against a practice server, and through what
 * can happen on the way: an unaccepted agreement, a wrong password, a stopped server, an offered
 * update, a logout. Each test works the window by control paths and then checks the outcome from
 * the screen, from the client's own data or from the requests that the server counted. Restart
 * begins a new run that still finds what the client stored, so one test can follow a player over
 * several starts.
 */
#include <gmock/gmock.h>

#include "app/boot/game_mgr.h"
#include "app/host/zephra_sdk.h"
#include "base/files.h"
#include "base/md5.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "journeys/hall_journey.h"
#include "main/practice_host.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/quest.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

// Adds the steps that several logon tests share to the hall journey.
class Login : public HallJourney {
protected:
    size_t Logons(CommandId sub) { return Server().Hall().CountRequests(MDM_MB_LOGON, sub); }

    // Needs the account page to be open, so callers click accountBtn first. A second call after a
    // refusal types over both fields again.
    void TypeLogin(std::string_view account, std::string_view password) {
        Type("UILogin/loginAccount", account);
        Type("UILogin/loginPsd", password);
        Click("UILogin/logIn");
    }

    // Makes the hall answer the next WeChat logon with an update notice instead of a logon result,
    // then accepts the update in the box. The lambda copies only the pointer, so the text behind
    // url must live until the answer is sent; the callers pass string literals.
    void OfferPackage(const char* url) {
        Server().Hall().Intercept(&m_test, MDM_MB_LOGON, SUB_GP_WECHAT_ACCOUNTS, [url](practice::Session& session) {
            session.Send(MDM_MB_LOGON, SUB_MB_UPDATE_NOTIFY, CMD_GP_UpdateNotify{.arrcURL = url});
        });
        Click("UILogin/wechatBtn");
        See("当前检测到有新版本");
        Click("UIMessageBox/SureButton");
    }

private:
    // Owner of the interceptions that OfferPackage sets up.
    Owner m_test;
};

TEST_F(Login, FirstStartReachesTheHallWithOneClick) {
    See("健康游戏忠告");
    Shot("UIGameAdvice", 1.1);
    Wait("UILogin/wechatBtn");
    // The account button depends on options.accountLogin, which this test leaves alone.
    EXPECT_FALSE(Has("UILogin/accountBtn"));
    EXPECT_EQ(AudioMgr::CurrBackMusic(), AudioConfig::DengLuMusic);
    Shot("UILogin");

    Click("UILogin/wechatBtn");
    EXPECT_EQ(AudioMgr::PlayingCount(AudioConfig::Click_button), 1);
    Wait("UIloading");
    Shot("UIloading");
    WaitForHall();
    ExpectLedgerShown();
    EXPECT_EQ(AudioMgr::CurrBackMusic(), AudioConfig::HallMusic);
    EXPECT_EQ(GameMgr::Instance().ShareLink(), Server().Get<practice::WebSite>().ShareLink(Me().userId));
    // Counterpart of the odd host test below, where the same request is expected zero times.
    EXPECT_EQ(Server().Hall().CountRequests(MDM_GP_CUSTOM, SUB_GP_GamerBuildInfo_Client_Request), 1u);
    // The player's name, the credential and the logon code have all been in use by now, so a log
    // line that quoted one of them would be found here.
    for (const std::string& secret : {Me().name, Me().credential, std::string("practice-code")}) {
        EXPECT_FALSE(Logged(secret));
    }
}

TEST_F(Login, ThePlayersAvatarCanBeFetched) {
    Owner listener;
    Sprite head;
    LogIn();
    HeadTool::Instance().OnFinsh.Add(&listener, [&](const std::string&, const Sprite& picture) { head = picture; });
    HeadTool::Load(UserData::Instance().GlobalUserData.szFaceUrl);
    // The listener may be handed the default head as well, so a set sprite is not enough: the wait
    // ends at a picture that differs from the default.
    Until([&] { return head && head != HeadTool::DefaultHead(); });
}

TEST_F(Login, TheAgreementMustBeAccepted) {
    Click("UILogin/userAgreeBtn");
    Shot("UIUserAgreement");
    Click("UIUserAgreement/_sure");
    // The agreement starts out accepted, so this click takes the consent back.
    Click("UILogin/userAgree");
    Click("UILogin/wechatBtn");
    See("你未同意用户协议");
    // Gives a logon sent by mistake time to reach the server; counting at once could give zero too
    // early.
    Pass(1);
    EXPECT_EQ(Logons(SUB_GP_WECHAT_ACCOUNTS), 0u);
}

TEST_F(Login, AfterALogoutTheWindowWaitsButTheNextStartDoesNot) {
    LogIn();
    GameMgr::Instance().LoginOut();
    EXPECT_EQ(GameMgr::Instance().ShareLink(), "");
    Wait("UILogin/wechatBtn");
    // Three seconds without a click show that the window does not log on by itself after a logout.
    Pass(3);
    EXPECT_FALSE(UserData::Instance().IsLoggedIn());

    Restart();
    WaitForHall();
    // The first logon went through WeChat, so the single account logon counted here is the one
    // that the new start made by itself.
    EXPECT_EQ(Logons(SUB_GP_LOGON_ACCOUNTS), 1u);
}

// Before its first answer the client holds no tutorial step at all; after a logout it holds every step as not done.
TEST_F(Login, TheTutorialQueryTellsTheHallWhetherItFollowsALogout) {
    const auto stepsAsked = [this] {
        std::vector<Bytes> steps;
        for (const PacketInfo& request : Server().Hall().Requests()) {
            // The hall gets many other requests, so everything but the tutorial query is passed
            // over.
            if (request.Key() != MessageKey(MDM_GP_CUSTOM, SUB_GP_GreenHand_Request)) continue;
            EXPECT_EQ(request.data.size(), kWireSize<CMD_GP_GreenHand_Message>);
            // The user id comes first.
            steps.emplace_back(request.data.begin() + 4, request.data.end());
        }
        return steps;
    };
    // Twenty steps of two bytes each make 40 bytes. A step that is not done is the character '0'
    // and a zero byte, which differs from the two zero bytes of a step never written.
    const Bytes noneWritten(40, 0);
    Bytes noneDone;
    for (int step = 0; step < 20; ++step) noneDone.insert(noneDone.end(), {'0', 0});

    LogIn();
    // The hall answers the query of zeros like any other.
    Until([this] { return UserData::Instance().guideList == Me().guide; });
    GameMgr::Instance().LoginOut();
    LogIn();
    EXPECT_THAT(stepsAsked(), testing::ElementsAre(noneWritten, noneDone));
}

TEST_F(Login, AnAccountIsRegisteredAndOnlyItsDigestIsKept) {
    // Brings up the account button that the first test expects to be missing.
    options.accountLogin = true;
    Click("UILogin/accountBtn");
    // Lets the sound of the click on accountBtn run out, so that the zero below speaks for
    // toRegister alone.
    Pass(1);
    Click("UILogin/toRegister");
    EXPECT_EQ(AudioMgr::PlayingCount(AudioConfig::Click_button), 0) << "going on to the registration is silent";
    Type("UILogin/registAccount", "sailor");
    Type("UILogin/registNickName", "小浪花");
    Type("UILogin/registPsd", "secret1");
    Shot("UILogin-register");
    Click("UILogin/register");
    WaitForHall();
    EXPECT_EQ(UserData::Instance().GlobalUserData.szNickName, "小浪花");
    EXPECT_THAT(*ReadFile(DataFolder() + "/settings.json"),
                testing::AllOf(testing::HasSubstr(Md5Hex("secret1")), testing::Not(testing::HasSubstr("secret1"))));

    // Nothing is typed after this start: the account and the digest kept in the settings must be
    // enough to log on.
    Restart();
    Click("UILogin/accountBtn");
    Shot("UILogin-account");
    Click("UILogin/logIn");
    WaitForHall();

    Restart();
    Click("UILogin/accountBtn");
    // A wrong password must leave the window usable, so the right one is typed straight after the
    // box is closed.
    TypeLogin("sailor", "secret2");
    See("密码输入有误");
    Click("UIMessageBox/SureButton");
    TypeLogin("sailor", "secret1");
    WaitForHall();
}

TEST_F(Login, TheServerGoesAndComesBack) {
    LogIn();
    Server().Stop();
    Restart();
    See("服务器连接失败");
    Click("UIMessageBox/SureButton");

    Server().Start();
    LogIn();
    ExpectLedgerShown();
}

TEST_F(Login, ARequestAfterTheIdleCloseNeedsNoLogon) {
    LogIn();
    // Waits until the client has closed its hall connection, so the request below has to open a
    // new one.
    Until([] { return !TCPClientMgr::Instance().IsSocketConnect(SocketType_Login); });
    // Changes the gold behind the client's back. The ledger can match only if the request after
    // the idle close was really answered.
    Me().Credit(practice::Asset::Gold, 777);
    UserData::Instance().UserInfoRequest();
    ExpectLedgerShown();
    // Either kind of logon would count as a repeat, so both are added up; the one is LogIn's own.
    EXPECT_EQ(Logons(SUB_GP_WECHAT_ACCOUNTS) + Logons(SUB_GP_LOGON_ACCOUNTS), 1u);
}

TEST_F(Login, OddTextsFromTheHostDoNotStopIt) {
    // Gives texts where the channel and the operator are asked for. The logon must still reach the
    // hall, though without the build info request.
    struct OddHost : PracticeHost {
        std::string getApplicationChannel() override { return "store"; }
        std::string getTelecommunicationsOperatorsAndroid() override { return "中国移动"; }
    };
    // The host is exchanged between the start and the logon, so the logon already meets the odd
    // texts.
    Start();
    ZEPHRASDK::Instance().SetHost(std::make_unique<OddHost>());
    LogIn();
    EXPECT_EQ(Server().Hall().CountRequests(MDM_GP_CUSTOM, SUB_GP_GamerBuildInfo_Client_Request), 0u);
}

TEST_F(Login, OnlyAWebAddressReachesTheHostsDownloader) {
    // A file address must end in a message and not in a download; the web address afterwards shows
    // that the same path still works.
    OfferPackage("file:///sdcard/evil.apk");
    See("没有可用的下载地址");
    Gone("当前检测到有新版本\n是否更新？");
    Click("UIMessageBox/SureButton");
    OfferPackage("https://tidehall.example/game.apk");
    See("本次版本下载");
    Shot("UILogin-download");
}

TEST_F(Login, ALoadingScreenCutShortTakesOneMoreSecond) {
    Owner listener;
    int ends = 0;
    LogIn();
    // Added after LogIn, so the end of the loading screen before the hall is not counted.
    UILoad::OnLoadOver().Add(&listener, [&] { ++ends; });
    UILoad::ShowLoad(LoadType::Game);
    Pass(0.5);
    UILoad::QueikEnd(LoadType::Game);
    // The cut comes at 0.5 s and the screen stays for one second more: it is still up 0.9 s after
    // the cut and gone after 1.1 s.
    Pass(0.9);
    EXPECT_TRUE(UILoad::IsLoading());
    Pass(0.2);
    EXPECT_FALSE(UILoad::IsLoading());
    EXPECT_EQ(ends, 1);
}

TEST_F(Login, BackAsksOnceAndQuits) {
    Wait("UILogin");
    Press(Key::Back);
    // The second press comes while the quit box is open and must not stack another one on it.
    Press(Key::Back);
    EXPECT_EQ(Count("UIMessageBox"), 1);
    Click("UIMessageBox/SureButton");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Login, BackAsksOnlyOnceItIsReleased) {
    Wait("UILogin");
    KeyDown(Key::Back);
    // A full second of holding the key shows that the press alone asks nothing; the release does.
    Pass(1);
    EXPECT_FALSE(Sees("是否退出游戏"));
    KeyUp(Key::Back);
    See("是否退出游戏");
    KeyDown(Key::Back);
    Pass(0.5);
    KeyUp(Key::Back);
    Pass(0.5);
    EXPECT_EQ(Count("UIMessageBox"), 1);
}

}  // namespace
}  // namespace tidehall
