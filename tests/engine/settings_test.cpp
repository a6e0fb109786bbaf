/*
 * Checks that values written through one Settings object can be read by another from the same
 * file, and that a damaged file is put aside without its contents reaching the log.
 */
#include "engine/platform/settings.h"

#include "base/log_capture.h"
#include "temp_folder.h"

namespace tidehall {
namespace {

TEST(SettingsTest, OutliveTheProcessInAPrivateFile) {
    const TempFolder folder;
    // The test does not create the data folder, so saving has to.
    const std::string file = folder / "data/settings.json";
    Settings::Instance().Open(file);
    Settings::Instance().SetString("name", "渔夫");
    Settings::Instance().SetFloat("volume", 0.3f);
    Settings::Instance().SetInt("shake", 1);
    Settings::Instance().SetInt("gone", 1);
    Settings::Instance().Remove("gone");
    // Ends the first object, so what is read below can come only from the file.
    DestroySingletions();

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    Settings settings;
    settings.Open(file);
    EXPECT_EQ(settings.GetString("name"), "渔夫");
    EXPECT_EQ(settings.GetFloat("volume"), 0.3f);
    EXPECT_EQ(settings.GetInt("shake"), 1);
    // The stored value is text, so asking for a number gives the fallback.
    EXPECT_EQ(settings.GetInt("name", 7), 7);
    EXPECT_FALSE(settings.Has("gone"));
}

TEST(SettingsTest, ADamagedFileIsSetAsideUnquoted) {
    const TempFolder folder;
    const LogCapture log;
    // Text cut short, valid JSON that is not an object, and an empty file all count as damaged.
    for (const char* damaged : {R"({"key": "secret)", "[]", ""}) {
        folder.Write("settings.json", damaged);
        Settings settings;
        settings.Open(folder / "settings.json");
        EXPECT_FALSE(settings.Has("key"));
        // The file is kept byte for byte under the new name.
        EXPECT_EQ(ReadFile(folder / "settings.json.damaged"), damaged);
    }
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace tidehall
