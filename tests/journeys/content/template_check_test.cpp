#include <deque>
#include <filesystem>
#include <regex>
#include <set>

#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene_fixture.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_pop_up.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

// Every match of the pattern in the game's source files whose path ends so, as its groups.
std::vector<std::smatch> FindInCode(const std::regex& pattern, std::string_view ending) {
    // The matches point into these.
    static std::deque<std::string> texts;
    std::vector<std::smatch> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TIDEHALL_SOURCE_DIR)) {
        if (!entry.is_regular_file() || !entry.path().string().ends_with(ending)) continue;
        const std::string& text = texts.emplace_back(ReadFile(entry.path().string()).value_or(""));
        found.insert(found.end(), std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
    }
    return found;
}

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

// Every name of the table of windows, the named windows, and windows opened by a name as it stands.
TEST_F(TemplateCheck, EveryWindowTheCodeNamesHasATemplate) {
    std::set<std::string> names;
    for (const std::smatch& match :
         FindInCode(std::regex(R"re((?:CreateUIByName|GetUIByName|LeaveFor|Open)(?:<\w+>)?\("([^"]+)")re"), ".cpp"))
        names.insert(match[1]);
    for (const std::smatch& match :
         FindInCode(std::regex(R"re(constexpr const char\* (?:kName|UI\w*) = "([^"]+)")re"), ""))
        names.insert(match[1]);
    for (const std::smatch& match :
         FindInCode(std::regex(R"re(constexpr const char\* \w+ = "([^"]+)")re"), "windows/ui_resouce_path.h"))
        names.insert(match[1]);
    EXPECT_GT(names.size(), 40);
    const std::vector<std::string> templates = Templates::Instance().AllPaths();
    for (const std::string& name : names)
        EXPECT_TRUE(std::ranges::find(templates, "UI/" + name) != templates.end()) << name << " has no window template";
}

// A picture folder is named as a prefix, so a folder that was renamed or emptied would show nothing without a word.
TEST_F(TemplateCheck, EveryPictureFolderOfTheTableHasPictures) {
    int folders = 0;
    for (const std::smatch& match :
         FindInCode(std::regex(R"re(UISource \+ "([^"]+)")re"), "windows/ui_resouce_path.h")) {
        EXPECT_FALSE(Assets::Instance().ListSprites(UIResoucePath::UISource + match[1].str()).empty())
            << "no pictures in " << match[1];
        ++folders;
    }
    EXPECT_GT(folders, 0);
}

// These dialogs make an entrance as they open (two of them trade it for an opening of their own); every other window is
// simply there.
TEST_F(TemplateCheck, OnlyTheEntranceDialogsHaveAnEntranceBase) {
    const std::set<std::string_view> entering = {"UICertification", "UIChangeName", "UIEmialMessage",
                                                 "UIFeedback",      "UIHLZZResult", "UIPlayerInfo",
                                                 "UIPromptItem",    "UIResult",     "UIShowAwardWindow"};
    std::set<std::string_view> found;
    for (const std::string& path : Templates::Instance().AllPaths()) {
        const Handle<Node> tree = Templates::Instance().Load(path);
        const Handle<UIBase> window = tree ? tree->GetComponent<UIBase>() : nullptr;
        if (!window) continue;
        const std::string_view name = window->Type().name;
        const bool enters = tree->GetComponent<UIPopUp>() || tree->GetComponent<UIJumpDown>();
        EXPECT_EQ(enters, entering.contains(name)) << path << " (" << name << ")";
        if (enters) found.insert(name);
    }
    EXPECT_EQ(found, entering);
}

// Every clip of the table, and every number of each series: a name is looked up only when something plays it, so a
// name with nothing behind it would wait, silent, for the moment it belongs to.
TEST_F(TemplateCheck, EveryClipOfTheTableExists) {
    std::set<std::string> clips;
    for (const std::smatch& match :
         FindInCode(std::regex(R"re(constexpr const char\* \w+ = "([^"]+)")re"), "audio/audio_config.h"))
        clips.insert(match[1]);
    int series = 0;
    for (const std::smatch& match :
         FindInCode(std::regex(R"re(Series \w+\{"([^"]+)", (\d+)\})re"), "audio/audio_config.h")) {
        for (int number = 0; number < std::stoi(match[2]); ++number)
            clips.insert(match[1].str() + std::to_string(number));
        ++series;
    }
    EXPECT_GT(series, 5);
    EXPECT_GT(clips.size(), 150);
    for (const std::string& clip : clips) {
        ClipName parsed;
        EXPECT_TRUE(ParseValue(clip, parsed)) << clip << " is no clip";
    }
}

}  // namespace
}  // namespace tidehall
