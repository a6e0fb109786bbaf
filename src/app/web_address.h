// The only addresses that the game fetches or hands to its host.
#pragma once

#include <string_view>

namespace tidehall {

constexpr bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace tidehall
