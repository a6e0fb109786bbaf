/*
 * Adds the "bake" sub-command, which fills its options from the command line, bakes, and then
 * makes the fish tables from the result.
 */
#include "author/commands.h"
#include "baker/bake.h"
#include "baker/product.h"

namespace tidehall::author {
namespace {

// The files that are made by program and baked with the rest.
std::vector<baker::Generator> Generators() {
    return {};
}

}  // namespace

void AddBakeCommand(CLI::App& app) {
    // Shared with the callback, because parsing writes to these fields after this function has
    // returned.
    const auto options = std::make_shared<baker::BakeOptions>();
    options->cacheFolder = baker::DefaultCacheFolder();
    options->generators = Generators();
    CLI::App* command = app.add_subcommand("bake", "Turn the content folder into what the game reads");
    command->add_option("content", options->contentFolder, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("output", options->bakedFolder, "The folder to bake into")->required();
    command->add_option("--cache", options->cacheFolder, "Where pictures and clips are cached")->capture_default_str();
    // The fish tables are skipped when the bake reports a fault.
    command->callback([options] { FailUnless(baker::Bake(*options) && WriteFishTables(options->bakedFolder)); });
}

}  // namespace tidehall::author
