/*
 * Exports the fish tables from the baked authoring scene into the same folder, either as the end
 * of a bake or as a command of its own.
 */
#include "author/commands.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/templates.h"
#include "fish/session/authoring/authoring_scene.h"

namespace tidehall::author {
namespace {

bool WriteIfChanged(const std::string& file, const std::string& text) {
    // A file that already holds the text is left untouched.
    if (ReadFile(file) == text || ReplaceFile(file, text)) return true;
    Log::Error("{}: cannot be written", file);
    return false;
}

}  // namespace

bool WriteFishTables(const std::string& bakedFolder) {
    Assets::Instance().Open(bakedFolder);
    const Handle<Node> scene = Templates::Instance().Load(kAuthoringScene);
    const std::vector<ExportedFile> files = scene ? ExportFishTables(*scene) : std::vector<ExportedFile>();
    // Comes after the export, which still needs the loaded scene.
    DestroySingletions();
    // The test for an empty list makes a scene that failed to load a failure, since all_of is true
    // of nothing.
    return !files.empty() && std::all_of(files.begin(), files.end(), [&](const ExportedFile& file) {
        return WriteIfChanged(bakedFolder + "/" + file.path, file.text);
    });
}

void AddFishTablesCommand(CLI::App& app) {
    const auto folder = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "fish-tables", "Make the path, fish, tide and skin tables and the server's XML from the authoring scene");
    command->add_option("baked", *folder, "The baked folder")->required()->check(CLI::ExistingDirectory);
    command->callback([folder] { FailUnless(WriteFishTables(*folder)); });
}

}  // namespace tidehall::author
