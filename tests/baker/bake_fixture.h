// Bakes a content folder of a test's own, and reads it back as the game does.
#pragma once

#include <gmock/gmock.h>

#include "baker/bake.h"
#include "base/log_capture.h"
#include "engine/assets/assets.h"
#include "temp_folder.h"

namespace tidehall {

// A test writes its inputs with Source, calls Bake, and then looks at the result through Assets.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        Source("archives.json", R"({"mainVersion.txt": {"main.zip": ["Assets/"]},
                                    "game/Version.txt": {"game/game.zip": ["Assets/Game/"]}})");
    }
    // This body runs before m_folder is destroyed, so Assets is gone before its files are.
    ~BakeFixture() override { DestroySingletions(); }

    void Source(const std::string& name, std::string_view text) { m_folder.Write("content/" + name, text); }

    // Assets always opens "baked", whatever folder was baked into and even after a failure. Baking
    // into another folder thus leaves the game reading the earlier result.
    bool Bake(const std::string& into = "baked") {
        const bool good = baker::Bake({m_folder / "content", m_folder / into, m_folder / "cache", m_generators});
        Assets::Instance().Open(m_folder / "baked", m_folder / "downloads");
        return good;
    }

    // Expects exactly one logged error. The faulty source stays in the folder, so later bakes in
    // the same test meet it again.
    void ExpectRefusal(const std::string& name, std::string_view text, const std::string& message) {
        const LogCapture log;
        Source(name, text);
        EXPECT_FALSE(Bake()) << text;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(message))) << text;
    }

    TempFolder m_folder;
    std::vector<baker::Generator> m_generators;
};

}  // namespace tidehall
