#include "engine/scene_fixture.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_mgr.h"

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

}  // namespace
}  // namespace tidehall
