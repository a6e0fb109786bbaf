// Everything that the operator supplies: where the servers and web pages are, and the texts that they expect.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/transport/ip_config.h"

namespace tidehall {

struct OperatorConfig {
    // From the JSON of --config. On failure `error` is one line that names the key.
    static std::optional<OperatorConfig> Parse(std::string_view json, std::string& error);

    IPConfig network;

    // An empty address is a page that does not answer.
    std::string updateUrl;
    std::string downloadUrl;
    std::string shareUrl;
    std::string shareKey;

    // Shows the button for logging in with an account and a password.
    bool accountLogin = false;
    // The logon records carry these in place of the player's own.
    std::string phonePlaceholder = "00000000000";
    std::string weChatPlaceholder = "0000";

    // Customer service, as the hall shows it.
    std::string servicePhone;
    std::string serviceQQ;
};

}  // namespace tidehall
