#include "engine/scene_fixture.h"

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

}  // namespace
}  // namespace tidehall
