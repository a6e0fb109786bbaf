/*
 * Exactly one sub-command is required, and its callback runs inside CLI11_PARSE, which turns a
 * RuntimeError into the exit code.
 */
#include "author/commands.h"

int main(int argc, char** argv) {
    CLI::App app("Bakes and previews Tidehall's content.", "tidehall-author");
    app.require_subcommand(1);
    tidehall::author::AddBakeCommand(app);
    tidehall::author::AddPreviewCommand(app);
    tidehall::author::AddFishTablesCommand(app);
    CLI11_PARSE(app, argc, argv);
}
