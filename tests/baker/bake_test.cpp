/*
 * Checks whole bakes from source files to what the game reads: which path a source gets, what a
 * second bake rewrites, how a fault is contained, and how an archive can be delivered later as a
 * download. Most tests bake, change a source and bake again in the same folder, so each step
 * depends on the files that the step before it left.
 */
#include "baker/bake_fixture.h"
#include "engine/assets/version_list.h"

namespace tidehall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using BakeTest = BakeFixture;

TEST_F(BakeTest, GivesEverySourceItsLogicalPath) {
    Source("templates/UI/Hall.xml", "<Window/>");
    Source("theme/buttons.xml", "<Theme/>");
    Source("tables/Assets/Config/Tips.json", "[1]");
    m_generators = {[](const std::string&) {
        return std::vector<baker::GeneratedFile>{{"Assets/Game/paths.bin", "made"}};
    }};
    ASSERT_TRUE(Bake());
    // The folders templates/ and tables/ are stripped from the path while theme/ stays. Files from
    // archives, generators and loose resources appear together in one sorted list.
    EXPECT_THAT(Assets::Instance().List(""),
                ElementsAre("Assets/Config/Tips.json", "Assets/Game/paths.bin", "UI/Hall.xml", "theme/buttons.xml"));
    EXPECT_EQ(Assets::Instance().ReadText("Assets/Config/Tips.json"), "[1]");
    EXPECT_EQ(Assets::Instance().ReadText("Assets/Game/paths.bin"), "made");
}

TEST_F(BakeTest, TouchesOnlyWhatChanged) {
    Source("templates/Gone.xml", "<a/>");
    Source("tables/Assets/Kept.json", "1");
    Source("tables/Assets/Game/Changed.json", "1");
    ASSERT_TRUE(Bake());
    const auto versions = [&](const std::string& set) { return ReadFile(m_folder / ("baked/archives/" + set)); };
    const auto mainVersions = versions("mainVersion.txt"), gameVersions = versions("game/Version.txt");
    const std::string kept = m_folder / "baked/archives/main.zip";
    // Sets the archive's time to the clock's epoch as a marker: had the second bake written the
    // file again, the time would differ.
    fs::last_write_time(kept, {});

    fs::remove(m_folder / "content/templates/Gone.xml");
    Source("tables/Assets/Game/Changed.json", "22");
    ASSERT_TRUE(Bake());
    EXPECT_FALSE(Assets::Instance().Exists("Gone.xml"));
    EXPECT_EQ(Assets::Instance().ReadText("Assets/Game/Changed.json"), "22");
    EXPECT_EQ(fs::last_write_time(kept), fs::file_time_type());
    EXPECT_EQ(versions("mainVersion.txt"), mainVersions);
    EXPECT_NE(versions("game/Version.txt"), gameVersions);

    // No source changes here, so the bake has to notice by itself that an output is missing.
    fs::remove(kept);
    ASSERT_TRUE(Bake());
    EXPECT_TRUE(Assets::Instance().Exists("Assets/Kept.json"));
}

TEST_F(BakeTest, AFaultFailsEveryBakeButSparesTheRest) {
    Source("tables/Good.json", "1");
    ExpectRefusal("templates/Bad.xml", "<a>\n</b>", "Bad.xml:2");
    EXPECT_TRUE(Assets::Instance().Exists("Good.json"));
    const LogCapture log;
    // Nothing was edited since the refusal, yet the bake must fail again: a fault may not be
    // remembered as work already done.
    EXPECT_FALSE(Bake());
}

TEST_F(BakeTest, AnArchiveFromALaterBakeServesAsADownload) {
    Source("tables/Assets/Game/Odds.json", "1");
    ASSERT_TRUE(Bake());
    Source("tables/Assets/Game/Odds.json", "22");
    ASSERT_TRUE(Bake("server"));
    // The second bake went to "server", so the game still reads the first result.
    EXPECT_EQ(Assets::Instance().ReadText("Assets/Game/Odds.json"), "1");

    // The names in the version list are relative to archives/ and keep their folder, so the same
    // name serves below downloads/. The copies count only after the Reload.
    for (const auto& archive : ParseVersionList(*ReadFile(m_folder / "server/archives/game/Version.txt"))) {
        m_folder.Write("downloads/" + archive.name, *ReadFile(m_folder / ("server/archives/" + archive.name)));
    }
    Assets::Instance().Reload();
    EXPECT_EQ(Assets::Instance().ReadText("Assets/Game/Odds.json"), "22");
}

}  // namespace
}  // namespace tidehall
