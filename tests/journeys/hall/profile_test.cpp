/*
 * Follows the player's own pages: renaming, certification, feedback and settings. A test sets up
 * the account on the practice server, fills in the window and then checks both what the client
 * shows and what the server received or paid. The restart test compares values held before and
 * after, which shows that they were stored and not just kept in memory.
 */
#include "net/protocol/records/profile.h"
#include "app/boot/game_mgr.h"
#include "app/feature_hooks.h"
#include "base/clock.h"
#include "engine/ui/input_field.h"
#include "framework/audio/audio_mgr.h"
#include "journeys/hall_journey.h"

namespace tidehall {
namespace {

using Profile = HallJourney;

TEST_F(Profile, ARenameSpendsACardAndShowsEverywhere) {
    Me().certified = true;
    LogIn();
    // The spare 40 seconds absorb the time the window takes to open, so the text still reads 2
    // hours 30 minutes.
    Me().monthCardEnd = Clock::Current().UnixSeconds() + 2 * 3600 + 30 * 60 + 40;
    Click("UIHall/profile");
    See("UIPlayerInfo/vipTime", "2小时30分钟");
    Shot("UIPlayerInfo");

    Click("UIPlayerInfo/changeName");
    Type("UIChangeName/InputName", Server().Get<practice::Accounts>().Robots().front()->nickName);
    Shot("UIChangeName");
    Click("UIChangeName/confirm");
    See("该昵称已被使用");
    Click("UIMessageBox/确定");

    // The blanks at both ends must be trimmed: the profile and the hall show the name without
    // them.
    Type("UIChangeName/InputName", " 海上明月 ");
    Click("UIChangeName/confirm");
    See("修改成功");
    Click("UIMessageBox/确定");
    EXPECT_EQ(TextOf("UIPlayerInfo/playerName_txt"), "海上明月");
    EXPECT_EQ(UserData::Instance().CustomUserData.cbRenameCard, 1);
    Click("UIPlayerInfo/closeBtn");
    See("UIHall", "海上明月");
}

TEST_F(Profile, WithoutAnAnswerThePlayerCanGoBack) {
    LogIn();
    // Refused only after the login, so that the hall opens normally and it is the profile that
    // lacks its answer.
    Server().Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request);
    Click("UIHall/profile");
    See("当前网络状态不佳");
    EXPECT_FALSE(Has("UIPlayerInfo"));
    Click("UIMessageBox/取消");
    Wait("UIHall");
}

TEST_F(Profile, CertificationPaysOnceAndItsButtonGivesWay) {
    Me().certified = false;
    LogIn();
    // The festival button is the top one of the side column measured below, so it has to be on
    // show.
    FeatureHooks::Instance().SetActivityOpen(FeatureHooks::kShengDanActivity, true);
    const int64_t gold = Me().Gold();
    Pass(1);
    // Noted while the button still exists; the share button is expected to move up to this height.
    const Vec2 place = PointOf("UIHall/certification_Btn");
    Click("UIHall/certification_Btn");
    Type("UICertification/IDCardName", "张三");
    Type("UICertification/IDCardNum", "11010519491231002X");
    Shot("UICertification");
    Click("UICertification/confirm");
    Wait("UIShowAwardWindow");
    Gone("UIShowAwardWindow");
    EXPECT_EQ(UserData::Instance().Gold(), gold + 20'000);
    ExpectLedgerShown();
    EXPECT_FALSE(Has("UIHall/certification_Btn"));
    EXPECT_NEAR(PointOf("UIHall/shar_Btn").y, place.y, 1);

    // The side column closes up: each button stands one step below the one above it.
    std::vector<float> heights;
    for (const auto* button : {"btn_shengdan", "monthCard_Btn", "shar_Btn", "luckyDraw"}) {
        heights.push_back(PointOf(std::string("UIHall/") + button).y);
    }
    // The first gap is the measure for the others, so the loop starts at the third button and
    // checks the second and third gaps against it.
    for (size_t i = 2; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i - 1] - heights[i], heights[0] - heights[1], 1) << "below button " << i - 1;
    }
}

TEST_F(Profile, FeedbackIsKeptWithinItsLimitAndSent) {
    LogIn();
    OpenFromHall("UIFeedback");
    Pass(1);
    // One letter and 99 characters make exactly 100. The three added below bring the text to 103,
    // and the server must receive just the first 100.
    std::string fitting = "a";
    for (int i = 0; i < 99; ++i) fitting += "鱼";
    Find<InputField>("UIFeedback/content").SetText(fitting + "太多了");
    Type("UIFeedback/name", "张三");
    Type("UIFeedback/tel", "13800138000");
    Shot("UIFeedback");
    Click("UIFeedback/feedback");
    See("感谢您的反馈");
    Wait("UIHall");

    const auto sent =
        Server().Hall().Requests<CMD_GP_CLIECK_FEEDBACK_request>(MDM_GP_CUSTOM, SUB_GP_CLICK_FEEDBACK_Request);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].szDescribe.ToString(), fitting);
    EXPECT_EQ(sent[0].szContact.ToString(), "13800138000");
}

TEST_F(Profile, SettingsSurviveARestart) {
    LogIn();
    Click("UIHall/settings");
    Click("UISet/volume");
    Click("UISet/tog");
    Shot("UISet");
    const float music = AudioMgr::GetVoice(AudioMgr::AudioType::back);
    // The click lands near the middle of the slider, so the volume is about one half; the exact
    // value is kept for the comparison after the restart.
    EXPECT_NEAR(music, 0.5, 0.05);
    Click("UISet/close");
    Wait("UIHall");

    Restart();
    EXPECT_FLOAT_EQ(AudioMgr::GetVoice(AudioMgr::AudioType::back), music);
    EXPECT_FALSE(GameMgr::Instance().ZhenDong);
}

}  // namespace
}  // namespace tidehall
