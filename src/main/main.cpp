#include <CLI/CLI.hpp>
#include <random>

#include "base/log.h"
#include "main/client.h"

int main(int argc, char** argv) {
    using namespace tidehall;

    CLI::App program("A fish-shooting game. Without --config it plays against its own practice server.", "tidehall");
    ClientOptions options;
    if (const auto exitCode = ParseCommandLine(program, options, argc, argv)) return *exitCode;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder(options);
    options.seed = std::random_device()();
    Log::SetSink(Log::StandardErrorSink(options.verbose ? Log::Level::Info : Log::Level::Warning));

    Client client(options);
    if (!client.GetEngine().OpenWindow("Tidehall")) return EXIT_FAILURE;
    client.Start();
    client.Run();
    return EXIT_SUCCESS;
}
