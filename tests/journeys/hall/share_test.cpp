/*
 * Follows a shared picture from the button to the file and reads its QR code back with an outside
 * program, so the link is checked as a phone would see it. The practice web site supplies the
 * expected link, and the account shows whether the reward was paid. Two tests break one part each,
 * the picture folder or the link, and expect a message in place of a success.
 */
#include <cstdio>

#include "app/share/boss_share.h"
#include "app/share/ui_share_image.h"
#include "base/files.h"
#include "base/text.h"
#include "journeys/fish/fish_journey.h"
#include "practice/profile/sharing.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

// Returns the first line that zbarimg prints, trimmed of its line end. The result is empty if the
// program cannot be started or finds no code, so a comparison with a link then fails.
std::string ReadQrCode(const std::string& picture) {
    FILE* reader = popen(("zbarimg --quiet --raw --nodbus -Sdisable -Sqrcode.enable '" + picture + "'").c_str(), "r");
    if (!reader) return {};
    char line[512]{};
    const std::string text = fgets(line, sizeof line, reader) ? line : "";
    pclose(reader);
    return std::string(Trim(text));
}

class Share : public FishJourney {
protected:
    std::string Link() { return Server().Get<practice::WebSite>().ShareLink(Me().userId); }
    std::string Poster() { return DataFolder() + "/imagePath.jpg"; }
};

TEST_F(Share, ThePosterCarriesTheLinkAndTheRewardsArrive) {
    LogIn();
    OpenRenderer();
    const int64_t gold = Me().Gold();
    Click("UIHall/shar_Btn");
    Shot("UIShare", 1);
    Click("UIShare/share");
    See("分享成功");
    EXPECT_EQ(ReadQrCode(Poster()), Link());
    // The background effect must be back on screen once the poster is done, and likewise after the
    // failure tested further down.
    EXPECT_TRUE(Has("UISceneBack/sceneEffect"));
    Click("UIMessageBox/确定");
    Wait("UIShowAwardWindow");
    EXPECT_EQ(UserData::Instance().Gold(), gold + practice::Sharing::kDailyGold);

    Click("UIShare/get");
    Wait("UIShowAwardWindow");
    Until([this] { return TextOf("UIShare/getEdCount") == "6"; });
    Gone("UIShowAwardWindow");
    EXPECT_FALSE(CanClick("UIShare/get"));

    Click("UIShare/save");
    See("成功保存二维码到相册");
    EXPECT_EQ(ReadQrCode(DataFolder() + "/Pictures/imagePath.jpg"), Link());

    ASSERT_TRUE(UITool::ShareGame("over the screen", Poster(), false));
    EXPECT_NE(ReadQrCode(Poster()), "");
}

TEST_F(Share, AFailedWriteIsNoSuccess) {
    LogIn();
    // A plain file takes the folder's name, so nothing can be written beneath it.
    ASSERT_TRUE(ReplaceFile(DataFolder() + "/Pictures", "a file where the folder should be"));
    Click("UIHall/shar_Btn");
    Click("UIShare/save");
    See("图片保存失败");
    EXPECT_FALSE(Sees("成功保存"));
}

TEST_F(Share, WithoutALinkThereIsNoPoster) {
    // The handler is bound to this local owner, which lives until the test ends. It answers 0
    // where the link would be.
    Owner outage;
    Server().Web().Get(&outage, practice::WebSite::kSharePath,
                       [](const practice::WebRequest&) { return practice::WebReply{"0"}; });
    LogIn();
    Click("UIHall/shar_Btn");
    Click("UIShare/share");
    See("UIMessageBox", "暂未获取到分享链接");
    EXPECT_FALSE(ReadFile(Poster()));
    EXPECT_TRUE(Has("UISceneBack/sceneEffect"));
}

TEST_F(Share, ABossCatchIsSharedFromTheRoom) {
    EnterFishRoom();
    OpenRenderer();
    Catch(Release(FishType::LIKUI));
    Wait("UIshareQiE");
    Shot("UIshareQiE");
    Click("UIshareQiE/badge");
    Shot("UIShareWithFriendsQiE", 2);
    Click("UIShareWithFriendsQiE/shareButten");
    EXPECT_EQ(ReadQrCode(Poster()), Link());

    // Read after the catch, so that the fish's own payout is not mistaken for the sharing reward.
    const int64_t gold = Me().Gold();
    Click("UIShareWithFriendsQiE/receiveButten");
    Gone("UIShareWithFriendsQiE");
    EXPECT_EQ(Me().Gold(), gold + practice::Sharing::kDailyGold);
    ExpectSeatsMatchLedger();
}

}  // namespace
}  // namespace tidehall
