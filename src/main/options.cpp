#include "main/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "base/text.h"
#include "engine/assets/texture.h"
#include "main/game_wiring.h"

namespace tidehall {
namespace {

constexpr int kSmallestSide = 100;

std::optional<int> ParseSide(std::string_view text) {
    const auto side = ParseNumber<int>(text);
    return side >= kSmallestSide && side <= Texture::kLargestSide ? side : std::nullopt;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool ClientOptions::SetSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2 || !ParseSide(sides[0]) || !ParseSide(sides[1])) return false;
    width = *ParseSide(sides[0]);
    height = *ParseSide(sides[1]);
    return true;
}

std::optional<int> ParseCommandLine(CLI::App& program, ClientOptions& options, int argc, char** argv) {
    const auto setSize = [&](const std::string& text) {
        if (!options.SetSize(text)) throw CLI::ValidationError("--size", text + " is not a size such as 1366x768");
    };
    const auto setProfile = [&](const std::string& name) {
        options.profile = name == "new" ? PracticeProfile::New : PracticeProfile::Veteran;
    };
    program.add_option("--config", options.configFile, "Play on the real servers that this JSON file names")
        ->type_name("FILE")
        ->check(CheckConfigFile);
    program.add_option("--data-dir", options.dataFolder, "Where downloads and settings are kept")->type_name("DIR");
    program.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    program.add_option_function<std::string>("--profile", setProfile, "The practice account; veteran by default")
        ->check(CLI::IsMember({"new", "veteran"}));
    program.add_flag("--verbose", options.verbose, "Print the whole log");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return kBadUsageExitCode;
    }
    return std::nullopt;
}

std::string DefaultDataFolder(const ClientOptions& options) {
    std::string base = Environment("XDG_DATA_HOME");
    if (base.empty() && !Environment("HOME").empty()) base = Environment("HOME") + "/.local/share";
    if (base.empty()) return {};
    return base + (options.IsPractice() ? "/tidehall/practice" : "/tidehall/online");
}

}  // namespace tidehall
