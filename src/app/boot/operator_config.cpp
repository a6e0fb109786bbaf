/*
 * Turns the operator's JSON text into an OperatorConfig, or into one line that says what is wrong.
 * kKeys pairs each permitted name with a reader, which stores the value and reports whether it
 * will do. FirstFault runs the readers over the keys that are present, stops at the first bad one,
 * and then checks the rules that span several keys. Readers may leave a bad value behind, which is
 * harmless because Parse hands out the configuration only when there was no fault.
 */
#include "app/boot/operator_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "app/web_address.h"
#include "engine/assets/json.h"
#include "net/protocol/constants.h"

namespace tidehall {
namespace {

// Each reader gives false for a value that will not do.

bool ReadAddress(const Json& value, uint16_t defaultPort, AddressInfo& address) {
    const auto isKnown = [](const std::string& key) { return key == "address" || key == "port"; };
    // A missing port takes the default, but one that is present and not an integer becomes 0,
    // which the range test refuses.
    const int port = value.Has("port") ? value["port"].AsInt().value_or(0) : defaultPort;
    // The cast can wrap, 65536 becoming 0, so the test below looks at the int and not at the
    // stored port.
    address = {value["address"].AsString().value_or(""), static_cast<uint16_t>(port)};
    // An unknown key inside the address is refused too, so a misspelt "port" does not silently
    // fall back to the default.
    return std::ranges::all_of(value.Keys(), isKnown) && !address.strAddress.empty() && port > 0 &&
           port <= std::numeric_limits<uint16_t>::max();
}

// Fills each new entry in place and stops at the first bad one. An empty list passes here;
// FirstFault refuses it if gateways are in use.
bool ReadGateways(const Json& value, OperatorConfig& config) {
    for (const Json& item : value.Items()) {
        if (!ReadAddress(item, IPConfig::kDefaultGatewayPort, config.network.gateways.emplace_back())) return false;
    }
    return value.IsArray();
}

bool ReadLogin(const Json& value, OperatorConfig& config) {
    return ReadAddress(value, IPConfig::kDefaultLoginPort, config.network.login);
}

bool ReadByteMap(const Json& value, OperatorConfig& config) {
    const std::optional<ByteMap> map = ByteMap::FromHex(value.AsString().value_or(""));
    if (map) config.network.link.byteMap = *map;
    return map.has_value();
}

bool ReadUseGateways(const Json& value, OperatorConfig& config) {
    config.network.isMutilSocket = value.AsBool().value_or(true);
    // A value of the wrong type is refused here, so the fallback above never reaches a finished
    // configuration.
    return value.AsBool().has_value();
}

bool ReadAccountLogin(const Json& value, OperatorConfig& config) {
    config.accountLogin = value.AsBool().value_or(false);
    return value.AsBool().has_value();
}

// Longest is inclusive and counts bytes, not characters; npos means no limit. The member is a
// template argument so that each instance is a plain function that fits Key::read.
template <std::string OperatorConfig::*Member, size_t Longest = std::string::npos>
bool ReadText(const Json& value, OperatorConfig& config) {
    config.*Member = value.AsString().value_or("");
    return value.AsString() && (config.*Member).size() <= Longest;
}

template <std::string OperatorConfig::*Member>
bool ReadUrl(const Json& value, OperatorConfig& config) {
    return ReadText<Member>(value, config) && IsWebAddress(config.*Member);
}

// `expected` completes the sentence "<name> must be ...", as in "useGateways" must be true or
// false.
struct Key {
    std::string_view name;
    std::string_view expected;
    bool (*read)(const Json&, OperatorConfig&);
};

constexpr std::string_view kUrl = "an http or https address";
constexpr std::string_view kSwitch = "true or false";

// A name without a row here is refused as unknown, so a new setting needs its row as well as its
// member.
constexpr Key kKeys[] = {
    {"gateways", R"(a list of {"address": text, "port": 1 to 65535})", ReadGateways},
    {"useGateways", kSwitch, ReadUseGateways},
    {"login", R"({"address": text, "port": 1 to 65535})", ReadLogin},
    {"byteMap", "512 hexadecimal digits that name every byte once", ReadByteMap},
    {"updateUrl", kUrl, ReadUrl<&OperatorConfig::updateUrl>},
    {"downloadUrl", kUrl, ReadUrl<&OperatorConfig::downloadUrl>},
    {"shareUrl", kUrl, ReadUrl<&OperatorConfig::shareUrl>},
    {"shareKey", "a text", ReadText<&OperatorConfig::shareKey>},
    {"accountLogin", kSwitch, ReadAccountLogin},
    {"phonePlaceholder", "a text of at most 11 digits",
     ReadText<&OperatorConfig::phonePlaceholder, LEN_MOBILE_PHONE - 1>},
    {"weChatPlaceholder", "a text of at most 4 digits",
     ReadText<&OperatorConfig::weChatPlaceholder, LEN_WECHAT_CODE - 1>},
    {"servicePhone", "a text", ReadText<&OperatorConfig::servicePhone>},
    {"serviceQQ", "a text", ReadText<&OperatorConfig::serviceQQ>},
};

// Empty when there is none.
std::string FirstFault(const Json& file, OperatorConfig& config) {
    if (!file.IsObject()) return "the configuration must be a JSON object";
    // The default when "useGateways" is absent: "login" alone gives false; "gateways", both or
    // neither give true. It is set before the loop so that an explicit "useGateways" overrides it
    // wherever it stands in the file.
    config.network.isMutilSocket = file.Has("gateways") || !file.Has("login");
    for (const std::string& name : file.Keys()) {
        const Key* key = std::ranges::find(kKeys, name, &Key::name);
        if (key == std::end(kKeys)) return fmt::format("unknown key \"{}\"", name);
        if (!key->read(file[name], config)) return fmt::format("\"{}\" must be {}", name, key->expected);
    }
    // These wait until all keys are read, since the switch and the lists may come in any order.
    // With "useGateways" false, a file that has gateways but no "login" is refused.
    if (config.network.isMutilSocket && config.network.gateways.empty()) return "\"gateways\" must name a gateway";
    if (!config.network.isMutilSocket && !file.Has("login")) return "\"login\" is required without gateways";
    if (!file.Has("byteMap")) return "\"byteMap\" is required";
    return {};
}

}  // namespace

std::optional<OperatorConfig> OperatorConfig::Parse(std::string_view json, std::string& error) {
    const Json file = Json::Parse(json, &error);
    if (!file) return std::nullopt;
    OperatorConfig config;
    // Also empties `error` on success, whatever the caller had in it.
    error = FirstFault(file, config);
    if (!error.empty()) return std::nullopt;
    return config;
}

}  // namespace tidehall
