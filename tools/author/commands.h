// The sub-commands of tidehall-author, one to a file.
#pragma once

#include <CLI/CLI.hpp>

namespace tidehall::author {

void AddBakeCommand(CLI::App& app);
void AddPreviewCommand(CLI::App& app);
void AddFishTablesCommand(CLI::App& app);

// The last step of a bake, since the authoring scene is loaded from what was baked before it.
bool WriteFishTables(const std::string& bakedFolder);

// Ends a command that has logged its faults.
inline void FailUnless(bool succeeded) {
    if (!succeeded) throw CLI::RuntimeError(1);
}

}  // namespace tidehall::author
