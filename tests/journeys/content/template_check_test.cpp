#include <regex>

#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/scene_fixture.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

using TemplateCheck = SceneTest;

TEST_F(TemplateCheck, EveryTemplateLoads) {
    const std::vector<std::string> paths = Templates::Instance().AllPaths();
    EXPECT_FALSE(paths.empty());
    errorsExpected = true;
    for (const std::string& path : paths) Templates::Instance().Load(path);
    for (const std::string& error : log.Errors()) ADD_FAILURE() << error;
}

// The engine carries a button's sound as a plain text, so loading does not look for the clip.
TEST_F(TemplateCheck, EveryButtonsSoundExists) {
    int sounds = 0;
    for (const std::string& path : Templates::Instance().AllPaths()) {
        const Handle<Node> tree = Templates::Instance().Load(path);
        if (!tree) continue;
        for (const Handle<Button>& button : tree->GetComponentsInChildren<Button>()) {
            ClipName clip;
            EXPECT_TRUE(ParseValue(button->Sound(), clip))
                << path << ": " << button->GetNode().Path() << " names the missing clip " << clip.name;
            sounds += !clip.name.empty();
        }
    }
    EXPECT_GT(sounds, 0);
}

// The quoted names of a table of the source tree, with what the pattern captures after the name.
std::vector<std::pair<std::string, std::string>> NamesIn(const std::string& file, const std::string& pattern) {
    const std::optional<std::string> text = ReadFile(std::string(TIDEHALL_SOURCE_DIR) + "/src/" + file);
    EXPECT_TRUE(text) << file;
    std::vector<std::pair<std::string, std::string>> names;
    const std::string source = text.value_or("");
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(source.begin(), source.end(), expression); match != std::sregex_iterator();
         ++match) {
        names.emplace_back((*match)[1].str(), match->size() > 2 ? (*match)[2].str() : "");
    }
    EXPECT_FALSE(names.empty()) << file << " has nothing of the form " << pattern;
    return names;
}

// A name of these tables is looked up only when something opens or plays it, so without this a name with nothing
// behind it waits for a player to find it.
TEST_F(TemplateCheck, EveryNameInTheTablesExists) {
    constexpr const char* kWindows = "framework/windows/ui_resouce_path.h";
    constexpr const char* kClips = "framework/audio/audio_config.h";
    constexpr const char* kName = R"re(constexpr const char\* \w+ = "([^"]+)")re";
    for (const auto& [window, unused] : NamesIn(kWindows, kName)) {
        EXPECT_TRUE(Templates::Instance().Exists(UIResoucePath::UI + window))
            << "no template for the window " << window;
    }
    for (const auto& [folder, unused] : NamesIn(kWindows, R"re(UISource \+ "([^"]+)")re")) {
        EXPECT_FALSE(Assets::Instance().ListSprites(UIResoucePath::UISource + folder).empty())
            << "no pictures in " << folder;
    }
    ClipName clip;
    for (const auto& [name, unused] : NamesIn(kClips, kName)) {
        EXPECT_TRUE(ParseValue(name, clip)) << "no clip " << name;
    }
    for (const auto& [stem, count] : NamesIn(kClips, R"re(constexpr Series \w+\{"([^"]+)", (\d+)\})re")) {
        for (int number = 0; number < std::stoi(count); ++number) {
            EXPECT_TRUE(ParseValue(stem + std::to_string(number), clip)) << "no clip " << stem << number;
        }
    }
}

}  // namespace
}  // namespace tidehall
