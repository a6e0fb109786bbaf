// The rows of tuning tables: a value under a key.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/config/config_tool.h"

namespace tidehall {

template <class T>
struct KeyValueRow {
    std::string key;
    // Stays zero when the row has no "value".
    T value{};

    void ToConfig(const ConfigTool& data) {
        data.Safe2Value("key", key);
        data.Safe2Value("value", value);
    }
};

using String2Int = KeyValueRow<int>;
using String2Float = KeyValueRow<float>;

// The first row with the key wins. `otherwise` takes no part in deducing T, so an int such as 1
// may serve as the fallback for float rows.
template <class T>
T ValueOf(const std::vector<KeyValueRow<T>>& rows, std::string_view key, std::type_identity_t<T> otherwise) {
    for (const KeyValueRow<T>& row : rows) {
        if (row.key == key) return row.value;
    }
    return otherwise;
}

}  // namespace tidehall
