/*
 * Runs a script of steps against the client, from a file or standard input. The harness exists
 * before the command line is parsed, because the options are written straight into it and so
 * override what its constructor took from the environment. A failed script and an exception give
 * different exit codes.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "harness/script.h"

int main(int argc, char** argv) try {
    using namespace tidehall;

    Harness harness;
    std::string file;
    CLI::App program("Plays the client from a script, without a window. See docs/testing.md.", "tidehall-drive");
    program.add_option("SCRIPT", file, "A file with one step to a line, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    program.add_flag("--bare", harness.options.bare, "Start with only the cameras and the canvas");
    program.add_option("--seed", harness.options.seed, "Seeds the client and the practice server");
    if (const auto exitCode = ParseCommandLine(program, harness.options, argc, argv)) return *exitCode;

    std::ifstream opened;
    if (file != "-") opened.open(file);
    // A stream that was never opened counts as good, so "-" passes.
    if (!opened) throw std::runtime_error("cannot read " + file);
    return RunScript(harness, file == "-" ? std::cin : opened, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "tidehall-drive: " << error.what() << '\n';
    return tidehall::kBadUsageExitCode;
}
