/*
 * Adds the "preview" sub-command, which draws a contact sheet of one SVG sheet into a PNG file.
 */
#include "author/commands.h"
#include "baker/pictures/contact_sheet.h"
#include "baker/product.h"

namespace tidehall::author {

void AddPreviewCommand(CLI::App& app) {
    // The callback's copy keeps the options alive until parsing has filled them.
    const auto options = std::make_shared<baker::ContactSheetOptions>();
    // Uses the same default cache as a bake, with no option to change it.
    options->cacheFolder = baker::DefaultCacheFolder();
    CLI::App* command = app.add_subcommand("preview", "Draw a sheet's pictures with their names");
    command->add_option("sheet", options->sheetFile, "An SVG sheet")->required()->check(CLI::ExistingFile);
    command->add_option("output", options->pngFile, "The PNG file to write")->required();
    command->add_option("--only", options->only, "Only pictures whose path holds this text");
    command->add_option("--zoom", options->zoom, "Magnification")->check(CLI::Range(0.1, 8.0));
    command->callback([options] { FailUnless(baker::WriteContactSheet(*options)); });
}

}  // namespace tidehall::author
