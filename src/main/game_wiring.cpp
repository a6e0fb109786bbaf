#include "main/game_wiring.h"

#include "base/files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace tidehall {

std::string CheckConfigFile(const std::string& path) {
    return ReadFile(path) ? "" : "cannot read " + path;
}

void AddPracticeFeatures(practice::Server&, const ClientOptions&) {}

void LoadScene(const ClientOptions&) {
    Node& root = Scene::Instance().Root().AddChild("UIRoot");
    root.AddChild("UICamera").AddComponent<Camera>();
    root.AddChild("Canvas").AddComponent<Canvas>();
}

void StartGame(const ClientOptions&, practice::Server*) {}

void StopGame() {}

}  // namespace tidehall
