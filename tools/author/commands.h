// The sub-commands of tidehall-author, one to a file.
#pragma once

#include <CLI/CLI.hpp>

namespace tidehall::author {

void AddBakeCommand(CLI::App& app);
void AddPreviewCommand(CLI::App& app);

// Ends a command that has logged its faults.
inline void FailUnless(bool succeeded) {
    if (!succeeded) throw CLI::RuntimeError(1);
}

}  // namespace tidehall::author
